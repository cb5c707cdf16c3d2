/*
 * Builds one object tree that holds the feedback components and wires them together. The
 * components sit on the root, while the flash canvas and the particle systems are its children.
 * Shared parts are made first, since the others take pointers to them: one AudioSource serves
 * hits, chasers, pickups and wins, and one ScreenFlash serves hits and chasers. After that the
 * components run by themselves from their per-frame updates.
 */
#include "scenes/feedback/PlayFeedback.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/feedback/CameraShake.h"
#include "scenes/feedback/ChaserCue.h"
#include "scenes/feedback/HitFeedback.h"
#include "scenes/feedback/PickupBurst.h"
#include "scenes/feedback/ScreenFlash.h"
#include "scenes/feedback/TimerPulse.h"
#include "scenes/feedback/WinConfetti.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

// Over every other canvas.
constexpr int kFlashSortingOrder = 100;

// A burst on demand (the feedback components play it), from a small spot.
ParticleSystem* AddBurst(std::string name, engine::Transform* parent, engine::ParticleSettings burst) {
    // These three settings are the same for every burst and replace whatever the caller passed.
    // Without the first two the system could emit by itself, before anything had happened in the
    // game.
    burst.playOnAwake = false;
    burst.emissionRate = 0;
    burst.shapeRadius = 0.04f;
    return ParticleSystem::AddTo(GameObject::Create(std::move(name), parent), burst);
}

ScreenFlash* BuildFlash(GameObject* root) {
    auto* canvas = GameObject::Create("FlashCanvas", root->transform())->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kFlashSortingOrder;
    GameObject* tint = engine::CreateUiObject("Flash", canvas->transform());
    engine::RectTransform::Of(tint)->Stretch();
    auto* image = tint->AddComponent<engine::Image>();
    // The image covers the whole screen on the topmost canvas, so as a raycast target it would
    // take the touches meant for the joystick and buttons below.
    image->raycastTarget = false;
    image->color = Color::clear();
    // Starts clear and switched off, so nothing is drawn over the game before the first flash.
    image->SetEnabled(false);
    auto* flash = root->AddComponent<ScreenFlash>();
    flash->image = image;
    return flash;
}

}  // namespace

GameObject* BuildPlayFeedback() {
    GameObject* root = GameObject::Create("PlayFeedback");
    auto* sound = root->AddComponent<engine::AudioSource>();
    ScreenFlash* flash = BuildFlash(root);
    // Its camera body is left empty here; CameraShake looks it up through GameManager when a shake
    // is first asked for.
    auto* shake = root->AddComponent<CameraShake>();

    auto* hit = root->AddComponent<HitFeedback>();
    hit->flash = flash;
    hit->shake = shake;
    hit->sound = sound;

    auto* cue = root->AddComponent<ChaserCue>();
    cue->flash = flash;
    cue->sound = sound;

    auto* pickups = root->AddComponent<PickupBurst>();
    pickups->gemBurst = AddBurst("GemBurst", root->transform(),
                                 {.startLifetime = 0.5f,
                                  .startSpeed = 0.9f,
                                  .startSize = 0.035f,
                                  .startColor = {0.5f, 0.95f, 1.0f},
                                  .endColor = {1.0f, 1.0f, 1.0f, 0.0f},
                                  .burstCount = 28,
                                  .gravity = -1.0f});
    pickups->itemBurst = AddBurst("ItemBurst", root->transform(),
                                  {.startLifetime = 0.45f,
                                   .startSpeed = 0.7f,
                                   .startSize = 0.03f,
                                   .startColor = {1.0f, 0.9f, 0.4f},
                                   .endColor = {1.0f, 1.0f, 1.0f, 0.0f},
                                   .burstCount = 20,
                                   .gravity = -1.0f});
    pickups->sound = sound;

    auto* win = root->AddComponent<WinConfetti>();
    const Color colours[] = {{1.0f, 0.3f, 0.35f}, {1.0f, 0.85f, 0.2f}, {0.3f, 0.85f, 0.45f}, {0.35f, 0.6f, 1.0f}};
    int index = 0;
    for (Color colour : colours) {
        // Fades to the same colour at zero alpha, so a piece keeps its hue to the end, where the
        // pickup sparks above turn white as they vanish. Each colour needs its own system because
        // a burst has a single start colour; four systems of 40 give 160 pieces for a win.
        Color faded = colour;
        faded.a = 0.0f;
        win->confetti.emplace_back(AddBurst("Confetti" + std::to_string(index++), root->transform(),
                                            {.startLifetime = 1.6f,
                                             .startSpeed = 1.6f,
                                             .startSize = 0.04f,
                                             .startColor = colour,
                                             .endColor = faded,
                                             .burstCount = 40,
                                             .gravity = -1.2f}));
    }
    win->sound = sound;

    // Needs no wiring: it finds the timer text and the game state through the UIController and
    // GameManager instances every frame.
    root->AddComponent<TimerPulse>();
    return root;
}

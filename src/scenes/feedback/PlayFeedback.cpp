/*
 * Builds one object that carries the feedback components of play and hands them their shared
 * parts. A single audio source serves hits, chasers, pickups and the win, and one screen flash
 * serves hits and chasers, so those two are made before the components that refer to them. From
 * then on the components watch the game by themselves.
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

// Filled by position in the calls below, so the field order matters: {28, 0.9f, 0.035f, 0.5f, ...}
// means 28 particles at speed 0.9, size 0.035 and lifetime 0.5.
struct Burst {
    int count;
    float speed;
    float size;
    float lifetime;
    float gravity;
    Color start;
    Color end;
};

ParticleSystem* AddBurst(std::string name, engine::Transform* parent, const Burst& burst) {
    auto* system = GameObject::Create(std::move(name), parent)->AddComponent<ParticleSystem>();
    // Nothing shows until Play is called, and with no steady emission all the particles come from
    // the burst.
    system->playOnAwake = false;
    system->burstCount = burst.count;
    system->emissionRate = 0;
    system->startSpeed = burst.speed;
    system->startSize = burst.size;
    system->startLifetime = burst.lifetime;
    system->gravity = burst.gravity;
    system->startColor = burst.start;
    system->endColor = burst.end;
    system->shapeRadius = 0.04f;
    return system;
}

ScreenFlash* BuildFlash(GameObject* root) {
    auto* canvas = GameObject::Create("FlashCanvas", root->transform())->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kFlashSortingOrder;
    GameObject* tint = engine::CreateUiObject("Flash", canvas->transform());
    engine::RectTransform::Of(tint)->Stretch();
    auto* image = tint->AddComponent<engine::Image>();
    // The image covers the whole screen, so it must not catch touches meant for the buttons below.
    image->raycastTarget = false;
    image->color = Color::clear();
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
    // Its body stays empty here; the first Shake finds the camera through GameManager.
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
                                 {28, 0.9f, 0.035f, 0.5f, -1.0f, {0.5f, 0.95f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    pickups->itemBurst = AddBurst("ItemBurst", root->transform(),
                                  {20, 0.7f, 0.03f, 0.45f, -1.0f, {1.0f, 0.9f, 0.4f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    pickups->sound = sound;

    auto* win = root->AddComponent<WinConfetti>();
    const Color colours[] = {{1.0f, 0.3f, 0.35f}, {1.0f, 0.85f, 0.2f}, {0.3f, 0.85f, 0.45f}, {0.35f, 0.6f, 1.0f}};
    int index = 0;
    for (Color colour : colours) {
        // Fades to the same colour at zero alpha, so the paper keeps its hue, unlike the pickup
        // sparks, which turn white as they vanish.
        Color faded = colour;
        faded.a = 0.0f;
        win->confetti.emplace_back(AddBurst("Confetti" + std::to_string(index++), root->transform(),
                                            {40, 1.6f, 0.04f, 1.6f, -1.2f, colour, faded}));
    }
    win->sound = sound;

    root->AddComponent<TimerPulse>();
    return root;
}

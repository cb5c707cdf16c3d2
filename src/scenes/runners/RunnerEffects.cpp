/*
 * Builds the effects that hang on a runner: particle emitters, a shield with a trigger zone, and a
 * red flash driven by an animator. Each builder starts from an inactive child made by Effect, then
 * adds its emitter, shell or collider, so nothing shows until other code activates the object. The
 * landing puff alone also carries a timer that ends it.
 */
#include "scenes/runners/RunnerEffects.h"

#include "map/OffPool.h"
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "scenes/art/ArtMaterials.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/maps/GameLayers.h"

#include <string>

namespace RunnerEffects {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Half the height of a 0.25-tall runner whose feet are at the root; the shield and the flash are
// centred here.
constexpr float kBodyMiddle = 0.125f;

// The builders fill this by position, so the field order is part of the contract: swapping two
// floats here still compiles but changes every effect. A colour given without alpha, as in most
// start colours, relies on Color's default.
struct Emitter {
    bool loop;
    float rate;  // per second while emitting
    int burst;
    float lifetime;
    float speed;
    float size;
    float spread;
    float gravity;
    float shapeRadius;
    Color start;
    Color end;
};

GameObject* Effect(const std::string& name, engine::Transform* runner, const Vector3& at) {
    GameObject* effect = GameObject::Create(name, runner);
    effect->transform()->SetLocalPosition(at);
    effect->SetActive(false);
    return effect;
}

void AddEmitter(GameObject* effect, const Emitter& emitter) {
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->loop = emitter.loop;
    // A one-shot emitter lasts as long as one particle, so the landing puff's duration is 0.45; a
    // looping one repeats a one-second cycle.
    particles->duration = emitter.loop ? 1.0f : emitter.lifetime;
    particles->emissionRate = emitter.rate;
    particles->burstCount = emitter.burst;
    particles->startLifetime = emitter.lifetime;
    particles->startSpeed = emitter.speed;
    particles->startSize = emitter.size;
    particles->spread = emitter.spread;
    particles->gravity = emitter.gravity;
    particles->shapeRadius = emitter.shapeRadius;
    particles->startColor = emitter.start;
    particles->endColor = emitter.end;
}

// The name serves twice, for the object and for its material, and clips find the object by it as
// well.
GameObject* Shell(const std::string& name, engine::Transform* parent, const Vector3& size, const Color& color) {
    GameObject* shell = GameObject::Create(name, parent);
    shell->transform()->SetLocalScale(size);
    auto* renderer = shell->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PrimitiveMeshes::Sphere();
    renderer->material = Art::SolidMaterial(name, color);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    return shell;
}

// The flash swells and vanishes; at rest it is scaled to nothing.
engine::ControllerPtr HurtFlashController() {
    // Built on the first call and then shared by every runner's flash.
    static const engine::ControllerPtr controller = [] {
        constexpr float kLength = 0.3f;
        constexpr Vector3 kHidden{0, 0, 0};
        constexpr Vector3 kStart{0.2f, 0.3f, 0.2f};
        constexpr Vector3 kSwollen{0.26f, 0.36f, 0.26f};
        engine::ClipPtr rest = engine::AnimationClipBuilder("HurtRest", kLength).Scale("Flash", 0, kHidden).Build();
        // Swells until 0.18 s, then shrinks to nothing by 0.3 s. No transition leads back to Rest,
        // so the last key has to be the hidden scale or the shell would stay visible.
        engine::ClipPtr pulse = engine::AnimationClipBuilder(std::string(kHurtFlashState), kLength)
                                    .Scale("Flash", 0, kStart)
                                    .Scale("Flash", kLength * 0.6f, kSwollen)
                                    .Scale("Flash", kLength, kHidden)
                                    .Build();
        engine::AnimatorControllerBuilder flash("hurt flash");
        flash.State("Rest", rest).Loop();
        flash.State(std::string(kHurtFlashState), pulse);
        flash.DefaultState("Rest");
        return flash.Build();
    }();
    return controller;
}

}  // namespace

GameObject* BuildHeal(engine::Transform* runner) {
    GameObject* heal = Effect("EffHP", runner, {0, 0.03f, 0});
    // At 30 a second and 0.6 s of life about 18 sparks are alive at once, after an opening burst
    // of 6. The end colour's zero alpha fades each one out.
    AddEmitter(heal, {true, 30, 6, 0.6f, 0.25f, 0.018f, 0.3f, 0.1f, 0.06f, {0.4f, 1.0f, 0.5f}, {0.6f, 1.0f, 0.7f, 0}});
    return heal;
}

GameObject* BuildStun(engine::Transform* runner) {
    GameObject* stun = Effect("EffStun", runner, {0, 0.3f, 0});
    AddEmitter(stun, {true, 24, 6, 0.5f, 0.08f, 0.02f, 1.0f, 0.0f, 0.06f, {1.0f, 0.9f, 0.2f}, {1.0f, 0.7f, 0.1f, 0}});
    return stun;
}

GameObject* BuildElectricAura(engine::Transform* runner) {
    constexpr float kReach = 0.1f;  // twice the body's radius: a touch, not a field
    constexpr float kHeight = 0.3f;
    GameObject* aura = Effect("EffElectric", runner, {0, kBodyMiddle, 0});
    aura->SetTag(std::string(kElectricAttackTag));
    // Like the map's zones: the probes and the laser must not see it.
    aura->SetLayer(GameLayers::Zone);
    // The trigger sits on the tagged object itself, so a collider that touches it can be
    // recognised by the tag. Centred at 0.125 with height 0.3, it spans from 0.025 below the feet
    // to 0.275 above them.
    auto* zone = aura->AddComponent<engine::CapsuleCollider>();
    zone->SetRadius(kReach);
    zone->SetHeight(kHeight);
    zone->SetTrigger(true);
    // Scaled from the trigger's own radius and height, 0.2 by 0.3 by 0.2, so the visible shell
    // follows the zone when either constant changes.
    Shell("AuraShell", aura->transform(), {2 * kReach, kHeight, 2 * kReach}, {0.35f, 0.8f, 1.0f, 0.3f});
    AddEmitter(aura, {true, 40, 8, 0.25f, 0.3f, 0.012f, 1.0f, 0.0f, kReach, {0.7f, 0.95f, 1.0f}, {0.3f, 0.6f, 1.0f, 0}});
    return aura;
}

GameObject* BuildRunSmoke(engine::Transform* runner) {
    // Slightly behind the runner's centre, and with no burst, so the trail builds up gradually.
    GameObject* smoke = Effect("EffSmokeRun", runner, {0, 0.01f, -0.03f});
    AddEmitter(smoke, {true, 22, 0, 0.4f, 0.08f, 0.02f, 0.8f, 0.05f, 0.02f, {0.75f, 0.7f, 0.62f, 0.6f},
                       {0.8f, 0.78f, 0.72f, 0}});
    return smoke;
}

GameObject* BuildLandingSmoke(engine::Transform* runner) {
    constexpr float kPuffSeconds = 0.45f;
    GameObject* smoke = Effect("EffSmokeGround", runner, {0, 0.01f, 0});
    AddEmitter(smoke, {false, 0, 14, kPuffSeconds, 0.35f, 0.025f, 1.0f, -0.4f, 0.04f, {0.8f, 0.76f, 0.68f, 0.8f},
                       {0.85f, 0.82f, 0.76f, 0}});
    // The same constant sets the particle life and the switch-off delay; a shorter delay would cut
    // the puff off before it has faded.
    smoke->AddComponent<OffPool>()->timeDelay = kPuffSeconds;
    return smoke;
}

engine::Animator* BuildHurtFlash(engine::Transform* runner) {
    GameObject* flash = Effect("HurtFlash", runner, {0, kBodyMiddle, 0});
    // Starts at zero scale, like the Rest clip, so no shell shows before the animator first poses
    // it. The name must stay "Flash", the path both clips animate.
    Shell("Flash", flash->transform(), {}, {1.0f, 0.15f, 0.1f, 0.45f});
    return flash->AddComponent<engine::Animator>(HurtFlashController());
}

}  // namespace RunnerEffects

/*
 * Builds the effects a runner wears, each as a child object of the runner so that it moves with
 * it. Effect creates the child already switched off, and each builder then adds what that effect
 * needs: particles, a trigger zone, a translucent shell or an animator. The caller keeps the
 * returned pointer and switches the effect on when it is wanted. Each runner gets objects of its
 * own, but the hurt flash's animation controller is built once and shared.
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

// Height above the runner's root, which is at its feet. The aura and the hurt flash are centred
// here so that they wrap the body.
constexpr float kBodyMiddle = 0.125f;

// The position is local to the runner. The object is inactive before any component is added, so a
// builder can finish its setup without the effect showing.
GameObject* Effect(const std::string& name, engine::Transform* runner, const Vector3& at) {
    GameObject* effect = GameObject::Create(name, runner);
    effect->transform()->SetLocalPosition(at);
    effect->SetActive(false);
    return effect;
}

// The size becomes the sphere's local scale, so unequal values give an ellipsoid. The shell itself
// stays active and shows or hides with its parent. It casts no shadow, since a glow around the
// body would otherwise darken the ground like a solid ball.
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
    // Built on the first call and reused after that, so the player and the enemies play the same
    // clips.
    static const engine::ControllerPtr controller = [] {
        constexpr float kLength = 0.3f;
        constexpr Vector3 kHidden{0, 0, 0};
        constexpr Vector3 kStart{0.2f, 0.3f, 0.2f};
        constexpr Vector3 kSwollen{0.26f, 0.36f, 0.26f};
        // "Flash" names the child that BuildHurtFlash makes; renaming one without the other leaves
        // the clips with nothing to scale.
        engine::ClipPtr rest = engine::AnimationClipBuilder("HurtRest", kLength).Scale("Flash", 0, kHidden).Build();
        // Grows from 0.2 to 0.26 wide by 0.18 s, then shrinks to nothing by 0.3 s.
        engine::ClipPtr pulse = engine::AnimationClipBuilder(std::string(kHurtFlashState), kLength)
                                    .Scale("Flash", 0, kStart)
                                    .Scale("Flash", kLength * 0.6f, kSwollen)
                                    .Scale("Flash", kLength, kHidden)
                                    .Build();
        engine::AnimatorControllerBuilder flash("hurt flash");
        flash.State("Rest", rest).Loop();
        // Neither looped nor given a transition back: the pulse ends on the hidden scale, which
        // looks the same as Rest.
        flash.State(std::string(kHurtFlashState), pulse);
        flash.DefaultState("Rest");
        return flash.Build();
    }();
    return controller;
}

}  // namespace

GameObject* BuildHeal(engine::Transform* runner) {
    GameObject* heal = Effect("EffHP", runner, {0, 0.03f, 0});
    // At 30 a second living 0.6 s, about 18 particles are alive at a time; the burst of 6 makes
    // the start visible at once. The end colour's zero alpha fades them out.
    engine::ParticleSystem::AddTo(heal, {.loop = true,
                                         .startLifetime = 0.6f,
                                         .startSpeed = 0.25f,
                                         .startSize = 0.018f,
                                         .startColor = {0.4f, 1.0f, 0.5f},
                                         .endColor = {0.6f, 1.0f, 0.7f, 0},
                                         .emissionRate = 30,
                                         .burstCount = 6,
                                         .spread = 0.3f,
                                         .gravity = 0.1f,
                                         .shapeRadius = 0.06f});
    return heal;
}

GameObject* BuildStun(engine::Transform* runner) {
    GameObject* stun = Effect("EffStun", runner, {0, 0.3f, 0});
    // Particles drift only 0.04 in their half second (0.08 × 0.5), so they stay a tight cluster.
    engine::ParticleSystem::AddTo(stun, {.loop = true,
                                         .startLifetime = 0.5f,
                                         .startSpeed = 0.08f,
                                         .startSize = 0.02f,
                                         .startColor = {1.0f, 0.9f, 0.2f},
                                         .endColor = {1.0f, 0.7f, 0.1f, 0},
                                         .emissionRate = 24,
                                         .burstCount = 6,
                                         .spread = 1.0f,
                                         .gravity = 0.0f,
                                         .shapeRadius = 0.06f});
    return stun;
}

GameObject* BuildElectricAura(engine::Transform* runner) {
    constexpr float kReach = 0.1f;  // twice the body's radius: a touch, not a field
    constexpr float kHeight = 0.3f;
    GameObject* aura = Effect("EffElectric", runner, {0, kBodyMiddle, 0});
    aura->SetTag(std::string(kElectricAttackTag));
    // Like the map's zones: the probes and the laser must not see it.
    aura->SetLayer(GameLayers::Zone);
    // Centred at 0.125 and 0.3 tall, the zone spans from 0.025 below the feet to 0.275 above them.
    // It sits on the effect's own object, so zone and glow switch together.
    auto* zone = aura->AddComponent<engine::CapsuleCollider>();
    zone->SetRadius(kReach);
    zone->SetHeight(kHeight);
    zone->SetTrigger(true);
    // Sized from the zone's own constants, 0.2 × 0.3 × 0.2, so the visible shell follows any
    // change to the reach.
    Shell("AuraShell", aura->transform(), {2 * kReach, kHeight, 2 * kReach}, {0.35f, 0.8f, 1.0f, 0.3f});
    engine::ParticleSystem::AddTo(aura, {.loop = true,
                                         .startLifetime = 0.25f,
                                         .startSpeed = 0.3f,
                                         .startSize = 0.012f,
                                         .startColor = {0.7f, 0.95f, 1.0f},
                                         .endColor = {0.3f, 0.6f, 1.0f, 0},
                                         .emissionRate = 40,
                                         .burstCount = 8,
                                         .spread = 1.0f,
                                         .gravity = 0.0f,
                                         .shapeRadius = kReach});
    return aura;
}

GameObject* BuildRunSmoke(engine::Transform* runner) {
    // Slightly behind the runner, whose forward is +z.
    GameObject* smoke = Effect("EffSmokeRun", runner, {0, 0.01f, -0.03f});
    // With no burst, the trail builds up gradually to about 9 puffs (22 × 0.4).
    engine::ParticleSystem::AddTo(smoke, {.loop = true,
                                          .startLifetime = 0.4f,
                                          .startSpeed = 0.08f,
                                          .startSize = 0.02f,
                                          .startColor = {0.75f, 0.7f, 0.62f, 0.6f},
                                          .endColor = {0.8f, 0.78f, 0.72f, 0},
                                          .emissionRate = 22,
                                          .burstCount = 0,
                                          .spread = 0.8f,
                                          .gravity = 0.05f,
                                          .shapeRadius = 0.02f});
    return smoke;
}

GameObject* BuildLandingSmoke(engine::Transform* runner) {
    constexpr float kPuffSeconds = 0.45f;
    GameObject* smoke = Effect("EffSmokeGround", runner, {0, 0.01f, 0});
    // Not looped and with a zero rate, so all 14 particles come from the opening burst and expire
    // together.
    engine::ParticleSystem::AddTo(smoke, {.duration = kPuffSeconds,
                                          .startLifetime = kPuffSeconds,
                                          .startSpeed = 0.35f,
                                          .startSize = 0.025f,
                                          .startColor = {0.8f, 0.76f, 0.68f, 0.8f},
                                          .endColor = {0.85f, 0.82f, 0.76f, 0},
                                          .emissionRate = 0,
                                          .burstCount = 14,
                                          .spread = 1.0f,
                                          .gravity = -0.4f,
                                          .shapeRadius = 0.04f});
    // Shares the particles' lifetime: a shorter delay would cut the puff off mid-fade.
    smoke->AddComponent<OffPool>()->timeDelay = kPuffSeconds;
    return smoke;
}

engine::Animator* BuildHurtFlash(engine::Transform* runner) {
    GameObject* flash = Effect("HurtFlash", runner, {0, kBodyMiddle, 0});
    // The empty size is a zero scale, so the shell is invisible even before the animator's first
    // update.
    Shell("Flash", flash->transform(), {}, {1.0f, 0.15f, 0.1f, 0.45f});
    // The animator goes on the parent, because the clips address "Flash" as a child of its object.
    return flash->AddComponent<engine::Animator>(HurtFlashController());
}

}  // namespace RunnerEffects

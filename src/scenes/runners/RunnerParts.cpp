#include "scenes/runners/RunnerParts.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapChecker.h"
#include "scenes/runners/RunnerEffects.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

// The body the map checks assume; its feet are at the root.
constexpr float kBodyRadius = RunnerReach::kBodyRadius;
constexpr float kBodyHeight = RunnerReach::kHeight;
// The jump impulses (the vaults' 2.5, the jump pad's 3.5) are sized for a unit mass: 2.5 lifts a
// runner about 0.3, a little over its own height, and the pad about 0.6.
constexpr float kMass = 1.0f;

// The wall-contact probe: at chest height, above the 0.15 walls that are vaulted, not climbed.
// Its centre sits just inside the body's front, so the player's 0.01 sphere reaches past a wall
// the body leans on, and the enemy's 0.02 one reaches no farther than the side probes (4/3 of
// the radius) that square the runner up to the wall.
constexpr Vector3 kFrontUp{0, 0.18f, kBodyRadius - 0.005f};
// The jump-check ray: from knee height, 45° down and ahead. On a wall top it meets the top 0.1
// ahead of the feet, so it misses once the top ends within that: the runner has run off it.
// Climbing, it meets the wall's face instead.
constexpr Vector3 kOriginJump{0, 0.1f, 0};
constexpr Vector3 kCheckJump{0, 0, 0.1f};

engine::Transform* Point(const char* name, engine::Transform* root, const Vector3& at) {
    GameObject* point = GameObject::Create(name, root);
    point->transform()->SetLocalPosition(at);
    return point->transform();
}

void BuildBody(GameObject* root, Runner& runner) {
    root->SetLayer(GameLayers::Runner);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(kMass);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kBodyRadius);
    capsule->SetHeight(kBodyHeight);
    capsule->SetCenter({0, kBodyHeight / 2, 0});
    runner.rig = body;
    runner.capsuleCollider = capsule;
    runner.layerGround = engine::LayerMask::Layer(GameLayers::Ground);
    runner.layerWall = engine::LayerMask::Layer(GameLayers::Wall);
}

}  // namespace

RunnerParts BuildRunnerParts(GameObject* root, Runner& runner, const Art::RunnerLook& look,
                             const engine::Color& hpColor, GameObject* ghostTemplate) {
    RunnerParts parts;
    engine::Transform* at = root->transform();
    parts.model = Art::BuildRunnerModel(at, look);
    parts.events = parts.model.model->AddComponent<AnimationFunction>();
    parts.events->anim = parts.model.animator;
    parts.events->transformCircle = parts.model.circle->transform();

    BuildBody(root, runner);
    parts.events->layerGround = runner.layerGround;
    parts.events->layerWall = runner.layerWall;
    runner.anim = parts.model.animator;
    runner.posFrontUp = Point("PosFrontUp", at, kFrontUp);
    runner.originJump = Point("OriginJump", at, kOriginJump);
    runner.posCheckJump = Point("PosCheckJump", at, kCheckJump);

    parts.hpBar = BuildHpBar(at, hpColor);
    runner.objHp = parts.hpBar.bar;
    runner.imgFillHp = parts.hpBar.fill;
    runner.effHP = RunnerEffects::BuildHeal(at);
    runner.effStun = RunnerEffects::BuildStun(at);
    runner.effElectric = RunnerEffects::BuildElectricAura(at);
    runner.ghostPlayer = ghostTemplate;
    return parts;
}

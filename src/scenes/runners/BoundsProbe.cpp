#include "scenes/runners/BoundsProbe.h"

#include "map/TriggerLockMove.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "runners/PlayerController.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapChecker.h"

namespace {
// Ahead of the body's centre by its radius and a step more: at the fastest boost a physics step
// covers about 0.03, so the lock lands before the body's front reaches the edge.
constexpr float kLead = RunnerReach::kBodyRadius + 0.07f;
constexpr float kProbeRadius = 0.01f;
}  // namespace

engine::GameObject* BuildBoundsProbe(engine::GameObject* runnerRoot, PlayerController& player) {
    engine::GameObject* probe = engine::GameObject::Create("BoundsProbe", runnerRoot->transform());
    // The zone layer: the laser and the runners' ground and wall probes do not see it.
    probe->SetLayer(GameLayers::Zone);
    probe->transform()->SetLocalPosition({0, RunnerReach::kHeight / 2, kLead});
    // A body of its own, so its contacts reach only the lock and not the runner's pickups and zones.
    auto* body = probe->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* sphere = probe->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kProbeRadius);
    sphere->SetTrigger(true);
    probe->AddComponent<TriggerLockMove>()->playerController = &player;
    return probe;
}

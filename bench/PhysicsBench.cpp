// One physics step of a game-sized map: a ground, 40 walls, 30 trigger pickups and 4 runner
// capsules that game code moves through their transforms, as the runners do. Also the probe set
// one runner casts per step.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr int kGround = 8, kWall = 9, kPlayer = 10, kItem = 11;

BoxCollider* Box(const Vector3& center, const Vector3& size, int layer, bool trigger) {
    GameObject* go = GameObject::Create("box");
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

struct Map {
    Map() {
        Physics::IgnoreLayerCollision(kPlayer, kPlayer);
        Box({0, -0.5f, 0}, {12, 1, 12}, kGround, false);
        for (int i = 0; i < 40; ++i) {
            const float x = -4.5f + static_cast<float>(i % 8) * 1.25f, z = -4 + static_cast<float>(i / 8) * 2.0f;
            Box({x, 0.2f, z}, {0.6f, 0.4f, 0.1f}, kWall, false);
        }
        for (int i = 0; i < 30; ++i) {
            const float x = -4 + static_cast<float>(i % 6) * 1.5f, z = -3.5f + static_cast<float>(i / 6) * 2.0f;
            Box({x, 0.05f, z}, {0.1f, 0.1f, 0.1f}, kItem, true);
        }
        // Lanes through a column of pickups, a column of walls, both, and pickups again.
        for (float x : {-4.0f, -2.0f, 0.5f, 3.5f}) {
            GameObject* go = GameObject::Create("runner");
            go->SetLayer(kPlayer);
            go->transform()->SetPosition({x, 0, -3.0f});
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.05f);
            capsule->SetHeight(0.25f);
            capsule->SetCenter({0, 0.125f, 0});
            auto* body = go->AddComponent<Rigidbody>();
            body->SetConstraints(RigidbodyConstraints::FreezeRotation);
            runners.push_back(body);
        }
        for (int i = 0; i < 50; ++i) Step();  // settle on the ground
    }

    // Runners sweep back and forth along z, through items and into walls, at 1 unit/s.
    void Step() {
        const float dz = (steps++ / 150 % 2 == 0 ? 1.0f : -1.0f) * 0.02f;
        for (Rigidbody* runner : runners) runner->transform()->Translate({0, 0, dz}, Space::World);
        physics.Step(0.02f);
    }

    World world;
    PhysicsWorld& physics = Physics::Of(world);
    std::vector<Rigidbody*> runners;
    int steps = 0;
};

void BM_PhysicsStepGameMap(benchmark::State& state) {
    Map map;
    for (auto _ : state) map.Step();
}
BENCHMARK(BM_PhysicsStepGameMap)->Unit(benchmark::kMicrosecond);

// The probes of one runner for one step: ground, wall corner, wall contact, four sides, jump ray.
void BM_PhysicsRunnerProbes(benchmark::State& state) {
    Map map;
    const LayerMask ground = LayerMask::Layer(kGround), wall = LayerMask::Layer(kWall);
    Rigidbody* runner = map.runners[0];
    const auto* capsule = runner->GetComponent<CapsuleCollider>();
    const float r = capsule->radius();
    for (auto _ : state) {
        const Bounds b = capsule->bounds();
        const Vector3 c = b.center, lo = b.min(), hi = b.max();
        bool any = Physics::CheckCapsule(c, {c.x, lo.y, c.z}, r, ground | wall);
        any |= Physics::CheckSphere(lo, r / 2, wall);
        any |= Physics::CheckSphere(c + Vector3{0, 0.05f, 0.06f}, 0.01f, wall);
        any |= Physics::CheckCapsule(c, {c.x, c.y, hi.z}, r / 3, wall);
        any |= Physics::CheckCapsule(c, {c.x, c.y, lo.z}, r / 3, wall);
        any |= Physics::CheckCapsule(c, {lo.x, c.y, c.z}, r / 3, wall);
        any |= Physics::CheckCapsule(c, {hi.x, c.y, c.z}, r / 3, wall);
        any |= Physics::Raycast(c + Vector3{0, 0.1f, 0.1f}, {0, -1, 0.2f}, 0.2f, wall);
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_PhysicsRunnerProbes)->Unit(benchmark::kMicrosecond);

}  // namespace

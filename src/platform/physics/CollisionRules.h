#pragma once
// Which pairs of physics actors Bullet tests at all: the layer collision matrix plus the rules
// that keep useless pairs out (parts of one body, two things that never move, two solids neither
// of which is dynamic).
//
// The broadphase keeps a pair for as long as the bounds overlap, so it may only apply the rules
// that cannot change meanwhile (MayPair); layers and kinematic switches are judged before every
// narrowphase test (ShouldTest).
#include <array>
#include <cstdint>

namespace engine {

struct PhysicsActor;

class CollisionRules {
public:
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool IgnoresLayerCollision(int layerA, int layerB) const;
    static bool MayPair(const PhysicsActor& a, const PhysicsActor& b);
    bool ShouldTest(const PhysicsActor& a, const PhysicsActor& b) const;

private:
    std::array<std::uint32_t, 32> ignored_{};  // bit b of row a: layers a and b ignore each other
};

}  // namespace engine

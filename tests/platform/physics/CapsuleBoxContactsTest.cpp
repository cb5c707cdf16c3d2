#include "platform/physics/bullet/CapsuleBoxContacts.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

using namespace engine;

// The closed form against Bullet's own capsule-box contact (GJK), pair by pair. The sizes are in
// Bullet's units, where the game's runner is a capsule of radius 5 and core half height 7.5.
namespace {

constexpr btScalar kRadius = 5, kCoreHeight = 15;
constexpr float kPi = 3.14159265f;

// A collision world holding one box and one capsule, with or without the closed form.
struct PairWorld {
    PairWorld(bool closedForm, bool boxFirst, const btVector3& boxHalf, btCollisionShape* capsule)
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration), box(boxHalf), capsuleShape(capsule) {
        if (closedForm) contacts.emplace(configuration, dispatcher);
        boxObject.setCollisionShape(&box);
        capsuleObject.setCollisionShape(capsuleShape.get());
        // The broadphase orders a pair by when its objects came in.
        world.addCollisionObject(boxFirst ? &boxObject : &capsuleObject);
        world.addCollisionObject(boxFirst ? &capsuleObject : &boxObject);
    }
    ~PairWorld() {
        world.removeCollisionObject(&capsuleObject);
        world.removeCollisionObject(&boxObject);
    }

    const btPersistentManifold* Step(const btTransform& boxPose, const btTransform& capsulePose) {
        boxObject.setWorldTransform(boxPose);
        capsuleObject.setWorldTransform(capsulePose);
        world.performDiscreteCollisionDetection();
        return dispatcher.getNumManifolds() > 0 ? dispatcher.getManifoldByIndexInternal(0) : nullptr;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    std::optional<CapsuleBoxContacts> contacts;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    btBoxShape box;
    std::unique_ptr<btCollisionShape> capsuleShape;
    btCollisionObject boxObject;
    btCollisionObject capsuleObject;
};

btTransform Pose(const btVector3& at, const btQuaternion& turn = btQuaternion::getIdentity()) { return btTransform(turn, at); }
btQuaternion Yaw(float degrees) { return {btVector3(0, 1, 0), degrees * kPi / 180}; }

int Contacts(const btPersistentManifold* manifold) { return manifold ? manifold->getNumContacts() : 0; }

// The two manifolds hold the same points, to GJK's own accuracy; with `anyWitness`, the points may
// lie anywhere along the stretch of equally near points.
void ExpectSameManifold(const btPersistentManifold* bullet, const btPersistentManifold* closed, bool anyWitness) {
    ASSERT_EQ(Contacts(closed), Contacts(bullet));
    for (int i = 0; i < Contacts(bullet); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const btManifoldPoint& want = bullet->getContactPoint(i);
        const btManifoldPoint& got = closed->getContactPoint(i);
        EXPECT_GT(got.m_normalWorldOnB.dot(want.m_normalWorldOnB), 1 - 2e-6f);
        EXPECT_NEAR(got.getDistance(), want.getDistance(), 2e-4f);
        if (anyWitness) continue;
        EXPECT_LT((got.m_positionWorldOnA - want.m_positionWorldOnA).length(), 0.01f);
        EXPECT_LT((got.m_positionWorldOnB - want.m_positionWorldOnB).length(), 0.01f);
        EXPECT_LT((got.m_localPointA - want.m_localPointA).length(), 0.01f);
    }
}

struct Case {
    const char* what;
    btVector3 boxHalf;
    float boxYaw;                // degrees about the vertical
    btVector3 capsuleAt;         // in the box's frame
    int capsuleAxis = 1;         // the capsule's own: 0 lying along x, 1 upright, 2 lying along z
    float capsuleYaw = 0;        // degrees, relative to the box
    btVector3 capsuleStep{0, 0, 0};  // moved by this in each step, in the box's frame
    // A capsule lying along a face is equally near all along, and which point GJK reports then
    // depends on its path (on the order of the pair, even): runners never lie down.
    bool anyWitness = false;
};

std::unique_ptr<btCollisionShape> MakeCapsule(int axis) {
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(kRadius, kCoreHeight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(kRadius, kCoreHeight);
    return std::make_unique<btCapsuleShape>(kRadius, kCoreHeight);
}

}  // namespace

// Where the capsule stands on, leans on or lies across a box, and as it slides along: the same
// contacts as Bullet's, kept and dropped by the manifold in the same way, in both orders of the pair.
TEST(CapsuleBoxContacts, GiveBulletsOwnContacts) {
    const btScalar m = btScalar(0.04);  // a box's default margin
    const btScalar stand = 7.5f + kRadius + m;  // a capsule centre's height over a face it touches
    const btScalar side = kRadius + m;
    const Case cases[] = {
        {"upright, sunk a little into a top face", {50, 20, 100}, 0, {10, 20 + stand - 0.1f, -30}},
        {"upright on a box turned about the vertical", {50, 20, 100}, 35, {-20, 20 + stand - 0.05f, 40}},
        {"upright, just above a top face", {50, 20, 100}, 0, {0, 20 + stand + 0.1f, 0}},
        {"upright, too far above to touch", {50, 20, 100}, 0, {0, 20 + stand + 2, 0}},
        {"walking across a top face", {50, 20, 100}, 0, {0, 20 + stand - 0.1f, 0}, 1, 60, {3, 0, 1}},
        {"leaning on a face, level with it", {50, 20, 100}, 0, {50 + side - 0.05f, 0, 10}},
        {"leaning on a face whose top is at its waist", {50, 20, 100}, 0, {50 + side - 0.05f, 22, 10}},
        {"leaning on a face of a turned box", {30, 40, 30}, 30, {-30 - side + 0.1f, -5, 3}},
        {"sliding along a face", {50, 20, 100}, 0, {50 + side - 0.05f, 4, 10}, 1, 0, {0, 0.05f, 2}},
        {"sliding slowly down a face", {50, 20, 100}, 0, {50 + side - 0.05f, 4, 10}, 1, 0, {0, -0.1f, 0.02f}},
        {"at a vertical edge", {50, 20, 100}, 0, {50 + side * 0.6f, 0, 100 + side * 0.8f - 0.01f}},
        {"bottom cap over a top edge", {50, 20, 100}, 0, {50 + side * 0.8f - 0.02f, 20 + 7.5f + side * 0.6f, 0}},
        {"lying across a top face", {50, 20, 100}, 0, {0, 20 + side - 0.1f, 0}, 0, 0, {}, true},
        {"lying along a top face of a turned box", {50, 20, 100}, 20, {0, 20 + side - 0.1f, 0}, 2, 0, {}, true},
        {"lying on a top face at a slant to its edges", {50, 20, 100}, 0, {0, 20 + side - 0.1f, 0}, 0, 30, {}, true},
        {"sunk until the cores meet", {50, 20, 100}, 0, {0, 20 + 7.5f, 0}},
    };
    for (const Case& c : cases) {
        for (const bool boxFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (boxFirst ? ", box first" : ", capsule first"));
            PairWorld bullet(false, boxFirst, c.boxHalf, MakeCapsule(c.capsuleAxis).release());
            PairWorld closed(true, boxFirst, c.boxHalf, MakeCapsule(c.capsuleAxis).release());
            const btTransform boxPose = Pose({3, -2, 1}, Yaw(c.boxYaw));
            for (int step = 0; step < 6; ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                const btTransform capsulePose =
                    boxPose * Pose(c.capsuleAt + c.capsuleStep * btScalar(step), Yaw(c.capsuleYaw));
                ExpectSameManifold(bullet.Step(boxPose, capsulePose), closed.Step(boxPose, capsulePose), c.anyWitness);
            }
        }
    }
}

/*
 * Tests the dead zone aiming on its own, then a follow rig that places a camera each frame. The
 * aiming tests call AimIntoDeadZone with a fixed eye and measure the turned view with
 * OffsetOnScreen. The rig tests hang a virtual camera with body and aim stages under the camera
 * object, change the target or the stages between frames, and read the camera back after
 * world.Frame. The same offset measure serves both halves, with 0 at the centre of the view and
 * 0.5 at its edge.
 */
#include "platform/camera/RigAim.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/window/Screen.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr CameraLens kLens{60.0f, 540.0f / 960.0f};

// Offset of the aimed point from the view centre, in viewport fractions.
Vector2 OffsetOnScreen(const Vector3& eye, const Quaternion& rotation, const Vector3& point, const CameraLens& lens) {
    // Brings the point into camera space, where z is the depth that the offsets are divided by.
    const Vector3 local = Quaternion::Inverse(rotation) * (point - eye);
    const float tanY = std::tan(lens.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The view reaches z * tanY up from its centre. With a 60 degree lens, a point 1 below the
    // axis at depth 2 gives 0.5 * -1 / (2 * 0.577) = -0.433.
    return {0.5f * local.x / (local.z * tanY * lens.aspect), 0.5f * local.y / (local.z * tanY)};
}

float Roll(const Quaternion& q) {
    const float z = q.eulerAngles().z;
    // A slight negative roll can read as almost 360 degrees, so 359.9 has to count as 0.1.
    return std::min(z, 360.0f - z);
}

}  // namespace

TEST(CameraRigAim, APointInsideTheDeadZoneLeavesTheCameraAlone) {
    const Quaternion current = Quaternion::Euler(20, 10, 0);
    const Vector3 eye{0, 1, -2};
    // Lands at about (0.038, -0.022) from the centre, well inside the edges at 0.125.
    const Vector3 point = eye + current * Vector3{0.05f, -0.05f, 2};
    const Quaternion aimed = AimIntoDeadZone(eye, current, point, {0.25f, 0.25f}, kLens);
    // Exact equality on purpose: inside the zone the rotation must come back untouched, not
    // recomputed to something close.
    EXPECT_EQ(aimed, current);
}

TEST(CameraRigAim, APointOutsideComesBackToTheNearestEdgeWithoutRoll) {
    const Vector3 eye{0.2f, 1.95f, -1.7f};
    struct Case {
        const char* what;
        Vector3 localPoint;  // where the point sits before the re-aim, in camera space
        DeadZone zone;
        Vector2 expected;    // its viewport offset afterwards
    };
    // A zone gives its full size, so its edge lies at half of that: 0.25 puts it at 0.125. In the
    // third case the height offset is already 0.5 * 0.05 / (2 * 0.577) = 0.0217, inside the zone,
    // so it has to stay.
    const Case cases[] = {
        {"below", {0, -1.0f, 2}, {0.25f, 0.25f}, {0, -0.125f}},
        {"up and to the left", {-1.0f, 1.0f, 3}, {0.2f, 0.1f}, {-0.1f, 0.05f}},
        {"right, within the height: only turns sideways", {1.5f, 0.05f, 2}, {0.25f, 0.25f}, {0.125f, 0.0216506f}},
        {"no dead zone: centred", {0.3f, -0.4f, 2}, {0, 0}, {0, 0}},
    };
    const Quaternion current = Quaternion::Euler(30, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 point = eye + current * c.localPoint;
        const Quaternion aimed = AimIntoDeadZone(eye, current, point, c.zone, kLens);
        const Vector2 offset = OffsetOnScreen(eye, aimed, point, kLens);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(offset.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(Roll(aimed), 0.0f, 1e-2f);
    }
}

TEST(CameraRigAim, APointBehindTheCameraIsCentred) {
    const Vector3 eye{0, 1, 0};
    // Behind an eye that looks along +z. Dividing by the negative depth would mirror the offset
    // and send the turn the wrong way.
    const Vector3 point{0, 0, -3};
    const Quaternion aimed = AimIntoDeadZone(eye, Quaternion::identity(), point, {0.5f, 0.5f}, kLens);
    const Vector2 offset = OffsetOnScreen(eye, aimed, point, kLens);
    EXPECT_NEAR(offset.x, 0, 1e-3f);
    EXPECT_NEAR(offset.y, 0, 1e-3f);
    // A point straight behind also measures as offset zero, so only the sign of this product shows
    // that the camera really faces it.
    EXPECT_GT(Vector3::Dot(aimed * Vector3::forward(), point - eye), 0);
}

namespace {

class CameraRig : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CameraRig() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        target = GameObject::Create("Player")->transform();
        target->SetPosition({1, 0, 2});
        // The rig is a child of the very camera object that the tests read back, so it moves along
        // with that camera.
        GameObject* rig = GameObject::Create("vcam", cameraObject->transform());
        virtualCamera = rig->AddComponent<VirtualCamera>();
        virtualCamera->follow = target;
        virtualCamera->fieldOfView = 30.0f;
        body = rig->AddComponent<VirtualCameraBody>();
        body->followOffset = {0, 0.7f, -1.7f};
        aim = rig->AddComponent<VirtualCameraAim>();
        aim->deadZoneWidth = aim->deadZoneHeight = 0.05f;
    }

    Vector2 AimOffset() const {
        const Transform& eye = *camera->transform();
        // Measures with the camera's current lens, so a changed field of view is part of the
        // result.
        return OffsetOnScreen(eye.position(), eye.rotation(), target->position() + aim->trackedObjectOffset,
                              {camera->fieldOfView, camera->aspect()});
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }

    RunServices services;
    World world;
    Camera* camera = nullptr;
    Transform* target = nullptr;
    VirtualCamera* virtualCamera = nullptr;
    VirtualCameraBody* body = nullptr;
    VirtualCameraAim* aim = nullptr;
};

}  // namespace

TEST_F(CameraRig, TheFirstFramePlacesTheCameraAndCentresTheTarget) {
    RunFrames(1);
    const Vector3 p = camera->transform()->position();
    // The target at (1, 0, 2) plus the follow offset (0, 0.7, -1.7).
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.7f, 1e-5f);
    EXPECT_NEAR(p.z, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    // The dead zone's edge is at 0.025, so a result this close to zero means the first frame
    // centres the target instead of stopping at the edge.
    EXPECT_NEAR(AimOffset().x, 0, 1e-4f);
    EXPECT_NEAR(AimOffset().y, 0, 1e-4f);
}

TEST_F(CameraRig, TheCameraKeepsItsWorldOffsetAsTheTargetRunsAndTurns) {
    RunFrames(1);
    const Quaternion framed = camera->transform()->rotation();
    target->SetPosition({-3, 0.4f, 5});
    // The turn must not swing the offset round: the expected position is still (-3, 0.4, 5) plus
    // (0, 0.7, -1.7) along the world axes.
    target->SetEulerAngles({0, 120, 0});
    RunFrames(1);
    const Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.x, -3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.1f, 1e-5f);
    EXPECT_NEAR(p.z, 3.3f, 1e-5f);
    // Camera and target moved by the same amount, so the target still sits where it was in view
    // and no re-aim is due.
    EXPECT_NEAR(Quaternion::Angle(camera->transform()->rotation(), framed), 0, 1e-2f);
}

// The zoom-out raises the camera and the aimed point: the target drifts down the screen until it
// rests on the dead zone's lower edge, and the camera turns smoothly rather than in one jump.
TEST_F(CameraRig, AFramingChangeSettlesTheTargetOnTheDeadZoneEdgeSmoothly) {
    // Settles the first framing before damping is set, so the change below starts from a centred
    // target.
    RunFrames(1);
    aim->damping = 0.2f;
    aim->deadZoneWidth = aim->deadZoneHeight = 0.25f;
    aim->trackedObjectOffset = {0, 0.15f, 0};
    body->followOffset = {0, 1.95f, -1.7f};
    virtualCamera->fieldOfView = 70.0f;
    RunFrames(1);
    EXPECT_LT(AimOffset().y, -0.125f - 0.01f) << "one frame closes only part of the turn";
    // One and a half seconds at 60 frames a second, long against a damping of 0.2.
    RunFrames(90);
    EXPECT_NEAR(AimOffset().y, -0.125f, 1e-3f);
    EXPECT_NEAR(AimOffset().x, 0, 1e-3f);

    // Narrowing the dead zone (a level's end) brings the target back to the centre.
    aim->deadZoneWidth = aim->deadZoneHeight = 0.05f;
    RunFrames(90);
    // The target stops at the edge of the narrowed zone, 0.05 / 2 = 0.025 below the centre, not at
    // the centre itself.
    EXPECT_NEAR(AimOffset().y, -0.025f, 1e-3f);
}

TEST_F(CameraRig, ARigWithoutATargetOrStagesDoesNotCrash) {
    virtualCamera->follow = nullptr;
    RunFrames(1);
    EXPECT_EQ(camera->transform()->position(), Vector3::zero());

    virtualCamera->follow = target;
    Destroy(body);
    Destroy(aim);
    // Both stages are still there during the first of these frames; the second is the first one
    // without them.
    RunFrames(2);
    EXPECT_EQ(camera->transform()->position(), target->position()) << "no body stage: no offset";
}

// The rig keeps the stages it found: a swapped stage and a copied rig must still be read afresh.
TEST_F(CameraRig, AStageSwappedAfterUseAndACopiedRigUseTheirOwnStages) {
    RunFrames(1);
    GameObject* rig = virtualCamera->gameObject();
    Destroy(body);
    rig->AddComponent<VirtualCameraBody>()->followOffset = {0, 2, 0};
    RunFrames(2);  // a destroy takes effect at the end of the frame
    EXPECT_EQ(camera->transform()->position(), target->position() + Vector3(0, 2, 0));

    GameObject* copy = Instantiate(rig);
    // The original's offset is 2 high and the copy's is 3, so the final height tells whose body
    // stage was read. A copy still holding the original's stage would end up at 2.
    copy->GetComponent<VirtualCameraBody>()->followOffset = {0, 3, 0};
    virtualCamera->SetEnabled(false);  // the original and its stages stay; only the copy places the camera
    RunFrames(2);
    EXPECT_EQ(camera->transform()->position(), target->position() + Vector3(0, 3, 0));
}

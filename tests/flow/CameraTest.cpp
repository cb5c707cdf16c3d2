/*
 * Steps a built scene frame by frame and checks how the camera rig moves from the menu close-up to
 * the play framing, then tests the follow component in a small world of its own. The zoom tests
 * compare value snapshots of the live camera components, taken before and after manager calls. The
 * manager's own ramp fields are read separately, because the end of a run changes the camera while
 * those fields must stay put.
 */
#include "flow/CameraFollow.h"
#include "flow/FlowScene.h"
#include "platform/log/Log.h"

#include <cmath>

namespace {

// Holds copies, so an earlier snapshot stays unchanged while the rig moves on.
struct RigSettings {
    float fieldOfView;
    engine::Vector3 followOffset;
    engine::Vector3 trackedObjectOffset;
    float deadZoneWidth;
    float deadZoneHeight;
};

class CameraZoom : public FlowScene {
protected:
    RigSettings Rig() const {
        return {manager->virtualCamera->fieldOfView, manager->cameraBody->followOffset,
                manager->cameraAim->trackedObjectOffset, manager->cameraAim->deadZoneWidth,
                manager->cameraAim->deadZoneHeight};
    }
    // Values built up by small float steps get a tolerance of 1e-4; the sideways offset must match
    // exactly.
    void ExpectRig(const RigSettings& expected) const {
        const RigSettings rig = Rig();
        EXPECT_FLOAT_EQ(rig.fieldOfView, expected.fieldOfView);
        EXPECT_NEAR(rig.followOffset.y, expected.followOffset.y, 1e-4f);
        EXPECT_EQ(rig.followOffset.x, expected.followOffset.x);
        EXPECT_FLOAT_EQ(rig.followOffset.z, expected.followOffset.z);
        EXPECT_NEAR(rig.trackedObjectOffset.y, expected.trackedObjectOffset.y, 1e-4f);
        EXPECT_NEAR(rig.deadZoneWidth, expected.deadZoneWidth, 1e-4f);
        EXPECT_NEAR(rig.deadZoneHeight, expected.deadZoneHeight, 1e-4f);
    }
    // Each ramp stops at the first step that reaches its limit; float steps may pass it by one.
    void ExpectPlayFraming() const {
        const RigSettings rig = Rig();
        EXPECT_FLOAT_EQ(rig.fieldOfView, 70.0f);
        ExpectReached(rig.followOffset.y, 1.95f, 0.025f);
        EXPECT_FLOAT_EQ(rig.followOffset.z, -1.7f);
        ExpectReached(rig.trackedObjectOffset.y, 0.15f, 0.01f);
        ExpectReached(rig.deadZoneWidth, 0.25f, 0.01f);
        // Width and height climb by the same steps from the same start, so even their rounding
        // must agree.
        EXPECT_EQ(rig.deadZoneHeight, rig.deadZoneWidth);
    }
    // Accepts the limit itself and up to one step beyond it. For limit 0.25 and step 0.01 that is
    // 0.25 up to just under 0.2601.
    static void ExpectReached(float value, float limit, float step) {
        EXPECT_GE(value, limit);
        EXPECT_LT(value, limit + step + 1e-4f);
    }
    // Runs the zoom-out to its end; returns, per ramp, the last frame that moved it.
    std::vector<int> ZoomOutFrames() {
        // The result is ordered as tracked-object offset, dead-zone width, field of view, follow
        // offset. An entry of 0 means that ramp never moved, since frames count from 1. The cap of
        // 100 frames ends the loop if checkZoomCam never clears.
        manager->CamZoomOut();
        std::vector<int> lastMove(4, 0);
        RigSettings before = Rig();
        for (int frame = 1; frame <= 100 && manager->checkZoomCam; ++frame) {
            Frame();
            const RigSettings now = Rig();
            if (now.trackedObjectOffset.y != before.trackedObjectOffset.y) lastMove[0] = frame;
            if (now.deadZoneWidth != before.deadZoneWidth) lastMove[1] = frame;
            if (now.fieldOfView != before.fieldOfView) lastMove[2] = frame;
            if (now.followOffset.y != before.followOffset.y) lastMove[3] = frame;
            before = now;
        }
        return lastMove;
    }

    static constexpr RigSettings kCloseUp{30.0f, {0.0f, 0.7f, -1.7f}, {}, 0.05f, 0.05f};
};

}  // namespace

TEST_F(CameraZoom, TheMenuStartsInTheCloseUp) {
    Create();
    ExpectRig(kCloseUp);
    EXPECT_FALSE(manager->checkZoomCam);
}

TEST_F(CameraZoom, TheZoomOutRampsEndAfterAbout15And20And20And50Frames) {
    Create();
    const std::vector<int> frames = ZoomOutFrames();
    EXPECT_NEAR(frames[0], 15, 1) << "tracked-object offset";
    EXPECT_NEAR(frames[1], 20, 1) << "dead zone";
    EXPECT_EQ(frames[2], 20) << "field of view";
    EXPECT_NEAR(frames[3], 50, 1) << "follow offset";
    EXPECT_FALSE(manager->checkZoomCam);
    ExpectPlayFraming();
}

TEST_F(CameraZoom, ASecondZoomOutChangesNothingMore) {
    Create();
    ZoomOutFrames();
    const RigSettings played = Rig();
    // Kept apart from the rig snapshot to show that the manager's ramp value stands still too, not
    // just the camera it drives.
    const float follow = manager->m_FollowOffset;

    EXPECT_EQ(ZoomOutFrames(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(manager->checkZoomCam);
    EXPECT_EQ(manager->m_FollowOffset, follow);
    ExpectRig(played);
}

TEST_F(CameraZoom, TheDeadZoneNarrowsAtTheEndAndWidensOnContinueWithoutTouchingTheRamps) {
    Create();
    ZoomOutFrames();
    // May lie slightly above 0.25, so later checks compare with this saved value and not with the
    // limit.
    const float rampWidth = manager->m_DeadZoneWidth;
    manager->GameStart();

    manager->GameOver();
    EXPECT_FLOAT_EQ(manager->cameraAim->deadZoneWidth, 0.05f);
    EXPECT_FLOAT_EQ(manager->cameraAim->deadZoneHeight, 0.05f);
    EXPECT_EQ(manager->m_DeadZoneWidth, rampWidth);

    manager->GameContinue();
    EXPECT_FLOAT_EQ(manager->cameraAim->deadZoneWidth, 0.25f);
    // Moves the dead zone off 0.25 first; otherwise the check after delayDeadZone() would pass
    // even if that call did nothing.
    manager->SetDeadZonePlayer(0.4f);
    manager->delayDeadZone();
    EXPECT_FLOAT_EQ(manager->cameraAim->deadZoneHeight, 0.25f);
    EXPECT_EQ(manager->m_DeadZoneWidth, rampWidth);
    EXPECT_EQ(manager->m_DeadZoneHeight, rampWidth);
}

TEST_F(CameraZoom, ARigWithoutItsAimStageIsLoggedAndNeverStartsAZoom) {
    Create();
    engine::Destroy(manager->cameraAim.get());
    Frame();
    // Capture starts after the frame that follows the destroy, so the message has to come from the
    // zoom request or the frame after it.
    engine::Log::Capture log;

    manager->CamZoomOut();
    Frame();

    EXPECT_TRUE(log.Contains("camera rig lacks"));
    EXPECT_FALSE(manager->checkZoomCam);
    manager->SetDeadZonePlayer(0.05f);  // nothing to set, nothing breaks
}

TEST(CameraFollow, KeepsItsStartOffsetAndLooksAtTheTargetWhenAsked) {
    engine::World world;
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({1.0f, 0.0f, 1.0f});
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetPosition({1.0f, 2.0f, -3.0f});
    auto* follow = camera->AddComponent<CameraFollow>();
    follow->target = target->transform();
    follow->LookAtPlayer = true;
    // This frame lets the component record its offset, (1,2,-3) - (1,0,1) = (0,2,-4), before the
    // target moves. The new target (4,1,6) plus that offset gives the expected (4,3,2).
    world.Frame(0.02f);

    target->transform()->SetPosition({4.0f, 1.0f, 6.0f});
    world.Frame(0.02f);

    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{4.0f, 3.0f, 2.0f}));
    const engine::Vector3 toTarget = (target->transform()->position() - camera->transform()->position()).normalized();
    // The dot product of two unit vectors is 1 when they point the same way, so this checks the
    // view direction without comparing rotations.
    EXPECT_NEAR(engine::Vector3::Dot(camera->transform()->forward(), toTarget), 1.0f, 1e-5f);
}

TEST(CameraFollow, WithoutATargetStaysWhereItIs) {
    engine::World world;
    // Opened before the component exists, so the message is caught whether it comes on creation or
    // in the first frame.
    engine::Log::Capture log;
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    camera->AddComponent<CameraFollow>();
    world.Frame(0.02f);
    EXPECT_TRUE(log.Contains("no target"));
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

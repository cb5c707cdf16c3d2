#include "AnimatorTestKit.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using namespace animtest;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// model ─ Body ─ Hips ─ Spine
//       │      └ Arm ─ Hand        (the first "Hand" depth-first)
//       │      └ Hand
//       └ Root                     (moved by the clip: root motion)
struct Rig {
    GameObject* model;
    Transform *hips, *spine, *armHand, *bodyHand, *root;
};

Rig MakeRig() {
    Rig rig{};
    rig.model = GameObject::Create("model");
    Transform* body = GameObject::Create("Body", rig.model->transform())->transform();
    rig.hips = GameObject::Create("Hips", body)->transform();
    rig.spine = GameObject::Create("Spine", rig.hips)->transform();
    Transform* arm = GameObject::Create("Arm", body)->transform();
    rig.armHand = GameObject::Create("Hand", arm)->transform();
    rig.bodyHand = GameObject::Create("Hand", body)->transform();
    rig.root = GameObject::Create("Root", rig.model->transform())->transform();
    return rig;
}

ClipPtr RunClip() {
    return AnimationClipBuilder("Run", 1.0f)
        .Position("Hips", 1.0f, {0, 1, 0})  // out of order on purpose
        .Position("Hips", 0.0f, {0, 0, 0})
        .Euler("Hips", 0.0f, {0, 0, 0})
        .Euler("Hips", 1.0f, {0, 90, 0})
        .Euler("Hand", 0.0f, {0, 0, 0})
        .Euler("Hand", 1.0f, {90, 0, 0})
        .Position("Root", 0.0f, {0, 0, 0})
        .Position("Root", 1.0f, {0, 0, 2})
        .Build();
}

ControllerPtr Playing(ClipPtr clip, bool loop) {
    AnimatorControllerBuilder b("pose");
    b.State("S", std::move(clip)).Loop(loop);
    return b.Build();
}

}  // namespace

TEST(AnimatorPose, HalfTimeLerpsPositionSlerpsRotationAndLeavesUnkeyedChannels) {
    World world;
    Rig rig = MakeRig();
    rig.spine->SetLocalScale({2, 2, 2});
    rig.model->AddComponent<Animator>(Playing(RunClip(), false));
    rig.model->transform()->SetPosition({10, 0, 0});

    Frames(world, 2);  // t = 0.25: slerp turns at an even rate, a normalised lerp would lag (21.6°)
    EXPECT_NEAR(Quaternion::Angle(rig.hips->localRotation(), Quaternion::Euler(0, 22.5f, 0)), 0, 0.05);
    Frames(world, 2);  // t = 0.5
    ExpectNear(rig.hips->localPosition(), {0, 0.5f, 0}, "hips position");
    EXPECT_NEAR(Quaternion::Angle(rig.hips->localRotation(), Quaternion::Euler(0, 45, 0)), 0, 0.01);
    EXPECT_NEAR(Quaternion::Angle(rig.armHand->localRotation(), Quaternion::Euler(45, 0, 0)), 0, 0.01);
    EXPECT_EQ(rig.bodyHand->localRotation(), Quaternion::identity()) << "only the first Hand depth-first is bound";
    ExpectNear(rig.hips->localScale(), {1, 1, 1}, "hips scale, not keyed");
    ExpectNear(rig.spine->localScale(), {2, 2, 2}, "spine, not in the clip");
    // The root-motion bone is a plain Transform: game code reads where the clip put it.
    ExpectNear(rig.root->position(), {10, 0, 1}, "root world position");

    Frames(world, 8);  // a one-shot past its end holds the last key
    ExpectNear(rig.hips->localPosition(), {0, 1, 0}, "held at the end");
}

TEST(AnimatorPose, LoopWrapsAndAFrozenAnimatorHoldsThePlayedPose) {
    World world;
    Rig looping = MakeRig();
    looping.model->AddComponent<Animator>(Playing(RunClip(), true));
    Frames(world, 10);  // t = 1.25
    ExpectNear(looping.hips->localPosition(), {0, 0.25f, 0}, "second loop");

    Rig ghost = MakeRig();
    auto* animator = ghost.model->AddComponent<Animator>(Playing(RunClip(), true));
    animator->Play("S", 0, 2.75f);
    animator->SetSpeed(0);
    Frames(world, 3);
    ExpectNear(ghost.hips->localPosition(), {0, 0.75f, 0}, "frozen copy");
}

TEST(AnimatorPose, AFrozenPoseIsWrittenAgainOnlyAfterSomethingElseSetItsBones) {
    World world;
    Rig ghost = MakeRig();
    auto* animator = ghost.model->AddComponent<Animator>(Playing(RunClip(), true));
    animator->Play("S", 0, 2.75f);
    animator->SetSpeed(0);
    Frames(world, 1);
    const std::uint64_t posed = ghost.hips->localStamp();
    ghost.model->transform()->SetPosition({3, 0, 0});  // carrying the copy around is no reason to repose
    Frames(world, 3);
    EXPECT_EQ(ghost.hips->localStamp(), posed) << "nothing rewritten";

    ghost.hips->SetLocalPosition({5, 5, 5});
    ghost.armHand->SetLocalRotation(Quaternion::identity());
    Frames(world, 1);
    ExpectNear(ghost.hips->localPosition(), {0, 0.75f, 0}, "hips back in the frozen pose");
    EXPECT_NEAR(Quaternion::Angle(ghost.armHand->localRotation(), Quaternion::Euler(67.5f, 0, 0)), 0, 0.01);

    animator->Play("S", 0, 0.25f);
    Frames(world, 1);
    ExpectNear(ghost.hips->localPosition(), {0, 0.25f, 0}, "a new time is a new pose");
    animator->SetEnabled(false);
    ghost.hips->SetLocalPosition({5, 5, 5});
    animator->SetEnabled(true);  // restarts at the default state's start
    Frames(world, 1);
    ExpectNear(ghost.hips->localPosition(), {0, 0, 0}, "restarted");
}

TEST(AnimatorPose, MissingBoneLogsOnceAndTheRestIsPosed) {
    World world;
    Log::Capture log;
    Rig rig = MakeRig();
    ClipPtr clip = AnimationClipBuilder("Wag", 1.0f)
                       .Euler("Tail", 0, {0, 0, 0})
                       .Euler("Tail", 1, {0, 0, 90})
                       .Position("Hips", 0, {0, 0, 0})
                       .Position("Hips", 1, {0, 1, 0})
                       .Build();
    rig.model->AddComponent<Animator>(Playing(clip, true));
    Frames(world, 12);
    ExpectNear(rig.hips->localPosition(), {0, 0.5f, 0}, "hips");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no bone 'Tail'"));
}

TEST(AnimatorPose, RebindFindsBonesAddedLater) {
    World world;
    GameObject* model = GameObject::Create("model");
    auto* animator = model->AddComponent<Animator>(Playing(RunClip(), true));
    Log::Capture log;
    Frames(world, 1);
    Transform* hips = GameObject::Create("Hips", model->transform())->transform();
    Frames(world, 1);
    ExpectNear(hips->localPosition(), {0, 0, 0}, "bound before it existed");
    animator->Rebind();
    Frames(world, 2);  // t = 0.5
    ExpectNear(hips->localPosition(), {0, 0.5f, 0}, "after Rebind");
}

// A sample that starts its key search from where the last one fell gives the fresh search's
// value bit for bit, whichever way the playhead jumps; constant channels are found as built.
TEST(AnimatorPose, CursorSamplesMatchFreshSearchesAndConstantChannelsAreFound) {
    ClipPtr clip = AnimationClipBuilder("Mixed", 1.0f)
                       .Euler("Hips", 0.0f, {0, 0, 0})
                       .Euler("Hips", 0.3f, {0, 120, 0})
                       .Euler("Hips", 0.3f, {0, 130, 0})  // two keys at one time
                       .Euler("Hips", 1.0f, {10, 240, 0})
                       .Position("Hips", 0.0f, {0, 1, 0})
                       .Position("Hips", 0.5f, {0, 1, 0})
                       .Scale("Hips", 0.0f, {-0.0f, 1, 1})  // counted as changing: a blend would turn -0 into +0
                       .Euler("Spine", 0.0f, {0, 0, 0})
                       .Euler("Spine", 1.0f, {0, 0, 0})
                       .Build();
    const BoneTrack& hips = clip->tracks()[0];
    EXPECT_FALSE(hips.constantRotation);
    EXPECT_TRUE(hips.constantPosition);
    EXPECT_FALSE(hips.constantScale);
    EXPECT_TRUE(clip->tracks()[1].constantRotation);

    TrackCursor cursor;
    for (float seconds : {0.0f, 0.1f, 0.29f, 0.3f, 0.31f, 0.9f, 1.0f, 1.5f, 0.2f, -1.0f, 0.3f, 0.99f, 0.0f}) {
        SCOPED_TRACE(seconds);
        const Quaternion viaCursor = hips.RotationAt(seconds, cursor);
        const Quaternion fresh = hips.RotationAt(seconds);
        EXPECT_EQ(std::memcmp(&viaCursor, &fresh, sizeof(Quaternion)), 0);
        const Vector3 position = hips.PositionAt(seconds, cursor);
        EXPECT_EQ(position, hips.PositionAt(seconds));
    }
}

// A playing animator leaves a constant channel alone only while its bone holds what it wrote:
// a bone that game code turned is turned back on the next frame.
TEST(AnimatorPose, ConstantChannelsAreWrittenAgainOnceSomethingElseSetTheBone) {
    World world;
    Rig rig = MakeRig();
    ClipPtr clip = AnimationClipBuilder("Hold", 1.0f)
                       .Euler("Spine", 0.0f, {0, 30, 0})
                       .Euler("Spine", 1.0f, {0, 30, 0})
                       .Position("Hips", 0.0f, {0, 0, 0})
                       .Position("Hips", 1.0f, {0, 1, 0})
                       .Build();
    rig.model->AddComponent<Animator>(Playing(clip, true));
    Frames(world, 2);
    const Quaternion held = rig.spine->localRotation();
    EXPECT_NEAR(Quaternion::Angle(held, Quaternion::Euler(0, 30, 0)), 0, 0.01);
    const std::uint64_t stamp = rig.spine->localStamp();
    Frames(world, 2);
    EXPECT_EQ(rig.spine->localStamp(), stamp) << "a constant channel is not rewritten";

    rig.spine->SetLocalRotation(Quaternion::identity());
    Frames(world, 1);
    EXPECT_EQ(rig.spine->localRotation(), held);
    rig.hips->SetLocalScale({3, 3, 3});  // a channel the clip does not key stays the game's
    Frames(world, 1);
    ExpectNear(rig.hips->localScale(), {3, 3, 3}, "unkeyed scale");
}

// Between two equal rotation keys a playing animator leaves the bone alone while it holds what
// it wrote, writes it again once game code turned it, and turns it on past the span.
TEST(AnimatorPose, ABoneBetweenEqualRotationKeysIsWrittenAgainOnceSomethingElseSetIt) {
    World world;
    Rig rig = MakeRig();
    ClipPtr clip = AnimationClipBuilder("Pause", 1.0f)
                       .Euler("Spine", 0.0f, {0, 30, 0})
                       .Euler("Spine", 0.5f, {0, 30, 0})
                       .Euler("Spine", 1.0f, {0, 90, 0})
                       .Build();
    EXPECT_TRUE(clip->tracks()[0].FixedRotationBetween(1));
    EXPECT_FALSE(clip->tracks()[0].FixedRotationBetween(2));
    rig.model->AddComponent<Animator>(Playing(clip, false));
    Frames(world, 2);  // t = 0.25
    const Quaternion held = rig.spine->localRotation();
    EXPECT_NEAR(Quaternion::Angle(held, Quaternion::Euler(0, 30, 0)), 0, 0.01);

    rig.spine->SetLocalRotation(Quaternion::identity());
    Frames(world, 1);  // t = 0.375: still between the equal keys
    EXPECT_EQ(rig.spine->localRotation(), held);
    Frames(world, 3);  // t = 0.75
    EXPECT_NEAR(Quaternion::Angle(rig.spine->localRotation(), Quaternion::Euler(0, 60, 0)), 0, 0.01);
}

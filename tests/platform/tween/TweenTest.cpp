/*
 * Runs tweens in a World by fixed 0.02 s frames and checks the target's state, the callbacks and
 * the count of running tweens. Each world test starts a tween on an object it has just made, then
 * steps time with Frames, so expected values follow from whole frame counts. The easing test needs
 * no world and calls EaseValue directly.
 */
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr float kFrame = 0.02f;
void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
}
}  // namespace

TEST(Tween, EaseCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    for (const Case& c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::OutSine, 0.5f, 0.70710678f},
                          Case{Ease::InSine, 0.5f, 0.29289322f}, Case{Ease::InQuad, 0.5f, 0.25f},
                          Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutCubic, 0.5f, 0.5f}}) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
    }
    // Walks the enum by number, so it covers the curves valued from 0 to OutElastic. Whatever
    // their shape between, they must start at 0 and end at 1.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
}

TEST(Tween, MovesFromCurrentValueAfterDelayAndCompletesOnce) {
    World world;
    Transform* t = GameObject::Create("a")->transform();
    int completions = 0;
    Tweens::MoveLocal(t, {1, 0, 0}, 0.1f).SetDelay(0.04f).OnComplete([&] { ++completions; });
    Frames(world, 1);
    t->SetLocalPosition({-1, 0, 0});  // moved during the delay: the tween starts from here
    Frames(world, 1);
    // The frame before used up the 0.04 s delay. These three are 0.06 s of the 0.1 s move, 60% of
    // the way from -1 to 1: x = 0.2.
    Frames(world, 3);
    EXPECT_NEAR(t->localPosition().x, -1 + 2 * 0.6f, 1e-3);
    Frames(world, 2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    Frames(world, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.tweens().runningCount(), 0u);
}

TEST(Tween, RotationTurnsNumericallyThroughFullCircles) {
    World world;
    Transform* t = GameObject::Create("wheel")->transform();
    // -1710 degrees is five full turns below 90, so the finished angle reads back as 90.
    Tweens::RotateLocal(t, {0, 0, -1800 + 90}, 0.1f);
    Frames(world, 5);
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-2);
}

TEST(Tween, CancelByIdAndFinishedIdIsNoOp) {
    World world;
    Transform* t = GameObject::Create("a")->transform();
    int first = Tweens::ScaleLocal(t, {2, 2, 2}, 0.04f);
    Frames(world, 3);
    EXPECT_FALSE(Tweens::IsTweening(first));
    bool completed = false;
    int second = Tweens::MoveLocal(t, {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Tweens::Cancel(first);  // finished: must not touch the running one
    EXPECT_TRUE(Tweens::IsTweening(second));
    Frames(world, 2);
    Tweens::Cancel(second);
    float x = t->localPosition().x;
    // 1.2 s is longer than the whole move: a tween that survived the cancel would reach 5 and
    // complete.
    Frames(world, 60);
    EXPECT_FLOAT_EQ(t->localPosition().x, x);
    EXPECT_FALSE(completed);
    EXPECT_NE(first, second);
}

TEST(Tween, GoneTargetStopsSilently) {
    World world;
    GameObject* go = GameObject::Create("a");
    bool completed = false;
    float last = -1;
    Tweens::Value(go, 0.0f, 1.0f, 0.1f, [&](float v) { last = v; }).OnComplete([&] { completed = true; });
    Frames(world, 1);
    Destroy(go);
    Frames(world, 10);
    EXPECT_FALSE(completed);
    EXPECT_LT(last, 0.5f);
    EXPECT_EQ(world.tweens().runningCount(), 0u);
}

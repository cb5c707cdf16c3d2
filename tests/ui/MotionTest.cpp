// The UI motion components: pop-in, pulse, the shared move/scale tween slot, the 3-2-1, the gem
// row and the self-hiding message.
#include "map/SCR_Pool.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "run/RunServices.h"
#include "ui/motion/DiamondUI.h"
#include "ui/motion/SmallMotions.h"
#include "ui/motion/UIAnimations.h"
#include "ui/motion/UiCountDown.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// Tests build elements in a bare World and advance it by hand, so no time passes between two
// RunFor calls. Members are destroyed in reverse order, which means world goes before the
// services; keep services declared first.
class MotionTest : public ::testing::Test {
protected:
    // Runs whole frames until the asked time is covered: 0.3 s is 15 frames, and 0.75 s rounds up
    // to 38. The small margin keeps accumulated float error in t from adding a frame when the time
    // is an exact multiple.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Frame(kFrame);
    }
    // Gives the pop-in two known phases of 0.2 s each, which the sample times of the pop-in test
    // depend on.
    UIAnimations* Element() {
        auto* element = GameObject::Create("Element")->AddComponent<UIAnimations>();
        element->scaleUpBigDur = 0.2f;
        element->scaleDownToDesiredScaleDur = 0.2f;
        return element;
    }
    RunServices services;
    World world;
};

}  // namespace

TEST_F(MotionTest, APopInOvershootsThenSettlesAndDoesNothingOnAnInactiveElement) {
    UIAnimations* element = Element();
    element->transform()->SetLocalScale(Vector3::zero());
    element->scalingToShow();
    // Nine frames stop just short of the 0.2 s peak, where the scale is above its final 1; the
    // next wait ends at 0.48 s, past both phases.
    RunFor(0.18f);
    EXPECT_GT(element->transform()->localScale().x, 1.1f);
    RunFor(0.3f);
    EXPECT_NEAR(element->transform()->localScale().x, 1.0f, 0.01f);

    UIAnimations* hidden = Element();
    hidden->gameObject()->SetActive(false);
    hidden->transform()->SetLocalScale(Vector3::zero());
    hidden->scalingToShow();
    RunFor(0.5f);
    EXPECT_EQ(hidden->transform()->localScale(), Vector3::zero());
}

TEST_F(MotionTest, DeactivatingAPulseStopsItAtTheRestingScale) {
    UIAnimations* element = Element();
    element->ScaleUpRepeat();
    RunFor(0.1f);
    EXPECT_GT(element->transform()->localScale().x, 1.0f);
    // No frame runs between this and the check, so the resting scale has to be restored during
    // deactivation itself, not by a later update.
    element->gameObject()->SetActive(false);
    EXPECT_EQ(element->transform()->localScale(), Vector3::one());
    element->gameObject()->SetActive(true);
    RunFor(1.0f);
    EXPECT_EQ(element->transform()->localScale(), Vector3::one()) << "the pulse does not come back by itself";
}

TEST_F(MotionTest, MovingAndScalingShareOneTweenSlot) {
    UIAnimations* element = Element();
    element->MoveUpdateToPos({100, 0, 0}, 1.0f, nullptr);
    RunFor(0.2f);
    element->ScaleUpdate({2, 2, 2}, 0.2f);
    // Read before another frame runs, so it is the position at the moment of the switch. The move
    // had 0.8 s left, and the 1 s that follows would carry it to 100 if it still ran.
    const float stoppedAt = element->transform()->localPosition().x;
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(element->transform()->localPosition().x, stoppedAt) << "the scale cancelled the move";
    EXPECT_EQ(element->transform()->localScale(), (Vector3{2, 2, 2}));

    bool arrived = false;
    element->ScaleUpdate({3, 3, 3}, 1.0f);
    // The same check the other way round: the move takes the slot from a 1 s scale, and 1.2 s
    // would be enough for that scale to reach 3.
    element->MoveUpdateToPos({0, 0, 0}, 0.2f, [&] { arrived = true; });
    RunFor(1.2f);
    EXPECT_TRUE(arrived);
    EXPECT_LT(element->transform()->localScale().x, 3.0f) << "the move cancelled the scale";
}

TEST_F(MotionTest, TheGemRowLightsOneSlotPerCallAndKeepsTheLastOne) {
    auto* row = GameObject::Create("Row")->AddComponent<DiamondUI>();
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
        slot->SetActive(false);
        row->OnDiamond.emplace_back(slot);
    }
    // Five calls on three slots: count stops at 2, the last index, instead of running past the
    // end.
    for (int call = 0; call < 5; ++call) row->showDiamondUi();
    for (const auto& slot : row->OnDiamond) EXPECT_TRUE(slot->activeSelf());
    EXPECT_EQ(row->count, 2);
    row->OnDiamond[2]->SetActive(false);
    row->showDiamondUi();
    EXPECT_TRUE(row->OnDiamond[2]->activeSelf()) << "a call past the end shows the last slot again";
}

// The start screen's countdown as built: a ring, a disc behind the digit, the digit's text and outline.
struct CountDownRig {
    GameObject* countDown = GameObject::Create("CountDown");
    Image* image = nullptr;
    GameObject* digit = nullptr;
    Text* text = nullptr;
    Outline* outline = nullptr;

    CountDownRig() {
        // The root stays inactive while it is built, so timeCountDown is already set when a test
        // turns the countdown on.
        countDown->SetActive(false);
        GameObject::Create("Ring", countDown->transform());
        image = GameObject::Create("Disc", countDown->transform())->AddComponent<Image>();
        digit = GameObject::Create("Digit", countDown->transform());
        text = digit->AddComponent<Text>();
        outline = digit->AddComponent<Outline>();
        countDown->AddComponent<UiCountDown>()->timeCountDown = digit->transform();
    }
};

TEST_F(MotionTest, TheCountdownShowsThreeTwoOneAndHidesAfterThreeSeconds) {
    const CountDownRig rig;
    // Binds by position to the rig's five fields, so a field added, removed or reordered there has
    // to be matched here and in the next test.
    auto [countDown, image, digit, text, outline] = rig;

    countDown->SetActive(true);
    world.Frame(kFrame);
    EXPECT_EQ(text->text, "3");
    EXPECT_NEAR(digit->transform()->localScale().x, 2.0f, 0.2f);
    // Each digit lasts a second. The samples fall at about 0.92 s (3 fading), 1.12 s (2), 2.12 s
    // (1), 2.92 s (still shown) and 3.12 s (hidden).
    RunFor(0.9f);
    EXPECT_LT(image->color.a, 1.0f) << "fading";
    RunFor(0.2f);
    EXPECT_EQ(text->text, "2");
    EXPECT_EQ(image->color, Color::white()) << "reset for the next digit";
    RunFor(1.0f);
    EXPECT_EQ(text->text, "1");
    RunFor(0.8f);
    EXPECT_TRUE(countDown->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(countDown->activeSelf());
}

TEST_F(MotionTest, EveryDigitOfTheCountdownLandsFromBigInFullColour) {
    const CountDownRig rig;
    auto [countDown, image, digit, text, outline] = rig;
    const Color outlineRest{0, 0, 0, 128 / 255.0f};

    countDown->SetActive(true);
    for (const std::string shown : {"3", "2", "1"}) {
        SCOPED_TRACE("digit " + shown);
        // Allows up to five frames for the change of digit, since the steps below cover only 0.92
        // s of a one-second digit and the remainder has to be run off here.
        for (int i = 0; i < 5 && text->text != shown; ++i) world.Frame(kFrame);
        ASSERT_EQ(text->text, shown);
        world.Frame(kFrame);
        EXPECT_GT(digit->transform()->localScale().x, 1.7f) << "it starts big";
        EXPECT_EQ(text->color, Color::white());
        EXPECT_EQ(image->color, Color::white());
        EXPECT_EQ(outline->effectColor, outlineRest);
        RunFor(0.3f);
        EXPECT_NEAR(digit->transform()->localScale().x, 1.0f, 1e-3f) << "it lands";
        RunFor(0.6f);
        EXPECT_LT(text->color.a, 0.9f) << "it fades";
        EXPECT_LT(image->color.a, 0.6f);
    }
}

TEST_F(MotionTest, TwoMessagesInQuickSuccessionUseTwoPooledInstancesThatEachHideAfterTheirTime) {
    GameObject* templ = GameObject::CreateTemplate("Message");
    auto* message = templ->AddComponent<CanvasMessage>();
    message->txtText = templ->AddComponent<Text>();

    GameObject* first = SCR_Pool::GetFreeObject(templ);
    first->GetComponent<CanvasMessage>()->ShowText("+ 310");
    RunFor(0.5f);
    GameObject* second = SCR_Pool::GetFreeObject(templ);
    second->GetComponent<CanvasMessage>()->ShowText("Please check your network connection!");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetComponent<Text>()->text, "+ 310");
    // Now the first message is about 1.26 s old and the second about 0.76 s, so only the first may
    // have hidden; the next 0.5 s brings the second to the same age.
    RunFor(0.75f);
    EXPECT_FALSE(first->activeSelf()) << "1.2 s after it was shown";
    EXPECT_TRUE(second->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(SCR_Pool::GetFreeObject(templ), first) << "a hidden message is free again";
}

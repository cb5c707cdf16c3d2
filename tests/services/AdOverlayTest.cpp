// The ad overlay over the game: up while an ad plays, its close button ends a video without a
// reward, and nothing under it takes a press.
#include "platform/ads/AdOverlay.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include "AdScene.h"

#include <algorithm>

using namespace ads_test;

namespace {

class AdOverlayScene : public ControlAdsScene {
protected:
    engine::AdOverlay& Overlay() {
        engine::GameObject* object = world.Find("AdOverlay");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<engine::AdOverlay>();
    }

    // Press and release fall in separate frames, so the UI gets to handle the press before the
    // release arrives. The point is in window coordinates, which TapOn works out from an element's
    // rectangle.
    void Tap(engine::Vector2 windowPoint) {
        engine::Input::PointerDown(windowPoint);
        Step(1);
        engine::Input::PointerUp(windowPoint);
        Step(1);
    }
    void TapOn(const engine::GameObject& element) {
        Tap(engine::UiSystem::For(world).WindowPointOf(*element.GetComponent<engine::RectTransform>()));
    }

    // A full-screen button of the game scene, under the overlay, counting its clicks.
    void AddScreenButton() {
        auto* canvas = engine::GameObject::Create("GameCanvas")->AddComponent<engine::Canvas>();
        engine::GameObject* area = engine::CreateUiObject("Everything", canvas->transform());
        area->GetComponent<engine::RectTransform>()->Stretch();
        area->AddComponent<engine::Image>();
        area->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameClicks; });
        Step(1);
    }

    int gameClicks = 0;
};

}  // namespace

TEST_F(AdOverlayScene, IsUpExactlyWhileAnAdPlaysAndCountsTheVideoDown) {
    engine::AdOverlay& overlay = Overlay();
    EXPECT_FALSE(engine::AdOverlay::Up());
    Request("a");
    // A request does not start the video by itself; the SDK does so in a later update, hence the
    // steps before the overlay is inspected.
    Step(2);
    ASSERT_TRUE(engine::AdOverlay::Up());
    EXPECT_EQ(overlay.title->text, "Rewarded video");
    // At most two frames of the five seconds have gone by, so the label still shows the full
    // count.
    EXPECT_EQ(overlay.secondsLeft->text, "Reward in 5 s");
    const float early = overlay.progress->fillAmount;
    Step(5);
    EXPECT_GT(overlay.progress->fillAmount, early);
    StepFor(kVideoSeconds);
    EXPECT_FALSE(engine::AdOverlay::Up());
    EXPECT_EQ(journal.back(), "videoads_click");

    // An interstitial has to be loaded, and the load delivered by a step, before it can be shown.
    // The same overlay then serves it under another title.
    ads.LoadInterstitial();
    Step(1);
    ads.ShowInterstitial();
    Step(1);
    EXPECT_TRUE(engine::AdOverlay::Up());
    EXPECT_EQ(overlay.title->text, "Advertisement");
}

TEST_F(AdOverlayScene, TheCloseButtonEndsAVideoEarlyAndGrantsNothing) {
    Request("a");
    Step(2);
    TapOn(*Overlay().closeButton);
    EXPECT_FALSE(engine::AdOverlay::Up());
    // Runs on for the video's whole length, so a reward that was merely delayed by the close would
    // still reach the journal.
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show"}));
    // The player may ask again, and a video played to the end then pays once.
    Request("b");
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal.back(), "videoads_click");
    // The last entry alone would not reveal a double grant, so the completions of this request are
    // counted by its label.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.comple"), 1);
}

TEST_F(AdOverlayScene, NothingUnderTheOverlayTakesAPress) {
    AddScreenButton();
    Request("a");
    Step(2);
    Tap({100, 900});
    Tap({300, 300});
    EXPECT_EQ(gameClicks, 0);
    StepFor(kVideoSeconds);
    // The same point was blocked a moment ago. The click counting now shows that the button does
    // cover it, so the zero above came from the overlay and not from a miss.
    Tap({300, 300});
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdOverlayScene, ATapOnAnInterstitialIsItsClick) {
    ads.LoadInterstitial();
    Step(1);
    ads.ShowInterstitial();
    Step(2);
    TapOn(*world.Find("AdScreen"));
    StepFor(kVideoSeconds);
    // The tap is reported once and does not end the ad: the finish still follows when its time is
    // up.
    EXPECT_EQ(journal, (Journal{"fullads_show_ready", "fullads_show", "fullads_click", "fullads_finish"}));
}

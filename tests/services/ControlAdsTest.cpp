/*
 * Drives the ad facade through requests, early closes, reloads, pauses and destroyed screens, and
 * checks the journal of analytics events and callback calls. A request stores its callbacks in
 * ControlAds; the SDK delivers its events during Step, and the facade answers them by running the
 * stored callback and recording an event. The fixture chosen decides whether ads are granted,
 * unavailable or failing. Comparing a whole journal checks the order and also shows repeated or
 * unexpected entries.
 */
#include "services/ControlAds.h"

#include "AdScene.h"

using namespace ads_test;

TEST_F(ControlAdsScene, StartUpInitialisesTheSdkWithTheConfiguredKeyWithoutLoggingIt) {
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_TRUE(log.Contains("advertiser id"));
    EXPECT_TRUE(log.Contains("SDK version"));
    // Looks for the leading part of the key the fixture configures, so a line showing the key with
    // its end cut off is caught too.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret-app-key"), std::string::npos) << line;
}

TEST_F(ControlAdsScene, AVideoPlayedToTheEndRunsTheCompletionBeforeVideoadsClick) {
    Request("a");
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_finish", "a.comple", "videoads_click"}));
    // The callbacks stay stored after use.
    EXPECT_TRUE(ControlAds::instance->comple);
}

TEST_F(ControlAdsScene, AVideoClosedEarlyGrantsNothing) {
    Request("a");
    // Gives the video time to start, so that CloseEarly acts on an ad that is playing.
    Step(3);
    ads.CloseEarly();
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show"}));
}

TEST_F(ControlAdsScene, ASecondRequestDuringTheVideoReplacesTheCallbacksAndTheRewardGoesToItOnce) {
    Request("first");
    Step(3);
    Request("second");  // a second tap while the first video plays: none available now
    StepFor(kVideoSeconds);
    // The second request gets "notready" because the video is in use, yet its callbacks have
    // already replaced the first pair. The reward therefore goes to "second", and "first.comple"
    // must not appear.
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_show_notready", "videoads_finish",
                                "second.comple", "videoads_click"}));
    EXPECT_TRUE(log.Contains("Please check your network connection!"));
}

TEST_F(ControlAdsScene, TwoRequestsInOneFrameShowOneVideoAndGrantOnce) {
    Request("first");
    Request("second");
    StepFor(kVideoSeconds);
    // The first request claims the video before anything plays, so "notready" comes ahead of
    // "videoads_show" here, while in the test above it comes after.
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show_notready", "videoads_show", "videoads_finish",
                                "second.comple", "videoads_click"}));
}

TEST_F(ControlAdsScene, ARewardArrivingAfterTheSceneReloadedFindsNoCallbacks) {
    Request("old screen");
    Step(3);
    // The video belongs to the SDK and not to the scene, so it plays on across the reload, while
    // the stored callbacks go with the old facade.
    world.scenes().ReloadActiveScene();
    StepFor(kVideoSeconds);
    // The reloaded scene's facade reports the video once and grants nothing; the old one left the SDK.
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_finish", "videoads_click"}));
    ASSERT_TRUE(ControlAds::instance);
    EXPECT_FALSE(ControlAds::instance->comple);
}

TEST_F(ControlAdsScene, InterstitialStepsAreReportedInOrder) {
    ads.LoadInterstitial();
    Step(2);
    ads.ShowInterstitial();
    Step(2);
    ads.ClickAd();
    StepFor(kVideoSeconds);
    // "fullads_show_ready" answers the load and not the show, so it is recorded before
    // ShowInterstitial is called.
    EXPECT_EQ(journal, (Journal{"fullads_show_ready", "fullads_show", "fullads_click", "fullads_finish"}));
}

TEST_F(ControlAdsScene, PauseReachesTheSdkFromBothComponents) {
    Request("a");
    Step(3);
    world.SetApplicationPaused(true);
    // Twice the video's length: without the pause reaching the SDK the ad would be long over by
    // now.
    StepFor(kVideoSeconds * 2);
    EXPECT_TRUE(ads.Showing());  // the countdown is held
    EXPECT_TRUE(log.Contains("MyAppStart: app paused"));
    world.SetApplicationPaused(false);
    StepFor(kVideoSeconds);
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(journal.back(), "videoads_click");
}

// With MyAppStart destroyed it is left to the facade to pass the pause on, and the held countdown
// shows that its call is enough.
TEST_F(ControlAdsScene, TheFacadeAloneForwardsPauses) {
    for (engine::GameObject* object : world.RootObjects()) {
        if (object->name() == "MyAppStart") engine::Destroy(object);
    }
    Request("a");
    Step(3);
    world.SetApplicationPaused(true);
    StepFor(kVideoSeconds * 2);
    EXPECT_TRUE(ads.Showing());
}

TEST_F(ControlAdsNoFill, NoVideoAvailableCallsNeitherCallbackAndSaysSo) {
    // Sends the message to the journal instead, which places it in the same timeline as the
    // events: the player is told before "notready" is recorded.
    ControlAds::instance->showMessager = [this](std::string_view text) { journal.push_back(std::string(text)); };
    Request("a");
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"Please check your network connection!", "videoads_show_notready"}));
}

TEST_F(ControlAdsNoFill, AnInterstitialThatFailsToLoadIsReported) {
    ads.LoadInterstitial();
    Step(2);
    EXPECT_EQ(journal, (Journal{"fullads_show_notready"}));
}

TEST_F(ControlAdsFailing, AFailingVideoRunsTheFailureCallbackAfterTheLogLineAndBeforeItsEvent) {
    bool loggedFirst = false;
    ControlAds::instance->ShowVideoAds(nullptr, [&](const engine::AdError& error) {
        // Checked inside the callback, because a look at the log after the run could not tell
        // which of the two came first.
        loggedFirst = log.Contains("Load Video Error");
        journal.push_back("close(" + std::to_string(error.code) + ")");
    });
    StepFor(kVideoSeconds);
    EXPECT_TRUE(loggedFirst);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "close(3)", "videoads_show_failed"}));
    // The screen may try again; each try fails the same way and grants nothing.
    Request("again");
    Step(2);
    EXPECT_EQ(journal.back(), "videoads_show_failed");
    // The callback runs just before its event, so it is the entry second from the end.
    EXPECT_EQ(journal[journal.size() - 2], "again.close");
}

TEST_F(ControlAdsFailing, AnInterstitialThatFailsToShowIsReported) {
    ads.LoadInterstitial();
    Step(2);
    ads.ShowInterstitial();
    Step(2);
    // Loading succeeds under this fill and only showing fails, so "ready" still comes first.
    EXPECT_EQ(journal, (Journal{"fullads_show_ready", "fullads_show_failed"}));
}

namespace {

// A screen asking for videos: one handler takes the event's argument, the other none.
class VideoScreen : public engine::Cloneable<VideoScreen> {
public:
    Journal* journal = nullptr;
    void Rewarded(const engine::AdPlacement&) { journal->push_back(gameObject()->name() + ".rewarded"); }
    void Failed() { journal->push_back(gameObject()->name() + ".failed"); }
};

// AddComponent takes no arguments here, so the journal is set afterwards. It must be set before a
// video is requested, as the handlers write through the pointer unchecked.
VideoScreen* MakeScreen(const std::string& name, Journal& journal) {
    auto* screen = engine::GameObject::Create(name)->AddComponent<VideoScreen>();
    screen->journal = &journal;
    return screen;
}

// The result tells whether there was a facade to ask, not how the video ends: a video that later
// fails to show still gives true.
bool AskFor(VideoScreen& screen) { return ControlAds::ShowVideoAdsFor(screen, &VideoScreen::Rewarded, &VideoScreen::Failed); }

}  // namespace

TEST_F(ControlAdsScene, AScreensVideoReachesItsHandlerOnlyWhileItLives) {
    VideoScreen* screen = MakeScreen("kept", journal);
    ASSERT_TRUE(AskFor(*screen));
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_finish", "kept.rewarded", "videoads_click"}));

    journal.clear();
    VideoScreen* gone = MakeScreen("gone", journal);
    ASSERT_TRUE(AskFor(*gone));
    Step(3);
    // The screen goes while its video is playing. The events must stay the same as for a living
    // screen, with only the call to its handler left out.
    engine::Destroy(gone->gameObject());
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_finish", "videoads_click"}));
}

TEST_F(ControlAdsFailing, AScreensFailedVideoReachesItsFailureHandler) {
    VideoScreen* screen = MakeScreen("screen", journal);
    ASSERT_TRUE(AskFor(*screen));
    StepFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "screen.failed", "videoads_show_failed"}));
}

TEST_F(ControlAdsScene, AScreenAskingWithNoFacadeIsToldSoAndNothingIsShown) {
    engine::Destroy(ControlAds::instance->gameObject());
    // The step lets the destruction be carried out before the instance is checked.
    Step(1);
    ASSERT_FALSE(ControlAds::instance);
    VideoScreen* screen = MakeScreen("screen", journal);
    EXPECT_FALSE(AskFor(*screen));
    StepFor(kVideoSeconds);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ads.Showing());
}

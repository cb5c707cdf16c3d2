#include "services/ControlAds.h"

#include "platform/ads/AdSdk.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "scenes/ads/AdObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AdFill;
using Journal = std::vector<std::string>;

constexpr float kFrame = 0.02f;
constexpr float kVideoSeconds = 0.5f;

// Analytics event names and the callbacks' calls, in one timeline.
class JournalSink final : public engine::AnalyticsSink {
public:
    explicit JournalSink(Journal& journal) : journal_(journal) {}
    void Record(const engine::AnalyticsEvent& event) override { journal_.push_back(event.name); }

private:
    Journal& journal_;
};

// Scene 0 starts the SDK from a surviving object, scene 1 holds the facade; as in the game.
class ControlAdsScene : public ::testing::Test {
protected:
    explicit ControlAdsScene(AdFill fill = AdFill::Grant) : ads(Config(fill)) {
        engine::AdSdk::Install(&ads);
        engine::Analytics::Instance().AddSink(sink);
        world.scenes().Register(0, [] { BuildAdStart(AdAppKeys{"secret-app-key-1234", ""}); });
        world.scenes().Register(1, [] { BuildControlAds(); });
        world.scenes().LoadScene(0);
        RunFrames(2);
        world.scenes().LoadScene(1);
        RunFrames(2);
        journal.clear();
    }
    ~ControlAdsScene() override { engine::Analytics::Instance().RemoveSink(*sink); }

    static engine::AdSdkConfig Config(AdFill fill) {
        engine::AdSdkConfig config;
        config.fill = fill;
        config.rewardedVideoSeconds = kVideoSeconds;
        config.interstitialSeconds = kVideoSeconds;
        return config;
    }

    // The frame loop's order: the SDK delivers its events, then the world runs.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ads.Update(kFrame);
            world.Frame(kFrame);
        }
    }
    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds / kFrame) + 2); }

    // A request whose callbacks write `label` into the journal.
    void Request(const std::string& label) {
        ControlAds::instance->ShowVideoAds([this, label](const engine::AdPlacement&) { journal.push_back(label + ".comple"); },
                                           [this, label](const engine::AdError&) { journal.push_back(label + ".close"); });
    }

    Journal journal;
    engine::Log::Capture log;
    engine::World world;
    engine::AdSdk ads;
    std::shared_ptr<JournalSink> sink = std::make_shared<JournalSink>(journal);
};

class ControlAdsNoFill : public ControlAdsScene {
protected:
    ControlAdsNoFill() : ControlAdsScene(AdFill::None) {}
};

class ControlAdsFailing : public ControlAdsScene {
protected:
    ControlAdsFailing() : ControlAdsScene(AdFill::Fail) {}
};

}  // namespace

TEST_F(ControlAdsScene, StartUpInitialisesTheSdkWithTheConfiguredKeyWithoutLoggingIt) {
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_TRUE(log.Contains("advertiser id"));
    EXPECT_TRUE(log.Contains("SDK version"));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret-app-key"), std::string::npos) << line;
}

TEST_F(ControlAdsScene, AVideoPlayedToTheEndRunsTheCompletionBeforeVideoadsClick) {
    Request("a");
    RunFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_finish", "a.comple", "videoads_click"}));
    // The callbacks stay stored after use.
    EXPECT_TRUE(ControlAds::instance->comple);
}

TEST_F(ControlAdsScene, AVideoClosedEarlyGrantsNothing) {
    Request("a");
    RunFrames(3);
    ads.CloseEarly();
    RunFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show"}));
}

TEST_F(ControlAdsScene, ASecondRequestDuringTheVideoReplacesTheCallbacksAndTheRewardGoesToItOnce) {
    Request("first");
    RunFrames(3);
    Request("second");  // a second tap while the first video plays: none available now
    RunFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_show_notready", "videoads_finish",
                                "second.comple", "videoads_click"}));
    EXPECT_TRUE(log.Contains("Please check your network connection!"));
}

TEST_F(ControlAdsScene, TwoRequestsInOneFrameShowOneVideoAndGrantOnce) {
    Request("first");
    Request("second");
    RunFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show_notready", "videoads_show", "videoads_finish",
                                "second.comple", "videoads_click"}));
}

TEST_F(ControlAdsScene, ARewardArrivingAfterTheSceneReloadedFindsNoCallbacks) {
    Request("old screen");
    RunFrames(3);
    world.scenes().ReloadActiveScene();
    RunFor(kVideoSeconds);
    // The reloaded scene's facade reports the video once and grants nothing; the old one left the SDK.
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "videoads_show", "videoads_finish", "videoads_click"}));
    ASSERT_TRUE(ControlAds::instance);
    EXPECT_FALSE(ControlAds::instance->comple);
}

TEST_F(ControlAdsScene, InterstitialStepsAreReportedInOrder) {
    ads.LoadInterstitial();
    RunFrames(2);
    ads.ShowInterstitial();
    RunFrames(2);
    ads.ClickAd();
    RunFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"fullads_show_ready", "fullads_show", "fullads_click", "fullads_finish"}));
}

TEST_F(ControlAdsScene, PauseReachesTheSdkFromBothComponents) {
    Request("a");
    RunFrames(3);
    world.SetApplicationPaused(true);
    RunFor(kVideoSeconds * 2);
    EXPECT_TRUE(ads.Showing());  // the countdown is held
    EXPECT_TRUE(log.Contains("MyAppStart: app paused"));
    world.SetApplicationPaused(false);
    RunFor(kVideoSeconds);
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(journal.back(), "videoads_click");
}

TEST_F(ControlAdsScene, TheFacadeAloneForwardsPauses) {
    for (engine::GameObject* object : world.RootObjects()) {
        if (object->name() == "MyAppStart") engine::Destroy(object);
    }
    Request("a");
    RunFrames(3);
    world.SetApplicationPaused(true);
    RunFor(kVideoSeconds * 2);
    EXPECT_TRUE(ads.Showing());
}

TEST_F(ControlAdsNoFill, NoVideoAvailableCallsNeitherCallbackAndSaysSo) {
    Request("a");
    RunFor(kVideoSeconds);
    EXPECT_EQ(journal, (Journal{"videoads_show_notready"}));
    EXPECT_TRUE(log.Contains("Please check your network connection!"));
}

TEST_F(ControlAdsNoFill, AnInterstitialThatFailsToLoadIsReported) {
    ads.LoadInterstitial();
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"fullads_show_notready"}));
}

TEST_F(ControlAdsFailing, AFailingVideoRunsTheFailureCallbackAfterTheLogLineAndBeforeItsEvent) {
    bool loggedFirst = false;
    ControlAds::instance->ShowVideoAds(nullptr, [&](const engine::AdError& error) {
        loggedFirst = log.Contains("Load Video Error");
        journal.push_back("close(" + std::to_string(error.code) + ")");
    });
    RunFor(kVideoSeconds);
    EXPECT_TRUE(loggedFirst);
    EXPECT_EQ(journal, (Journal{"videoads_show_ready", "close(3)", "videoads_show_failed"}));
    // The screen may try again; each try fails the same way and grants nothing.
    Request("again");
    RunFrames(2);
    EXPECT_EQ(journal.back(), "videoads_show_failed");
    EXPECT_EQ(journal[journal.size() - 2], "again.close");
}

TEST_F(ControlAdsFailing, AnInterstitialThatFailsToShowIsReported) {
    ads.LoadInterstitial();
    RunFrames(2);
    ads.ShowInterstitial();
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"fullads_show_ready", "fullads_show_failed"}));
}

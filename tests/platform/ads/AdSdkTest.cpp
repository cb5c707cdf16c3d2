/*
 * Drives the ad SDK by hand through Update and compares the events it raises, as text, with exact
 * lists. Requests such as Show and Load are only queued: their events arrive in the next Update,
 * and an opened ad then counts down with each Update's time. The fill setting chooses whether an
 * ad is granted, missing or fails on show. A test usually sets the callback switch, calls Init,
 * and takes the recorder's list after each step, so each check covers only the events since the
 * last one.
 */
#include "platform/ads/AdSdk.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AdError;
using engine::AdErrorCode;
using engine::AdFill;
using engine::AdKind;
using engine::AdPlacement;
using engine::AdSdk;
using engine::AdSdkConfig;
using Events = std::vector<std::string>;

constexpr float kFrame = 0.25f;
constexpr float kAdSeconds = 1.0f;

// Must build the same text as Recorder::Fail, since the expected lists are compared with what that
// writes.
std::string Failed(const char* what, AdErrorCode code) {
    return std::string(what) + "(" + std::to_string(static_cast<int>(code)) + ")";
}

// Records every event the SDK raises as a short text, in delivery order.
class Recorder {
public:
    // The handlers capture this and are not unsubscribed, so the recorder has to stay in place and
    // the SDK must not raise events after it is gone.
    explicit Recorder(AdSdk& sdk) {
        auto& e = sdk.events;
        Note(e.rewardedVideoOpened, "rv.opened");
        Note(e.rewardedVideoClosed, "rv.closed");
        Note(e.rewardedVideoStarted, "rv.started");
        Note(e.rewardedVideoEnded, "rv.ended");
        e.rewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { seen.push_back(available ? "rv.available" : "rv.unavailable"); });
        e.rewardedVideoRewarded.Subscribe([this](const AdPlacement& placement) {
            seen.push_back("rv.rewarded(" + placement.placementName + ")");
        });
        e.rewardedVideoShowFailed.Subscribe([this](const AdError& error) { Fail("rv.showFailed", error); });
        Note(e.interstitialReady, "is.ready");
        Note(e.interstitialOpened, "is.opened");
        Note(e.interstitialClosed, "is.closed");
        Note(e.interstitialShowSucceeded, "is.showSucceeded");
        Note(e.interstitialClicked, "is.clicked");
        e.interstitialLoadFailed.Subscribe([this](const AdError& error) { Fail("is.loadFailed", error); });
        e.interstitialShowFailed.Subscribe([this](const AdError& error) { Fail("is.showFailed", error); });
    }

    // Empties the list as it returns it, so the next check starts from nothing.
    Events Take() { return std::exchange(seen, {}); }

    Events seen;

private:
    // The name is copied into the handler, because the parameter is gone by the time the event is
    // raised.
    void Note(engine::AdEvent<>& event, std::string name) {
        event.Subscribe([this, name] { seen.push_back(name); });
    }
    void Fail(const std::string& what, const AdError& error) {
        seen.push_back(what + "(" + std::to_string(error.code) + ")");
    }
};

AdSdkConfig Config(AdFill fill) {
    AdSdkConfig config;
    config.fill = fill;
    config.rewardedVideoSeconds = kAdSeconds;
    config.interstitialSeconds = kAdSeconds;
    return config;
}

void StartUp(AdSdk& sdk) {
    // Has to come before Init, which reads the switch; set later, rewards are not reported.
    sdk.SetClientSideCallbacks(true);
    sdk.Init("test-app-key");
}

void RunFrames(AdSdk& sdk, int frames) {
    for (int i = 0; i < frames; ++i) sdk.Update(kFrame);
}

// 1.0 / 0.25 gives exactly 4 frames. Both values are exact in binary, so the cast drops nothing.
constexpr int kWholeAd = static_cast<int>(kAdSeconds / kFrame);

// GoogleTest puts this into the test's name, so labels must be unique within a suite and use plain
// letters and digits.
template <typename Case>
std::string LabelOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

// The available flag is expected both before the show and after it has ended or failed.
struct RewardedCase {
    const char* label;
    AdFill fill;
    bool closeEarly;
    bool available;
    Events expected;
};

class AdSdkRewarded : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(AdSdkRewarded, ShowRaisesItsEventsFromUpdateOnly) {
    const auto& c = GetParam();
    AdSdk sdk(Config(c.fill));
    Recorder recorder(sdk);
    StartUp(sdk);
    sdk.Update(kFrame);
    // Drops what starting up has announced, such as availability, so the expected lists begin with
    // the show.
    recorder.Take();
    ASSERT_EQ(sdk.IsRewardedVideoAvailable(), c.available);

    sdk.ShowRewardedVideo();
    EXPECT_TRUE(recorder.seen.empty()) << "events must not arrive inside Show";
    // This Update serves the queued show, so there is an ad on screen to close early.
    sdk.Update(kFrame);
    if (c.closeEarly) {
        ASSERT_TRUE(sdk.Showing());
        sdk.CloseEarly();
    }
    // More frames than the ad has left, so the closing events have been raised in each case.
    RunFrames(sdk, kWholeAd + 1);

    EXPECT_EQ(recorder.Take(), c.expected);
    EXPECT_FALSE(sdk.Showing());
    EXPECT_EQ(sdk.IsRewardedVideoAvailable(), c.available);
}

// A video played to its end raises ended and rewarded before closed; one closed early skips both.
// With the failing fill a video counts as available and the show is what fails, so availability
// does not change.
INSTANTIATE_TEST_SUITE_P(
    AdSdkPerFill, AdSdkRewarded,
    ::testing::Values(
        RewardedCase{"GrantPlayedToEnd", AdFill::Grant, false, true,
                     {"rv.opened", "rv.started", "rv.unavailable", "rv.ended",
                      "rv.rewarded(default_rewarded_video)", "rv.closed", "rv.available"}},
        RewardedCase{"GrantClosedEarly", AdFill::Grant, true, true,
                     {"rv.opened", "rv.started", "rv.unavailable", "rv.closed", "rv.available"}},
        RewardedCase{"NoFill", AdFill::None, false, false, {Failed("rv.showFailed", AdErrorCode::NoFill)}},
        RewardedCase{"FailingShow", AdFill::Fail, false, true,
                     {Failed("rv.showFailed", AdErrorCode::ShowFailed)}}),
    LabelOf<RewardedCase>);

TEST(AdSdkRewardedCountdown, RunsOnUnscaledTimeAndPauseHaltsIt) {
    AdSdk sdk(Config(AdFill::Grant));
    Recorder recorder(sdk);
    StartUp(sdk);
    sdk.ShowRewardedVideo();
    // The Update that opens the video also counts its own time, so 0.75 s of the 1.0 s are left.
    sdk.Update(kFrame);

    ASSERT_TRUE(sdk.Showing());
    EXPECT_EQ(sdk.Showing()->kind, AdKind::RewardedVideo);
    EXPECT_FLOAT_EQ(sdk.Showing()->durationSeconds, kAdSeconds);
    EXPECT_FLOAT_EQ(sdk.Showing()->secondsLeft, kAdSeconds - kFrame);

    sdk.OnApplicationPause(true);
    sdk.OnApplicationPause(true);  // told twice when two components forward the pause
    // Sixteen frames would end the ad four times over, yet the time left must stay at 0.75 s.
    RunFrames(sdk, 4 * kWholeAd);
    ASSERT_TRUE(sdk.Showing());
    EXPECT_FLOAT_EQ(sdk.Showing()->secondsLeft, kAdSeconds - kFrame);
    // No "rv.unavailable" here: the show came before any Update had announced the video as
    // available.
    EXPECT_EQ(recorder.Take(), (Events{"rv.opened", "rv.started"}));

    // One resume undoes both pauses, so the pause is a state and not a count. Three frames then
    // use up the remaining 0.75 s.
    sdk.OnApplicationPause(false);
    RunFrames(sdk, kWholeAd - 1);
    EXPECT_FALSE(sdk.Showing());
    EXPECT_EQ(recorder.Take(),
              (Events{"rv.ended", "rv.rewarded(default_rewarded_video)", "rv.closed", "rv.available"}));
}

TEST(AdSdkRewardedStartUp, ShowsNeedInitAndRewardsNeedClientSideCallbacks) {
    AdSdk sdk(Config(AdFill::Grant));
    Recorder recorder(sdk);
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    // A show before Init is answered by a failure event in the next Update, not dropped in
    // silence.
    sdk.ShowRewardedVideo();
    sdk.Update(kFrame);
    EXPECT_EQ(recorder.Take(), (Events{Failed("rv.showFailed", AdErrorCode::NotInitialised)}));

    engine::Log::Capture log;
    sdk.Init("test-app-key");
    sdk.SetClientSideCallbacks(true);  // too late: the switch is read at Init
    EXPECT_TRUE(log.Contains("before Init"));
    sdk.ShowRewardedVideo();
    RunFrames(sdk, kWholeAd + 1);
    // Availability is first announced once the video is over: it was never announced before.
    EXPECT_EQ(recorder.Take(), (Events{"rv.opened", "rv.started", "rv.ended", "rv.closed", "rv.available"}));
}

TEST(AdSdkStartUp, AppKeyIsNeverLoggedAndAnEmptyKeyLeavesAdsOff) {
    engine::Log::Capture log;
    AdSdk sdk(Config(AdFill::Grant));
    sdk.SetClientSideCallbacks(true);
    sdk.ValidateIntegration();
    sdk.Init("s3cr3t-app-key");
    sdk.ValidateIntegration();
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
    // Checks every captured line, including those from ValidateIntegration before and after Init.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    EXPECT_FALSE(sdk.Version().empty());
    EXPECT_FALSE(sdk.AdvertiserId().empty());

    AdSdk keyless(Config(AdFill::Grant));
    log.Clear();
    keyless.Init("");
    EXPECT_TRUE(log.Contains("empty app key"));
    EXPECT_FALSE(keyless.IsRewardedVideoAvailable());
}

// Holds two lists because loading and showing are checked separately; ready is the state expected
// between them.
struct InterstitialCase {
    const char* label;
    AdFill fill;
    bool ready;
    Events afterLoad;
    Events afterShow;
};

class AdSdkInterstitial : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(AdSdkInterstitial, LoadThenShowRaisesItsEvents) {
    const auto& c = GetParam();
    AdSdk sdk(Config(c.fill));
    StartUp(sdk);
    sdk.Update(kFrame);
    // Subscribes after the first Update, so the start-up events go unrecorded and the lists begin
    // with the load.
    Recorder recorder(sdk);

    sdk.LoadInterstitial();
    EXPECT_FALSE(sdk.IsInterstitialReady()) << "ready only once the load has answered";
    sdk.Update(kFrame);
    EXPECT_EQ(recorder.Take(), c.afterLoad);
    EXPECT_EQ(sdk.IsInterstitialReady(), c.ready);

    sdk.ShowInterstitial();
    EXPECT_TRUE(recorder.seen.empty());
    sdk.Update(kFrame);
    // Only the granting fill gets an ad on screen; the other cases go straight on to their failure
    // events.
    if (sdk.Showing()) {
        EXPECT_EQ(sdk.Showing()->kind, AdKind::Interstitial);
        EXPECT_FALSE(sdk.IsInterstitialReady());
        // The click is raised in the next Update, so it is listed after the events of opening.
        sdk.ClickAd();
    }
    RunFrames(sdk, kWholeAd + 1);
    EXPECT_EQ(recorder.Take(), c.afterShow);
    EXPECT_FALSE(sdk.IsInterstitialReady()) << "a show uses the loaded ad up";
}

// An open interstitial also blocks rewarded videos, hence the unavailable and available pair
// around it. Without fill the load fails first, and the show then reports that nothing was loaded.
INSTANTIATE_TEST_SUITE_P(
    AdSdkPerFill, AdSdkInterstitial,
    ::testing::Values(
        InterstitialCase{"Grant", AdFill::Grant, true, {"is.ready"},
                         {"is.opened", "is.showSucceeded", "rv.unavailable", "is.clicked", "is.closed", "rv.available"}},
        InterstitialCase{"NoFill", AdFill::None, false, {Failed("is.loadFailed", AdErrorCode::NoFill)},
                         {Failed("is.showFailed", AdErrorCode::NotLoaded)}},
        InterstitialCase{"FailingShow", AdFill::Fail, true, {"is.ready"},
                         {Failed("is.showFailed", AdErrorCode::ShowFailed)}}),
    LabelOf<InterstitialCase>);

TEST(AdSdkOneAdAtATime, SecondShowFailsWhileAnAdIsOnScreen) {
    AdSdk sdk(Config(AdFill::Grant));
    StartUp(sdk);
    sdk.LoadInterstitial();
    sdk.Update(kFrame);
    sdk.ShowInterstitial();
    // Still in time to hear the interstitial open, because the show above has only been queued.
    Recorder recorder(sdk);

    // Already false before any Update: a queued show is enough to block the other kind.
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    sdk.ShowRewardedVideo();
    sdk.Update(kFrame);
    // Requests are served in the order they were made, so the interstitial opens first and the
    // video then fails against it.
    EXPECT_EQ(recorder.Take(),
              (Events{"is.opened", "is.showSucceeded", Failed("rv.showFailed", AdErrorCode::AlreadyShowing),
                      "rv.unavailable"}));
}

TEST(AdSdkSubscription, UnsubscribedHandlersHearNothingEvenMidRaise) {
    AdSdk sdk(Config(AdFill::Grant));
    StartUp(sdk);
    Events heard;
    engine::AdSubscription second;
    // The token is captured by reference, as it is assigned only after this handler has been
    // subscribed.
    sdk.events.interstitialReady.Subscribe([&] {
        heard.push_back("first");
        sdk.events.interstitialReady.Unsubscribe(second);
    });
    second = sdk.events.interstitialReady.Subscribe([&] { heard.push_back("second"); });
    const auto third = sdk.events.interstitialReady.Subscribe([&] { heard.push_back("third"); });
    sdk.events.interstitialClosed.Unsubscribe(third);  // another event's token removes nothing

    sdk.LoadInterstitial();
    sdk.Update(kFrame);
    sdk.events.interstitialReady.Unsubscribe(third);
    sdk.LoadInterstitial();
    sdk.Update(kFrame);

    // In the first raise the first handler removes the second before its turn, and the third still
    // hears it. Before the second raise the third is removed too, which leaves the first alone.
    EXPECT_EQ(heard, (Events{"first", "third", "first"}));
}

TEST(AdSdkSubscription, HandlerThatShowsAgainIsServedNextUpdate) {
    AdSdk sdk(Config(AdFill::Grant));
    StartUp(sdk);
    Recorder recorder(sdk);
    int shows = 0;
    sdk.events.rewardedVideoClosed.Subscribe([&] {
        // The counter allows one repeat, so the handler does not show videos without end.
        if (++shows < 2) sdk.ShowRewardedVideo();
    });
    sdk.ShowRewardedVideo();
    sdk.Update(kFrame);
    sdk.CloseEarly();
    sdk.Update(kFrame);
    // The handler asked for another video while closed was being raised; that request waits, so
    // this Update opens nothing new.
    EXPECT_EQ(recorder.Take(), (Events{"rv.opened", "rv.started", "rv.closed"}));
    sdk.Update(kFrame);
    EXPECT_EQ(recorder.Take(), (Events{"rv.opened", "rv.started"}));
    EXPECT_TRUE(sdk.Showing());
}

TEST(AdSdkAgent, InstalledAgentServesUntilItIsDestroyed) {
    AdSdk& builtIn = AdSdk::Instance();
    {
        AdSdk installed(Config(AdFill::None));
        AdSdk::Install(&installed);
        EXPECT_EQ(&AdSdk::Instance(), &installed);
    }
    // Destroying the installed SDK puts the built-in one back, so Instance does not return a
    // dangling reference.
    EXPECT_EQ(&AdSdk::Instance(), &builtIn);
}

// Names match in lower case only, and each fill's own name parses back to the same fill.
TEST(AdSdkFill, ParsesCommandLineNames) {
    EXPECT_EQ(engine::ParseAdFill("grant"), AdFill::Grant);
    EXPECT_EQ(engine::ParseAdFill("none"), AdFill::None);
    EXPECT_EQ(engine::ParseAdFill("fail"), AdFill::Fail);
    EXPECT_EQ(engine::ParseAdFill("Grant"), std::nullopt);
    EXPECT_EQ(engine::ParseAdFill(""), std::nullopt);
    for (AdFill fill : {AdFill::Grant, AdFill::None, AdFill::Fail}) {
        EXPECT_EQ(engine::ParseAdFill(engine::AdFillName(fill)), fill);
    }
}

}  // namespace

/*
 * Passes rewarded video requests to the ad SDK and turns the SDK's events into callbacks,
 * analytics events and log lines. ShowVideoAds stores the request's two callbacks; the reward and
 * show-failed handlers later run them. Interstitials are only listened to and reported here. Both
 * sets of subscriptions sit in subscriptions_, which OnDestroy clears.
 */
#include "services/ControlAds.h"

#include "platform/ads/AdSdk.h"
#include "platform/log/Log.h"
#include "services/SendEventAnalytics.h"

#include <utility>

void ControlAds::ShowVideoAds(Completion onComplete, Failure onClose) {
    // Stored before the SDK is asked, so an event raised during the show call already finds this
    // request's callbacks. They replace the earlier ones even when no video turns out to be
    // available.
    comple = std::move(onComplete);
    close = std::move(onClose);
    engine::AdSdk& ads = engine::AdSdk::Instance();
    if (ads.IsRewardedVideoAvailable()) {
        ads.ShowRewardedVideo();
        SendEventAnalytics::Send_AdEvent("videoads_show_ready");
    } else {
        // Neither callback runs: the asking screen stays as it was and the player may try again.
        ShowMessage("Please check your network connection!");
        SendEventAnalytics::Send_AdEvent("videoads_show_notready");
    }
}

// The last facade to wake takes over, so after a scene reload ShowVideoAdsFor reaches the new one.
void ControlAds::Awake() { instance = this; }

// Interstitials are heard from the first enabling, rewarded videos from the first frame on.
// Each set is subscribed once however often the component is enabled, so no event is heard twice.
void ControlAds::OnEnable() { SubscribeInterstitial(); }

void ControlAds::Start() { SubscribeRewardedVideo(); }

// The subscribed lambdas hold a plain `this`, so they must be gone before the component is.
void ControlAds::OnDestroy() { subscriptions_.Clear(); }

void ControlAds::OnApplicationPause(bool paused) { engine::AdSdk::Instance().OnApplicationPause(paused); }

// Wraps a member handler in a lambda that forwards the event's arguments, whatever their number,
// and files the subscription under subscriptions_. The handler's parameters must match the
// event's: an event without arguments needs a handler that takes none.
template <typename... Args, typename Handler>
void ControlAds::Listen(engine::AdEvent<Args...>& event, Handler handler) {
    subscriptions_.Add(engine::AdSdk::Instance(), event,
                       [this, handler](const Args&... args) { (this->*handler)(args...); });
}

void ControlAds::SubscribeInterstitial() {
    // The flag is never reset, so a component that is disabled and enabled again keeps its first
    // subscriptions and adds none.
    if (interstitialSubscribed_) return;
    interstitialSubscribed_ = true;
    engine::AdSdkEvents& e = engine::AdSdk::Instance().events;
    Listen(e.interstitialReady, &ControlAds::InterstitialAdReadyEvent);
    Listen(e.interstitialLoadFailed, &ControlAds::InterstitialAdLoadFailedEvent);
    Listen(e.interstitialShowSucceeded, &ControlAds::InterstitialAdShowSucceededEvent);
    Listen(e.interstitialShowFailed, &ControlAds::InterstitialAdShowFailedEvent);
    Listen(e.interstitialClicked, &ControlAds::InterstitialAdClickedEvent);
    Listen(e.interstitialOpened, &ControlAds::InterstitialAdOpenedEvent);
    Listen(e.interstitialClosed, &ControlAds::InterstitialAdClosedEvent);
}

void ControlAds::SubscribeRewardedVideo() {
    // A flag apart from the interstitial one, as the two sets are subscribed at different moments.
    if (rewardedSubscribed_) return;
    rewardedSubscribed_ = true;
    engine::AdSdkEvents& e = engine::AdSdk::Instance().events;
    Listen(e.rewardedVideoOpened, &ControlAds::RewardedVideoAdOpenedEvent);
    Listen(e.rewardedVideoClosed, &ControlAds::RewardedVideoAdClosedEvent);
    Listen(e.rewardedVideoAvailabilityChanged, &ControlAds::RewardedVideoAvailabilityChangedEvent);
    Listen(e.rewardedVideoStarted, &ControlAds::RewardedVideoAdStartedEvent);
    Listen(e.rewardedVideoEnded, &ControlAds::RewardedVideoAdEndedEvent);
    Listen(e.rewardedVideoRewarded, &ControlAds::RewardedVideoAdRewardedEvent);
    Listen(e.rewardedVideoShowFailed, &ControlAds::RewardedVideoAdShowFailedEvent);
}

// The log gets the text in every case; the screen gets it only if the scene has wired
// showMessager.
void ControlAds::ShowMessage(std::string_view text) const {
    engine::Log::Info("ControlAds: {}", text);
    if (showMessager) showMessager(text);
}

void ControlAds::RewardedVideoAdOpenedEvent() {}

void ControlAds::RewardedVideoAdClosedEvent() {}

// Nothing is remembered here, because ShowVideoAds asks the SDK for availability at each request.
void ControlAds::RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}

void ControlAds::RewardedVideoAdStartedEvent() { SendEventAnalytics::Send_AdEvent("videoads_show"); }

void ControlAds::RewardedVideoAdEndedEvent() { SendEventAnalytics::Send_AdEvent("videoads_finish"); }

void ControlAds::RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement) {
    // A copy: the callback may start the next request, which replaces `comple` while it runs.
    if (Completion completion = comple) completion(placement);
    // Sent after the callback and whether or not there was one, so the count of rewards does not
    // depend on who asked.
    SendEventAnalytics::Send_AdEvent("videoads_click");
}

void ControlAds::RewardedVideoAdShowFailedEvent(const engine::AdError& error) {
    engine::Log::Info("Load Video Error");
    // Copied for the same reason as the completion: the handler may ask again at once and so
    // replace `close`.
    if (Failure failure = close) failure(error);
    SendEventAnalytics::Send_AdEvent("videoads_show_failed");
}

void ControlAds::InterstitialAdReadyEvent() {
    SendEventAnalytics::Send_AdEvent("fullads_show_ready");
    engine::Log::Info("ControlAds: interstitial ready");
}

void ControlAds::InterstitialAdLoadFailedEvent(const engine::AdError& error) {
    SendEventAnalytics::Send_AdEvent("fullads_show_notready");
    engine::Log::Info("ControlAds: interstitial load failed, code {}: {}", error.code, error.description);
}

// Only logged: the opened event is the one that sends "fullads_show", so a show is not counted
// twice.
void ControlAds::InterstitialAdShowSucceededEvent() { engine::Log::Info("ControlAds: interstitial show succeeded"); }

void ControlAds::InterstitialAdShowFailedEvent(const engine::AdError& error) {
    SendEventAnalytics::Send_AdEvent("fullads_show_failed");
    engine::Log::Info("ControlAds: interstitial show failed, code {}: {}", error.code, error.description);
}

void ControlAds::InterstitialAdClickedEvent() {
    SendEventAnalytics::Send_AdEvent("fullads_click");
    engine::Log::Info("ControlAds: interstitial clicked");
}

void ControlAds::InterstitialAdOpenedEvent() {
    SendEventAnalytics::Send_AdEvent("fullads_show");
    engine::Log::Info("ControlAds: interstitial opened");
}

void ControlAds::InterstitialAdClosedEvent() {
    SendEventAnalytics::Send_AdEvent("fullads_finish");
    engine::Log::Info("ControlAds: interstitial closed");
}

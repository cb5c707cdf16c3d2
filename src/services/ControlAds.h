#pragma once
// The one door to rewarded videos, and the reporter of every step of an ad's life.
//
// A screen asks with ShowVideoAds(comple, close). The outcome arrives later, from the SDK's
// events: `comple` runs only on the SDK's reward event (a video closed early or failing grants
// nothing), `close` on a failed show. A request replaces the callbacks of the one before it, so
// a reward for an earlier video runs the latest request's completion. Callbacks live as long as
// this component: it sits in the game scene, so a reward arriving after the scene reloaded finds
// a fresh facade with no callbacks and grants nothing.
#include "platform/ads/AdRecords.h"
#include "platform/ads/AdSubscriptions.h"
#include "platform/scene/World.h"

#include <functional>
#include <string_view>
#include <type_traits>

class ControlAds : public engine::Cloneable<ControlAds> {
public:
    using Completion = std::function<void(const engine::AdPlacement&)>;
    using Failure = std::function<void(const engine::AdError&)>;

    static inline engine::Ref<ControlAds> instance;  // the newest facade

    Completion comple;  // of the latest request; kept until the next one replaces it
    Failure close;
    // The UI's short on-screen message (UIController::ShowMessager), wired by the scene: the
    // game's UI sits above this layer. Empty: the message goes to the log only.
    std::function<void(std::string_view)> showMessager;

    // Asks for one rewarded video; either callback may be empty.
    void ShowVideoAds(Completion comple, Failure close);

    // Asks the newest facade for a video on behalf of `screen`, whose member handlers hear the
    // outcome only while it lives: a screen destroyed before the video ends is not called. Each
    // handler takes the event's argument or nothing. False, and nothing asked, with no facade.
    template <typename Screen, typename OnComplete, typename OnFail>
    static bool ShowVideoAdsFor(Screen& screen, OnComplete onComplete, OnFail onFail);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // SDK event handlers: subscribed, never called by game code.
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const engine::AdError& error);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const engine::AdError& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const engine::AdError& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();

private:
    void ShowMessage(std::string_view text) const;

    template <typename Screen, typename Handler, typename Arg>
    static void Call(Screen& screen, Handler handler, const Arg& arg);

    template <typename... Args, typename Handler>
    void Listen(engine::AdEvent<Args...>& event, Handler handler);
    void SubscribeInterstitial();
    void SubscribeRewardedVideo();

    // Left when the facade is destroyed, or freed with its scene at shutdown.
    engine::AdSubscriptions subscriptions_;
    bool interstitialSubscribed_ = false;
    bool rewardedSubscribed_ = false;
};

template <typename Screen, typename OnComplete, typename OnFail>
bool ControlAds::ShowVideoAdsFor(Screen& screen, OnComplete onComplete, OnFail onFail) {
    ControlAds* ads = instance.get();
    if (!ads) return false;
    const engine::Ref<Screen> self(&screen);
    ads->ShowVideoAds(
        [self, onComplete](const engine::AdPlacement& placement) {
            if (Screen* alive = self.get()) Call(*alive, onComplete, placement);
        },
        [self, onFail](const engine::AdError& error) {
            if (Screen* alive = self.get()) Call(*alive, onFail, error);
        });
    return true;
}

template <typename Screen, typename Handler, typename Arg>
void ControlAds::Call(Screen& screen, Handler handler, const Arg& arg) {
    if constexpr (std::is_invocable_v<Handler, Screen&, const Arg&>) {
        (screen.*handler)(arg);
    } else {
        (screen.*handler)();
    }
}

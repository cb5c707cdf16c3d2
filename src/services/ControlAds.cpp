#include "services/ControlAds.h"

#include "platform/log/Log.h"
#include "services/SendEventAnalytics.h"
#include "ui/UIController.h"

namespace {

template <typename Event, typename Handler>
std::function<void()> Subscribe(Event& event, Handler handler) {
    const engine::AdSubscription token = event.Subscribe(std::move(handler));
    return [&event, token] { event.Unsubscribe(token); };
}

}  // namespace

void ControlAds::Awake() { instance = this; }

void ControlAds::Start() {
    engine::AdSdkEvents& events = engine::AdSdk::Instance().events;
    unsubscribe_.push_back(Subscribe(events.rewardedVideoStarted, [] { SendEventAnalytics::Send_AdEvent("videoads_show"); }));
    unsubscribe_.push_back(Subscribe(events.rewardedVideoEnded, [] { SendEventAnalytics::Send_AdEvent("videoads_finish"); }));
    unsubscribe_.push_back(Subscribe(events.rewardedVideoRewarded, [this](const engine::AdPlacement& placement) {
        if (comple) comple(placement);
        SendEventAnalytics::Send_AdEvent("videoads_click");
    }));
    unsubscribe_.push_back(Subscribe(events.rewardedVideoShowFailed, [this](const engine::AdError& error) {
        engine::Log::Info("Load Video Error");
        if (close) close(error);
        SendEventAnalytics::Send_AdEvent("videoads_show_failed");
    }));
}

void ControlAds::OnDestroy() {
    for (const auto& unsubscribe : unsubscribe_) unsubscribe();
    unsubscribe_.clear();
}

void ControlAds::ShowVideoAds(std::function<void(engine::AdPlacement)> onComplete,
                              std::function<void(engine::AdError)> onClose) {
    comple = std::move(onComplete);
    close = std::move(onClose);
    engine::AdSdk& sdk = engine::AdSdk::Instance();
    if (sdk.IsRewardedVideoAvailable()) {
        sdk.ShowRewardedVideo();
        SendEventAnalytics::Send_AdEvent("videoads_show_ready");
    } else {
        if (UIController* ui = UIController::Instance()) ui->ShowMessager("Please check your network connection!");
        SendEventAnalytics::Send_AdEvent("videoads_show_notready");
    }
}

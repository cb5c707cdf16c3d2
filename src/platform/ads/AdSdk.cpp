/*
 * Simulates an ad network locally, with one ad on screen at a time. Show and load calls change
 * state at once but only queue their events; Update counts the ad down, delivers the queue and
 * then announces a change in rewarded availability. Callers therefore hear nothing until Update
 * runs, and never from inside their own show or load call. Init must succeed before any ad can
 * load or show.
 */
#include "platform/ads/AdSdk.h"

#include "platform/log/Log.h"

#include <utility>

namespace engine {

namespace {

constexpr const char* kVersion = "1.0.0-local";
// What a device reports when the user has opted out of ad tracking.
constexpr const char* kAdvertiserId = "00000000-0000-0000-0000-000000000000";

AdError MakeError(AdErrorCode code, std::string description) {
    return {static_cast<int>(code), std::move(description)};
}

// Returns a reference to the pointer so that Install and the destructor can change it.
AdSdk*& InstalledAgent() {
    static AdSdk* agent = nullptr;
    return agent;
}

}  // namespace

AdSdk::AdSdk(AdSdkConfig config) : config_(std::move(config)) {}

AdSdk::~AdSdk() {
    // Only the installed agent clears the slot; destroying one that was already replaced must
    // leave its successor in place.
    if (InstalledAgent() == this) InstalledAgent() = nullptr;
}

// The built-in agent is created on first use and serves whenever none is installed.
AdSdk& AdSdk::Instance() {
    if (AdSdk* agent = InstalledAgent()) return *agent;
    static AdSdk builtIn;
    return builtIn;
}

// The pointer is not owned: the caller keeps the agent alive, and null brings back the built-in
// one.
void AdSdk::Install(AdSdk* agent) { InstalledAgent() = agent; }

void AdSdk::SetClientSideCallbacks(bool enabled) {
    if (initialised_) {
        Log::Info("AdSdk: client-side callbacks must be set before Init; ignored");
        return;
    }
    clientSideCallbacks_ = enabled;
}

void AdSdk::Init(std::string_view appKey) {
    if (initialised_) {
        Log::Info("AdSdk: already initialised; Init ignored");
        return;
    }
    // initialised_ stays false here, so a later Init with a key can still succeed.
    if (appKey.empty()) {
        Log::Info("AdSdk: Init with an empty app key; ads stay off");
        return;
    }
    initialised_ = true;
    // Only the key's length is logged, which keeps the key itself out of the log.
    Log::Info("AdSdk: initialised, local network, fill {}, app key of {} characters",
              AdFillName(config_.fill), appKey.size());
}

void AdSdk::ValidateIntegration() const {
    Log::Info("AdSdk: integration: local network {}, fill {}, client-side callbacks {}, {}", kVersion,
              AdFillName(config_.fill),
              clientSideCallbacks_ ? "on" : "off (rewards are not reported to the app)",
              initialised_ ? "initialised" : "not initialised yet");
}

std::string AdSdk::AdvertiserId() const { return kAdvertiserId; }

std::string AdSdk::Version() const { return kVersion; }

// Pausing stops the countdown only; Update still delivers queued events.
void AdSdk::OnApplicationPause(bool paused) { paused_ = paused; }

// AdFill::Fail counts as available, so the failure appears when the ad is shown.
bool AdSdk::IsRewardedVideoAvailable() const {
    return initialised_ && config_.fill != AdFill::None && !showing_;
}

// The first error found wins, so a call before Init reports NotInitialised whatever the fill is.
void AdSdk::ShowRewardedVideo() {
    auto error = ShowBlocker();
    if (!error && config_.fill == AdFill::None) error = MakeError(AdErrorCode::NoFill, "no fill");
    if (!error && config_.fill == AdFill::Fail) error = MakeError(AdErrorCode::ShowFailed, "show failed");
    if (error) {
        // The error is copied into the closure because the local is gone by the time the event is
        // delivered.
        Post([this, failure = *error] { events.rewardedVideoShowFailed.Raise(failure); });
        return;
    }
    // The ad counts as showing from here, before its opened event, so a second show call in the
    // same frame gets AlreadyShowing.
    Begin(AdKind::RewardedVideo, config_.rewardedVideoSeconds);
    Post([this] { events.rewardedVideoOpened.Raise(); });
    Post([this] { events.rewardedVideoStarted.Raise(); });
}

void AdSdk::LoadInterstitial() {
    if (!initialised_) {
        Post([this] {
            events.interstitialLoadFailed.Raise(MakeError(AdErrorCode::NotInitialised, "not initialised"));
        });
        return;
    }
    // The fill is read when the load completes, like a network answering later.
    Post([this] {
        if (config_.fill == AdFill::None) {
            events.interstitialLoadFailed.Raise(MakeError(AdErrorCode::NoFill, "no fill"));
            return;
        }
        // Set on delivery, so IsInterstitialReady stays false between LoadInterstitial and the
        // Update that completes it.
        interstitialLoaded_ = true;
        events.interstitialReady.Raise();
    });
}

bool AdSdk::IsInterstitialReady() const { return interstitialLoaded_ && !showing_; }

void AdSdk::ShowInterstitial() {
    auto error = ShowBlocker();
    if (!error && !interstitialLoaded_) error = MakeError(AdErrorCode::NotLoaded, "no interstitial loaded");
    if (!error) {
        // Reached only when nothing blocks the show, so an AlreadyShowing error keeps the loaded
        // ad. After a failed show, another attempt gives NotLoaded until a new load completes.
        interstitialLoaded_ = false;  // a loaded ad is used up by one show attempt
        if (config_.fill == AdFill::Fail) error = MakeError(AdErrorCode::ShowFailed, "show failed");
    }
    if (error) {
        Post([this, failure = *error] { events.interstitialShowFailed.Raise(failure); });
        return;
    }
    Begin(AdKind::Interstitial, config_.interstitialSeconds);
    Post([this] { events.interstitialOpened.Raise(); });
    Post([this] { events.interstitialShowSucceeded.Raise(); });
}

// The countdown runs before delivery, so an ad with 0.1 s left and a step of 0.2 s ends and has
// its closing events delivered in the same call.
void AdSdk::Update(float unscaledDeltaSeconds) {
    if (showing_ && !paused_) {
        showing_->secondsLeft -= unscaledDeltaSeconds;
        if (showing_->secondsLeft <= 0.0f) PlayedToEnd();
    }
    DeliverPending();
    AnnounceAvailability();
}

void AdSdk::ClickAd() {
    if (showing_ && showing_->kind == AdKind::Interstitial) {
        Post([this] { events.interstitialClicked.Raise(); });
    }
}

void AdSdk::CloseEarly() {
    if (!showing_) {
        Log::Info("AdSdk: CloseEarly with no ad showing; ignored");
        return;
    }
    Close();
}

std::optional<AdError> AdSdk::ShowBlocker() const {
    if (!initialised_) return MakeError(AdErrorCode::NotInitialised, "not initialised");
    if (showing_) return MakeError(AdErrorCode::AlreadyShowing, "an ad is already showing");
    return std::nullopt;
}

void AdSdk::Begin(AdKind kind, float durationSeconds) {
    showing_ = ShowingAd{kind, durationSeconds, durationSeconds};
}

// Queues ended, then the reward if callbacks are on, then closed. CloseEarly skips this method and
// goes straight to Close, so it grants nothing.
void AdSdk::PlayedToEnd() {
    if (showing_->kind == AdKind::RewardedVideo) {
        Post([this] { events.rewardedVideoEnded.Raise(); });
        if (clientSideCallbacks_) {
            Post([this] { events.rewardedVideoRewarded.Raise(config_.rewardedPlacement); });
        }
    }
    Close();
}

void AdSdk::Close() {
    // The kind is read before the reset, which empties showing_.
    const AdKind kind = showing_->kind;
    showing_.reset();
    if (kind == AdKind::RewardedVideo) {
        Post([this] { events.rewardedVideoClosed.Raise(); });
    } else {
        Post([this] { events.interstitialClosed.Raise(); });
    }
}

void AdSdk::Post(std::function<void()> delivery) { pending_.push_back(std::move(delivery)); }

void AdSdk::DeliverPending() {
    // Events posted by handlers wait for the next Update, so a handler that shows another
    // ad cannot loop inside this one.
    auto deliveries = std::exchange(pending_, {});
    // The loop walks a separate vector, so a handler's Post cannot invalidate it.
    for (auto& delivery : deliveries) delivery();
}

// Raises only when the value differs from the last one announced. Running after delivery, it
// already sees an ad that a handler has just started.
void AdSdk::AnnounceAvailability() {
    const bool available = IsRewardedVideoAvailable();
    if (available == announcedAvailable_) return;
    announcedAvailable_ = available;
    events.rewardedVideoAvailabilityChanged.Raise(available);
}

}  // namespace engine

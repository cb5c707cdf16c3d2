#pragma once
// A local ad network behind an ad-mediation SDK's operations and events.
//
// A shown ad is a "video" that counts down unscaled time in Update and then closes by itself,
// so headless runs never wait on a player. Every event is queued and delivered from Update on
// the main thread, never from inside the call that caused it.
//
//   Rewarded, played to the end:  opened, started, availability(false),
//                                  ended, rewarded(placement), closed, availability(true)
//   Rewarded, closed early:        opened, started, availability(false), closed, availability(true)
//   Interstitial:                  ready | loadFailed;  opened, showSucceeded, [clicked], closed
//   A show that cannot start:      showFailed(error) and nothing else
// One ad shows at a time; availability changes are raised only when availability changes, and
// no rewarded video is available while any ad is on screen.
#include "platform/ads/AdFill.h"
#include "platform/ads/AdRecords.h"
#include "platform/ads/AdSdkEvents.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AdSdkConfig {
    AdFill fill = AdFill::Grant;
    float rewardedVideoSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    AdPlacement rewardedPlacement{"default_rewarded_video", "reward", 1};
};

// The ad on screen, for the overlay that draws its countdown and close button.
struct ShowingAd {
    AdKind kind = AdKind::RewardedVideo;
    float durationSeconds = 0.0f;
    float secondsLeft = 0.0f;
};

class AdSdk {
public:
    explicit AdSdk(AdSdkConfig config = {});
    ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // The SDK's single agent: the installed one, else a built-in agent with the default config.
    static AdSdk& Instance();
    // The front end (or a test) installs its agent; an agent uninstalls itself when destroyed.
    static void Install(AdSdk* agent);

    // Start-up. Client-side callbacks (rewards reported through rewardedVideoRewarded) are a
    // configuration switch and only take effect before Init.
    void SetClientSideCallbacks(bool enabled);
    void Init(std::string_view appKey);
    void ValidateIntegration() const;
    std::string AdvertiserId() const;
    std::string Version() const;
    // A paused app holds the countdown; queued events are still delivered.
    void OnApplicationPause(bool paused);

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    // Called by the frame loop every frame: runs the countdown and delivers queued events.
    void Update(float unscaledDeltaSeconds);

    const std::optional<ShowingAd>& Showing() const { return showing_; }
    // A tap on the ad itself.
    void ClickAd();
    // The close button: ends the ad now; a rewarded video closed early grants nothing.
    void CloseEarly();

    AdSdkEvents events;
    // Expires when this agent is destroyed: listeners that outlive it then leave nothing.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    std::optional<AdError> ShowBlocker() const;
    void Begin(AdKind kind, float durationSeconds);
    void PlayedToEnd();
    void Close();
    void Post(std::function<void()> delivery);
    void DeliverPending();
    void AnnounceAvailability();

    AdSdkConfig config_;
    bool clientSideCallbacks_ = false;
    bool initialised_ = false;
    bool paused_ = false;
    bool interstitialLoaded_ = false;
    bool announcedAvailable_ = false;
    std::optional<ShowingAd> showing_;
    std::vector<std::function<void()>> pending_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace engine

#pragma once
// Every event the ad SDK raises, one subscriber list each. All are raised from AdSdk::Update.
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRecords.h"

namespace engine {

struct AdSdkEvents {
    AdEvent<> rewardedVideoOpened;
    AdEvent<> rewardedVideoClosed;
    AdEvent<bool> rewardedVideoAvailabilityChanged;
    AdEvent<> rewardedVideoStarted;
    AdEvent<> rewardedVideoEnded;
    AdEvent<AdPlacement> rewardedVideoRewarded;
    AdEvent<AdError> rewardedVideoShowFailed;

    AdEvent<> interstitialReady;
    AdEvent<AdError> interstitialLoadFailed;
    AdEvent<> interstitialOpened;
    AdEvent<> interstitialClosed;
    AdEvent<> interstitialShowSucceeded;
    AdEvent<AdError> interstitialShowFailed;
    AdEvent<> interstitialClicked;
};

}  // namespace engine

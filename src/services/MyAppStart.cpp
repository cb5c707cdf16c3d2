/*
 * Brings up the ad SDK in a fixed order: callback mode, integration check, then Init with the
 * Android key. SetKeyIos calls Init on its own with the iOS key, and pauses are passed straight
 * on.
 */
#include "services/MyAppStart.h"

#include "platform/ads/AdSdk.h"
#include "platform/log/Log.h"

void MyAppStart::Start() {
    engine::AdSdk& ads = engine::AdSdk::Instance();
    engine::Log::Info("MyAppStart: starting the ad SDK");
    // Rewards reach the game through the rewarded event only with client-side callbacks.
    ads.SetClientSideCallbacks(true);
    engine::Log::Info("MyAppStart: advertiser id {}", ads.AdvertiserId());
    engine::Log::Info("MyAppStart: validating the integration");
    ads.ValidateIntegration();
    engine::Log::Info("MyAppStart: SDK version {}", ads.Version());
    engine::Log::Info("MyAppStart: initialising");
    // Comes last, so the callback mode set above is already in place when the SDK starts.
    ads.Init(appKeyAndroid);
}

void MyAppStart::OnApplicationPause(bool paused) {
    engine::Log::Info("MyAppStart: app {}", paused ? "paused" : "resumed");
    engine::AdSdk::Instance().OnApplicationPause(paused);
}

void MyAppStart::SetKeyIos(std::string_view key) {
    appKeyIos = key;
    engine::AdSdk::Instance().Init(appKeyIos);
}

/*
 * Mirrors the ad network on screen: each Update asks AdSdk what is showing, then either redraws
 * the panel from that record or hides it. The buttons only call AdSdk, and the panel goes down on
 * a later Update once nothing is showing. The overlay's own clock drives just the picture's
 * motion, never the ad's end.
 */
#include "platform/ads/AdOverlay.h"

#include "platform/ads/AdSdk.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float kPictureTurnDegreesPerSecond = 40.0f;
constexpr float kPictureBreath = 0.06f;
}  // namespace

bool AdOverlay::Up() {
    const AdOverlay* overlay = current_.get();
    return overlay && overlay->panel && overlay->panel->activeSelf();
}

void AdOverlay::Awake() { current_ = this; }

void AdOverlay::Update() {
    const auto& showing = AdSdk::Instance().Showing();
    if (!showing) {
        if (panel && panel->activeSelf()) panel->SetActive(false);
        // Reset so the next ad's picture starts unturned.
        playedSeconds_ = 0.0f;
        return;
    }
    Show(showing->kind, showing->durationSeconds, showing->secondsLeft);
}

void AdOverlay::Show(AdKind kind, float durationSeconds, float secondsToGo) {
    if (panel && !panel->activeSelf()) panel->SetActive(true);
    // Unscaled time keeps the picture moving while game time is stopped.
    playedSeconds_ += Time::unscaledDeltaTime;
    const bool rewarded = kind == AdKind::RewardedVideo;
    // Rounded up, so 4.2 shows 5 and 0 appears only at the end; negative remainders count as 0.
    const int wholeSeconds = static_cast<int>(std::ceil(std::max(secondsToGo, 0.0f)));
    if (title) title->text = rewarded ? "Rewarded video" : "Advertisement";
    if (secondsLeft) {
        secondsLeft->text = rewarded ? "Reward in " + std::to_string(wholeSeconds) + " s"
                                     : "Closes in " + std::to_string(wholeSeconds) + " s";
    }
    // With 12 of 30 seconds left the bar is at 0.6; the guard avoids dividing by zero.
    if (progress && durationSeconds > 0.0f) progress->fillAmount = 1.0f - secondsToGo / durationSeconds;
    if (picture) {
        const float breath = 1.0f + kPictureBreath * std::sin(playedSeconds_ * 3.0f);
        picture->SetLocalEulerAngles({0, 0, playedSeconds_ * kPictureTurnDegreesPerSecond});
        picture->SetLocalScale({breath, breath, 1});
    }
}

void AdOverlay::Close() {
    if (AdSdk::Instance().Showing()) AdSdk::Instance().CloseEarly();
}

void AdOverlay::Click() { AdSdk::Instance().ClickAd(); }

}  // namespace engine

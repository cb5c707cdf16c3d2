#pragma once
// The local ad network's picture of the ad on screen: a full-screen panel over everything, up
// while AdSdk::Showing() says so. A rewarded video shows its seconds left; its close button ends
// it early and so grants nothing. A tap on an interstitial's picture is its click.
//
// The panel swallows every press, so nothing under it can be tapped while an ad plays. Bots and
// tests see the overlay through Up() and press `closeButton` like any control.
#include "platform/ads/AdRecords.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

class AdOverlay final : public Cloneable<AdOverlay> {
public:
    // Scene data.
    Ref<GameObject> panel;        // shown while an ad plays
    Ref<Text> title;              // what kind of ad
    Ref<Text> secondsLeft;        // whole seconds to go
    Ref<Image> progress;          // filled as the ad plays
    Ref<Transform> picture;       // the "video": turns and breathes while it plays
    Ref<GameObject> closeButton;

    // Whether an overlay is up, in the world that runs now.
    static bool Up();

    void Awake() override;
    void Update() override;

    // Button handlers.
    void Close();
    void Click();

private:
    void Show(AdKind kind, float durationSeconds, float secondsToGo);

    static inline Ref<AdOverlay> current_;
    float playedSeconds_ = 0.0f;
};

}  // namespace engine

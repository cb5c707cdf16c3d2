/*
 * Creates the objects that carry the ad services. The start object gets its app keys right after
 * its component is added, and the overlay is built in the same call, so both exist from the
 * loading scene on.
 */
#include "scenes/ads/AdObjects.h"

#include "core/ObjectDontDestroy.h"
#include "platform/scene/World.h"
#include "scenes/ads/AdOverlayPanel.h"
#include "services/ControlAds.h"
#include "services/MyAppStart.h"

void BuildAdStart(const AdAppKeys& keys) {
    engine::GameObject* start = engine::GameObject::Create("MyAppStart");
    start->AddComponent<ObjectDontDestroy>();
    auto* appStart = start->AddComponent<MyAppStart>();
    appStart->appKeyAndroid = keys.android;
    appStart->appKeyIos = keys.ios;
    BuildAdOverlay();
}

ControlAds& BuildControlAds() { return *engine::GameObject::Create("ControlAds")->AddComponent<ControlAds>(); }

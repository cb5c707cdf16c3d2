#pragma once
// The game's ad objects. The SDK is started from the loading scene by an object that survives
// scene loads (started once, told of every pause), beside the overlay that shows its ads; the
// facade lives in the game scene, so its stored callbacks die with the screens that gave them.
#include "services/AdAppKeys.h"

class ControlAds;

void BuildAdStart(const AdAppKeys& keys);
ControlAds& BuildControlAds();

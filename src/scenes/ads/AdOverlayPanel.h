#pragma once
// The ad overlay's widgets: a canvas above every other, kept across scene loads.
namespace engine {
class AdOverlay;
}

engine::AdOverlay& BuildAdOverlay();

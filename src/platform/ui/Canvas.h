#pragma once
// A screen canvas: the root of a UI hierarchy, drawn over the 3D scene.
//
// A root canvas (one without a canvas above it) covers the whole screen, scaled as CanvasFit says.
// The UI system places its object so that UI world coordinates are screen pixels with the origin
// at the bottom-left corner and y up (viewport coordinates times the pixel size): an element's
// Transform::position() is where it shows on screen. A canvas under another canvas is just a part
// of that one's hierarchy.
#include "platform/ui/CanvasFit.h"
#include "platform/ui/UiRect.h"
#include "platform/scene/Component.h"

namespace engine {

class Canvas final : public Cloneable<Canvas> {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    int sortingOrder = 0;  // higher draws later, on top; equal orders draw in the order enabled

    bool isRootCanvas() const;
    float scaleFactor() const { return fit_.scale; }
    // The screen area the canvas covers, in pixels (origin bottom-left).
    UiRect pixelRect() const { return {{0, 0}, screenPixels_}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called by the UI system when the screen is known or changes.
    void ApplyScreen(Vector2 screenPixels, const CanvasFit& fit);

private:
    Vector2 screenPixels_ = kReferenceResolution;
    CanvasFit fit_{1.0f, kReferenceResolution};
};

}  // namespace engine

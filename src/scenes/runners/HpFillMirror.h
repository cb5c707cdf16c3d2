#pragma once
// The runners' hit-point bars float in the world, where no UI canvas draws: this shows the bar's
// fill image as a 3D strip that shrinks towards its left end. Sits on the strip, beside the image.
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class HpFillMirror : public engine::Cloneable<HpFillMirror> {
public:
    engine::Ref<engine::Image> source;
    float fullWidth = 0.16f;  // local width of the strip at a full bar

    void LateUpdate() override;
};

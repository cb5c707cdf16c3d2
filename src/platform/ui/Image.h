#pragma once
// A picture (or a plain colour without one), drawn whole or filled in part.
#include "platform/ui/Graphic.h"

namespace engine {

class Image final : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    TexturePtr sprite;  // null: a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0 to 1; values outside are clamped
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
    // top. Radial fills always sweep clockwise from 12 o'clock.
    int fillOrigin = 0;

    // Sizes the element to the sprite's pixels (one reference unit per texel).
    void SetNativeSize();

    void Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const override;
};

}  // namespace engine

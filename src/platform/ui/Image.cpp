/*
 * Turns an image into at most one quad for its element's rectangle. Horizontal and vertical fills
 * trim the quad and its texture coordinates by the same fraction, so the picture is cropped and
 * not squeezed. A radial fill keeps the whole quad and passes the fraction along in it.
 */
#include "platform/ui/Image.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) {
        Log::Info("ui: image '{}' has no sprite to take its native size from", gameObject()->name());
        return;
    }
    RectTransform::Of(gameObject())->SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

void Image::Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const {
    UiLocalQuad quad{rect.min, rect.max, {0, 0}, {1, 1}, sprite, color};
    if (type == Type::Filled) {
        const float fill = Mathf::Clamp01(fillAmount);
        // An empty fill adds no quad at all.
        if (fill <= 0.0f) return;
        const bool fromFarEnd = fillOrigin == 1;
        switch (fillMethod) {
            case FillMethod::Horizontal:
                if (fromFarEnd) {
                    // For a width of 200 and a fill of 0.25, the quad keeps the rightmost 50 units
                    // and u from 0.75 to 1.
                    quad.min.x = rect.max.x - rect.width() * fill;
                    quad.uvTopLeft.x = 1.0f - fill;
                } else {
                    quad.max.x = rect.min.x + rect.width() * fill;
                    quad.uvBottomRight.x = fill;
                }
                break;
            case FillMethod::Vertical:
                if (fromFarEnd) {
                    quad.min.y = rect.max.y - rect.height() * fill;
                    // v grows downwards while y grows upwards, so keeping the top part means
                    // lowering the bottom v; filling from the bottom raises the top v instead.
                    quad.uvBottomRight.y = fill;
                } else {
                    quad.max.y = rect.min.y + rect.height() * fill;
                    quad.uvTopLeft.y = 1.0f - fill;
                }
                break;
            case FillMethod::Radial360:
                quad.radialFill = fill;
                break;
        }
    }
    out.push_back(quad);
}

}  // namespace engine

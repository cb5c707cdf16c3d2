#pragma once
// A string drawn in a font, aligned in its element's rectangle.
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

class Text final : public Cloneable<Text, Graphic> {
public:
    std::string text;  // UTF-8
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    std::shared_ptr<const Font> font = Font::Default();  // null: draws nothing
    // A drop shadow under the glyphs, so text reads over any scene or theme; alpha 0: none. The
    // offset is in font sizes, so every size casts the same shadow.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.55f};
    Vector2 shadowOffset{0.04f, -0.06f};

    void Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const override;
};

}  // namespace engine

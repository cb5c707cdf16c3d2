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

    void Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const override;
};

}  // namespace engine

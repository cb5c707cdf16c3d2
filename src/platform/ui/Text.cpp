#include "platform/ui/Text.h"

namespace engine {

void Text::Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const {
    if (!font) return;
    LayoutText(*font, text, {fontSize, alignment, lineSpacing, wrap, color}, rect, out);
}

}  // namespace engine

/*
 * Replaces a graphic's quads with five times as many: four recoloured copies of the whole set, one
 * per diagonal, then the originals.
 */
#include "platform/ui/Outline.h"

#include <array>

namespace engine {

void Outline::Modify(std::vector<UiLocalQuad>& quads) const {
    const Vector2 d = effectDistance;
    const std::array<Vector2, 4> offsets{{{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}}};
    std::vector<UiLocalQuad> result;
    result.reserve(quads.size() * (offsets.size() + 1));
    for (const Vector2 offset : offsets) {
        for (const UiLocalQuad& quad : quads) {
            UiLocalQuad copy = quad;
            copy.min = quad.min + offset;
            copy.max = quad.max + offset;
            copy.color = effectColor;
            // An effect alpha of 0.5 on a quad at 0.4 gives 0.2.
            if (useGraphicAlpha) copy.color.a *= quad.color.a;
            result.push_back(copy);
        }
    }
    // Later quads draw over earlier ones, so the originals come last.
    result.insert(result.end(), quads.begin(), quads.end());
    quads = std::move(result);
}

}  // namespace engine

#pragma once
// Draws the graphic four more times behind itself, shifted diagonally by the effect distance, in
// the effect colour: a border around text or a silhouette's edge. A glyph whose font has halos of
// that width draws its halo once instead, the same border for a fraction of the pixels.
#include "platform/ui/UiEffect.h"

namespace engine {

class Outline final : public Cloneable<Outline, UiEffect> {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  // reference units
    bool useGraphicAlpha = true;    // the copies fade with the graphic

    void Modify(std::vector<UiLocalQuad>& quads) const override;

private:
    Color CopyColor(const UiLocalQuad& quad) const;
};

}  // namespace engine

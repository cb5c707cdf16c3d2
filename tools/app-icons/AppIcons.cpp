/*
 * Paints a launcher icon in layers, each fill covering the one before: tile, ring, inner disc,
 * then the gem, scaled by insets that depend on the shape.
 */
#include "app-icons/AppIcons.h"

#include "platform/ui/IconPainter.h"
#include "scenes/art/UiIcons.h"

namespace AppIcons {

namespace {
using namespace engine::IconShapes;

// The page's background, and the loading bar's gold.
constexpr engine::Color kTile{0.063f, 0.075f, 0.102f};
constexpr engine::Color kRing{0.95f, 0.7f, 0.2f};
constexpr engine::Color kInner{0.12f, 0.15f, 0.22f};
}  // namespace

engine::PixelImage Paint(int size, Shape shape) {
    engine::IconPainter painter(size);
    if (shape == Shape::Rounded) {
        painter.Fill(Box({-1, -1}, {1, 1}, 0.36f), kTile);
    } else {
        // The tile is filled before the inset, so it reaches every edge while the later layers
        // shrink.
        painter.Fill([](engine::Vector2) { return true; }, kTile).Inset(0.8f);
    }
    // The smaller disc leaves a gold band 0.1 wide.
    painter.Fill(Circle({0, 0}, 0.86f), kRing).Fill(Circle({0, 0}, 0.76f), kInner).Inset(shape == Shape::Rounded ? 0.52f : 0.42f);
    engine::UiIcons::Paint("gem", painter);
    const engine::TexturePtr texture = painter.Render("app-icon");
    return {size, size, texture->Pixels()};
}

}  // namespace AppIcons

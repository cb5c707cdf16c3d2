#pragma once
// Paints small procedural pictures: layers of filled shapes, anti-aliased by supersampling.
// Shapes are point tests on the square [-1, 1] × [-1, 1], y up.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

using IconShape = std::function<bool(Vector2 p)>;

class IconPainter {
public:
    explicit IconPainter(int size) : size_(size) {}

    // Later layers paint over earlier ones.
    IconPainter& Fill(IconShape shape, Color color);
    // Shapes filled after this are drawn shrunk to this fraction of the square, about its centre:
    // a picture set inside a frame.
    IconPainter& Inset(float fraction);
    // The pixels are painted when first asked for (see Texture).
    TexturePtr Render(std::string name) const;

private:
    struct Layer {
        IconShape shape;
        Color color;
    };
    static std::vector<std::uint8_t> Paint(int size, const std::vector<Layer>& layers);

    int size_;
    float inset_ = 1.0f;
    std::vector<Layer> layers_;
};

namespace IconShapes {
IconShape Circle(Vector2 centre, float radius);
IconShape Ellipse(Vector2 centre, Vector2 radii);
IconShape Box(Vector2 min, Vector2 max, float cornerRadius = 0);
// Any simple polygon (even-odd rule).
IconShape Polygon(std::vector<Vector2> points);
// The part of a disc between two angles, in degrees counter-clockwise from +x.
IconShape Sector(Vector2 centre, float radius, float fromDegrees, float toDegrees);
IconShape Union(std::vector<IconShape> parts);
IconShape Minus(IconShape shape, IconShape hole);
IconShape Intersect(IconShape a, IconShape b);
IconShape Above(float y);
}  // namespace IconShapes

}  // namespace engine

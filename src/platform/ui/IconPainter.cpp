/*
 * Paints square icons from layered shapes, where a shape is a function telling whether a point is
 * inside it. Coordinates run from -1 to 1 on both axes with y up. Fill stacks layers, Render hands
 * a copy of them to a painted texture, and Paint tests several points per pixel and averages them,
 * which smooths the edges. The IconShapes functions make basic shapes and combine them into new
 * ones.
 */
#include "platform/ui/IconPainter.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kSamplesPerAxis = 3;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

IconPainter& IconPainter::Fill(IconShape shape, Color color) {
    // Dividing the point shrinks the shape about the centre: with an inset of 0.8, the point 0.8
    // is tested as 1.0. The scale is captured here, so a later Inset affects only layers filled
    // after it, and it replaces the earlier fraction instead of multiplying it. The fraction must
    // not be zero.
    if (inset_ != 1.0f) {
        shape = [shape = std::move(shape), scale = 1.0f / inset_](Vector2 p) { return shape(p * scale); };
    }
    layers_.push_back({std::move(shape), color});
    return *this;
}

IconPainter& IconPainter::Inset(float fraction) {
    inset_ = fraction;
    return *this;
}

TexturePtr IconPainter::Render(std::string name) const {
    // The layers are copied: the painter may be changed or gone by the time the pixels are asked for.
    return Texture::Painted(std::move(name), size_, size_, [size = size_, layers = layers_] { return Paint(size, layers); });
}

std::vector<std::uint8_t> IconPainter::Paint(int size, const std::vector<Layer>& layers) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    // Samples sit at the centres of a finer grid: for size 2 there are 6 per axis, 1/3 apart, the
    // first at -1 + 1/6. Row 0 is the top, so y counts down from 1.
    const float step = 2.0f / static_cast<float>(size * kSamplesPerAxis);
    const float sampleWeight = 1.0f / (kSamplesPerAxis * kSamplesPerAxis);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Premultiplied sum of the topmost layer at each sample.
            Color sum = Color::clear();
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const Vector2 p{-1.0f + (static_cast<float>(column * kSamplesPerAxis + sx) + 0.5f) * step,
                                    1.0f - (static_cast<float>(row * kSamplesPerAxis + sy) + 0.5f) * step};
                    // Searched from the back, so the layer filled last wins. It hides those below
                    // even where its colour is translucent; layers do not blend with each other.
                    const auto top = std::find_if(layers.rbegin(), layers.rend(), [&](const Layer& l) { return l.shape(p); });
                    if (top == layers.rend()) continue;
                    const Color& c = top->color;
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            std::uint8_t* out = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)) * 4];
            const float alpha = sum.a * sampleWeight;
            // Colour is divided by the summed alpha, not by the sample count, so edges keep their
            // full colour. If 3 of 9 samples hit opaque red, red is 3 / 3 = 1 and alpha 3 / 9,
            // stored as 85. With no hit the factor is 0, avoiding a division by zero.
            const float unpremultiply = sum.a > 0 ? 1.0f / sum.a : 0.0f;
            out[0] = ToByte(sum.r * unpremultiply);
            out[1] = ToByte(sum.g * unpremultiply);
            out[2] = ToByte(sum.b * unpremultiply);
            out[3] = ToByte(alpha);
        }
    }
    return rgba;
}

namespace IconShapes {

IconShape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).magnitude() <= radius; };
}

IconShape Ellipse(Vector2 centre, Vector2 radii) {
    return [=](Vector2 p) {
        const float dx = (p.x - centre.x) / radii.x;
        const float dy = (p.y - centre.y) / radii.y;
        return dx * dx + dy * dy <= 1.0f;
    };
}

IconShape Box(Vector2 min, Vector2 max, float cornerRadius) {
    return [=](Vector2 p) {
        if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
        // Distance past the inner rectangle whose corners are the rounding's centres.
        const float dx = std::max({min.x + cornerRadius - p.x, p.x - (max.x - cornerRadius), 0.0f});
        const float dy = std::max({min.y + cornerRadius - p.y, p.y - (max.y - cornerRadius), 0.0f});
        // With max at (1, 1) and a corner radius of 0.25, the point (0.9, 0.9) is 0.15 past on
        // both axes: 0.045 <= 0.0625, inside. At (0.95, 0.95) it is 0.08, outside. A radius of 0
        // leaves square corners, as both distances are then 0 within the box.
        return dx * dx + dy * dy <= cornerRadius * cornerRadius;
    };
}

IconShape Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](Vector2 p) {
        bool inside = false;
        // Even-odd rule: edges crossed to the right of the point are counted, j trailing i so that
        // the last point joins the first. With no points the loop never runs and nothing is
        // inside.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i];
            const Vector2 b = points[j];
            // The first test skips horizontal edges, so the division never sees equal heights, and
            // it counts a vertex level with the point on one side only, so a crossing there is not
            // counted twice.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

IconShape Sector(Vector2 centre, float radius, float fromDegrees, float toDegrees) {
    return [=](Vector2 p) {
        const Vector2 d = p - centre;
        if (d.magnitude() > radius) return false;
        // Angles run counterclockwise from the x axis and are measured from the start edge, so a
        // sector may cross 0: from 350 to 10 the sweep is 20, and a point at 5 degrees lies 15
        // into it.
        const float angle = Mathf::Repeat360(std::atan2(d.y, d.x) * Mathf::Rad2Deg - fromDegrees);
        return angle <= Mathf::Repeat360(toDegrees - fromDegrees);
    };
}

IconShape Union(std::vector<IconShape> parts) {
    return [parts = std::move(parts)](Vector2 p) {
        return std::any_of(parts.begin(), parts.end(), [&](const IconShape& s) { return s(p); });
    };
}

IconShape Minus(IconShape shape, IconShape hole) {
    return [=](Vector2 p) { return shape(p) && !hole(p); };
}

IconShape Intersect(IconShape a, IconShape b) {
    return [=](Vector2 p) { return a(p) && b(p); };
}

IconShape Above(float y) {
    return [=](Vector2 p) { return p.y >= y; };
}

}  // namespace IconShapes

}  // namespace engine

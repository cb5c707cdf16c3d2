/*
 * Reduces an affine placement to what the renderer takes: an upright box, a rotation about its
 * centre and texture corners.
 */
#include "platform/ui/UiScreenQuad.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <utility>

namespace engine {

std::optional<UiQuad> ToScreenQuad(const UiAffine& placement, const UiLocalQuad& quad, float screenHeight) {
    constexpr float kNoArea = 1e-6f;
    constexpr float kNoTurn = 1e-4f;
    Vector2 across = placement.xAxis * (quad.max.x - quad.min.x);
    const Vector2 up = placement.yAxis * (quad.max.y - quad.min.y);
    const float width = across.magnitude();
    const float height = up.magnitude();
    // Tested before any angle is taken, since atan2 of a vanishing edge would give no meaningful
    // direction.
    if (width < kNoArea || height < kNoArea) return std::nullopt;

    UiQuad out;
    out.uvMin = quad.uvTopLeft;
    out.uvMax = quad.uvBottomRight;
    // A mirrored placement is drawn as the unmirrored quad turned, with its texture flipped.
    if (placement.determinant() < 0) {
        // With xAxis (-1, 0) and yAxis (0, 1), across turns from (-w, 0) to (w, 0): the angle is 0
        // instead of 180, and the swapped u keeps the image mirrored.
        across = across * -1.0f;
        std::swap(out.uvMin.x, out.uvMax.x);
    }
    float degrees = std::atan2(across.y, across.x) * Mathf::Rad2Deg;
    if (std::fabs(degrees) < kNoTurn) degrees = 0.0f;

    const Vector2 centre = placement.Map((quad.min + quad.max) * 0.5f);
    const Vector2 half{width * 0.5f, height * 0.5f};
    // Flips y: a centre at 100 on a 960 high screen lands at 860.
    const Vector2 screenCentre{centre.x, screenHeight - centre.y};
    out.min = screenCentre - half;
    out.max = screenCentre + half;
    out.texture = quad.texture;
    out.color = quad.color;
    out.rotationDegrees = degrees;
    out.radialFill = quad.radialFill;
    return out;
}

}  // namespace engine

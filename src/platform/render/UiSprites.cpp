#include "platform/render/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kTurn = 2.0f * Mathf::PI;

// Maps points of one quad (unrotated pixels) to rotated pixels and interpolated UVs.
class QuadFrame {
public:
    explicit QuadFrame(const UiQuad& q)
        : quad_(q), centre_((q.min + q.max) * 0.5f), half_((q.max - q.min) * 0.5f),
          cos_(std::cos(q.rotationDegrees * Mathf::Deg2Rad)), sin_(std::sin(q.rotationDegrees * Mathf::Deg2Rad)) {}

    Vector2 centre() const { return centre_; }
    Vector2 half() const { return half_; }

    SpriteVertex At(Vector2 p) const {
        const Vector2 d = p - centre_;
        // Counter-clockwise on screen is clockwise in y-down coordinates.
        const Vector2 turned{centre_.x + d.x * cos_ + d.y * sin_, centre_.y - d.x * sin_ + d.y * cos_};
        const Vector2 size = quad_.max - quad_.min;
        const float s = size.x != 0 ? (p.x - quad_.min.x) / size.x : 0.0f;
        const float t = size.y != 0 ? (p.y - quad_.min.y) / size.y : 0.0f;
        const Vector2 uv{Mathf::LerpUnclamped(quad_.uvMin.x, quad_.uvMax.x, s),
                         Mathf::LerpUnclamped(quad_.uvMin.y, quad_.uvMax.y, t)};
        return {{turned.x, turned.y, 0.0f}, uv, quad_.color};
    }

private:
    const UiQuad& quad_;
    Vector2 centre_, half_;
    float cos_, sin_;
};

// Where the ray from the centre at `angle` (clockwise from 12 o'clock) meets the quad's edge.
Vector2 EdgePoint(const QuadFrame& frame, float angle) {
    const Vector2 dir{std::sin(angle), -std::cos(angle)};
    const Vector2 h = frame.half();
    const float reach = std::max(std::fabs(dir.x) / std::max(h.x, 1e-6f), std::fabs(dir.y) / std::max(h.y, 1e-6f));
    return frame.centre() + dir / reach;
}

// The filled sector as a fan of triangles from the centre, through every corner it sweeps past.
void AppendRadial(SpriteBatch& batch, const UiQuad& quad, const QuadFrame& frame) {
    const float end = Mathf::Clamp01(quad.radialFill) * kTurn;
    const Vector2 h = frame.half();
    const float corner = std::atan2(h.x, h.y);  // top-right corner, clockwise from 12 o'clock
    std::vector<float> angles{0.0f};
    for (float a : {corner, Mathf::PI - corner, Mathf::PI + corner, kTurn - corner}) {
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    const SpriteVertex centre = frame.At(frame.centre());
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const SpriteVertex a = frame.At(EdgePoint(frame, angles[i]));
        const SpriteVertex b = frame.At(EdgePoint(frame, angles[i + 1]));
        batch.AddQuad(quad.texture, {{centre, a, b, b}});
    }
}

}  // namespace

void AppendUiQuads(SpriteBatch& batch, const UiDrawList& list, const UiAtlas* atlas) {
    for (const UiQuad& listed : list.quads) {
        if (listed.radialFill <= 0.0f) continue;
        const UiQuad quad = atlas ? atlas->Remap(listed) : listed;
        const QuadFrame frame(quad);
        if (quad.radialFill < 1.0f) {
            AppendRadial(batch, quad, frame);
            continue;
        }
        batch.AddQuad(quad.texture, {{frame.At(quad.min),
                                      frame.At({quad.max.x, quad.min.y}),
                                      frame.At(quad.max),
                                      frame.At({quad.min.x, quad.max.y})}});
    }
}

}  // namespace engine

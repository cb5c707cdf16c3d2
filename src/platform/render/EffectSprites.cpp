/*
 * Turns lines and particles into textured world-space quads appended to a SpriteBatch. Both kinds
 * are turned to the camera here on the CPU, so the quads hold for one camera position and must be
 * rebuilt when it moves.
 */
#include "platform/render/EffectSprites.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color Tint(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A soft round dot, so particles read as puffs and sparks rather than squares.
TexturePtr MakeParticleDot() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture>();
    texture->name = "particle_dot";
    texture->width = texture->height = kSize;
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1, so the dot is symmetric: x = 0 gives about -0.97 and x
            // = 31 about 0.97. Corners lie further than 1 from the middle and clamp to alpha 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float alpha = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            std::uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            // The square root fattens the dot: halfway out, 0.5 becomes about 0.71, stored as 180.
            // The colour stays white everywhere, so the shape lies in alpha alone.
            p[3] = static_cast<std::uint8_t>(std::sqrt(alpha) * 255.0f);
        }
    }
    return texture;
}

// Built at the first call and then shared, so all particle quads carry the same texture.
const TexturePtr& ParticleDot() {
    static const TexturePtr dot = MakeParticleDot();
    return dot;
}

}  // namespace

void AppendLineStrip(SpriteBatch& batch, const LineRenderer& line, const Vector3& cameraPosition) {
    const std::vector<Vector3>& points = line.positions;
    if (points.size() < 2) return;
    std::vector<float> along(points.size(), 0.0f);
    // Running length up to each point: segments of 1 and 3 give 0, 1, 4, hence u of 0, 0.25 and 1.
    // Width and texture thus follow distance, not point count.
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    // Keeps the divisions below finite when all points coincide.
    const float length = std::max(along.back(), 1e-6f);

    const Color color = line.material ? Tint(line.color, line.material->color) : line.color;
    const TexturePtr texture = line.material ? line.material->mainTexture : nullptr;
    // Each point's half-width offset, across its tangent and the view direction.
    auto side = [&](size_t i) {
        // The tangent runs from the previous point to the next, or along the single neighbouring
        // segment at either end, so a bend gets an averaged direction.
        const Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // Perpendicular to both the line and the direction to the camera, which turns the strip's
        // flat side to the viewer.
        const Vector3 across = Vector3::Cross(tangent, cameraPosition - points[i]).normalized();
        const float width = Mathf::LerpUnclamped(line.startWidth, line.endWidth, along[i] / length);
        return across * (width * 0.5f);
    };
    Vector3 sideA = side(0);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 sideB = side(i + 1);
        const float u0 = along[i] / length;
        const float u1 = along[i + 1] / length;
        batch.AddQuad(texture, {{{points[i] - sideA, {u0, 0}, color},
                                 {points[i] + sideA, {u0, 1}, color},
                                 {points[i + 1] + sideB, {u1, 1}, color},
                                 {points[i + 1] - sideB, {u1, 0}, color}}});
        // The next quad starts from the same offset this one ended with, so the strip has no gaps
        // at its joints.
        sideA = sideB;
    }
}

void AppendParticles(SpriteBatch& batch, const ParticleSystem& system, const Vector3& right, const Vector3& up) {
    for (const Particle& p : system.particles()) {
        // size is the full edge length, so each axis reaches half of it from the centre.
        const Vector3 r = right * (p.size * 0.5f);
        const Vector3 u = up * (p.size * 0.5f);
        batch.AddQuad(ParticleDot(), {{{p.position - r - u, {0, 0}, p.color},
                                       {p.position + r - u, {1, 0}, p.color},
                                       {p.position + r + u, {1, 1}, p.color},
                                       {p.position - r + u, {0, 1}, p.color}}});
    }
}

}  // namespace engine

/*
 * Generates the props' shapes by lathing a profile, extruding an outline or sweeping a path. Each
 * Make function computes or lists points and hands them to a shape helper, and the public
 * functions go through Shared so that this happens on the first call only. Computed outlines stop
 * one step short of their start, since they close on themselves, while the open paths include
 * their last point.
 */
#include "scenes/art/PropMeshes.h"

#include "platform/math/Mathf.h"
#include "scenes/art/ShapeMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Art::PropMeshes {

namespace {

using engine::Vector2;
using engine::Vector3;
constexpr float kTau = 2 * engine::Mathf::PI;

engine::MeshPtr MakeGem() {
    // Radius and height, from the lower tip upwards. The equal radii at 0 and 0.08 make an upright
    // girdle, and the two points at 0.26 make the flat table.
    constexpr std::array<Vector2, 5> kProfile{{{0, -0.5f}, {0.5f, 0.0f}, {0.5f, 0.08f}, {0.3f, 0.26f}, {0, 0.26f}}};
    return Lathe("gem", kProfile, 8, Shading::Faceted);
}

engine::MeshPtr MakeCrystal() {
    constexpr std::array<Vector2, 4> kProfile{{{0, -0.5f}, {0.17f, -0.3f}, {0.17f, 0.3f}, {0, 0.5f}}};
    return Lathe("crystal", kProfile, 6, Shading::Faceted);
}

engine::MeshPtr MakeBolt() {
    constexpr std::array<Vector2, 6> kOutline{
        {{0.1f, 0.5f}, {-0.28f, -0.05f}, {-0.02f, -0.05f}, {-0.12f, -0.5f}, {0.28f, 0.08f}, {0.02f, 0.08f}}};
    return Extrude("bolt", kOutline, 0.2f);
}

// The classic parametric heart, fitted into a unit-wide box about the origin.
engine::MeshPtr MakeHeart() {
    constexpr int kSteps = 40;
    std::vector<Vector2> outline;
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int i = 0; i < kSteps; ++i) {
        const float t = kTau * static_cast<float>(i) / kSteps;
        // With a whole exponent, pow keeps the sign of a negative sine, which gives the left half.
        const Vector2 p{16 * std::pow(std::sin(t), 3.0f),
                        13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)};
        outline.push_back(p);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vector2 centre = (low + high) * 0.5f;
    // Both axes are divided by the width to keep the proportions: x spans 32 units and becomes
    // -0.5 to 0.5, while y spans about 29 and ends up about 0.9 tall.
    for (Vector2& p : outline) p = (p - centre) / (high.x - low.x);
    // The curve runs clockwise; extrusion wants counter-clockwise.
    std::reverse(outline.begin(), outline.end());
    return Extrude("heart", outline, 0.3f);
}

engine::MeshPtr MakeSwirl() {
    constexpr int kSteps = 48;
    constexpr float kTurns = 1.6f;
    std::vector<Vector3> path;
    for (int i = 0; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        const float angle = kTau * kTurns * f;
        const float radius = 0.5f - 0.34f * f;
        path.push_back({radius * std::cos(angle), f - 0.5f, radius * std::sin(angle)});
    }
    return Sweep("swirl", path, Vector3::up(), 0.05f, 0.22f);
}

engine::MeshPtr MakeCoil() {
    constexpr int kSteps = 72;
    constexpr float kTurns = 3.0f;
    std::vector<Vector3> path;
    for (int i = 0; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        const float angle = kTau * kTurns * f;
        // Radius and half height are 0.45, which leaves 0.05 for half of the wire's 0.1 thickness,
        // so the spring just fills the unit box.
        path.push_back({0.45f * std::cos(angle), 0.9f * f - 0.45f, 0.45f * std::sin(angle)});
    }
    return Sweep("coil", path, Vector3::up(), 0.1f, 0.1f);
}

engine::MeshPtr MakePuddle() {
    constexpr int kSteps = 28;
    std::vector<Vector2> outline;
    for (int i = 0; i < kSteps; ++i) {
        const float a = kTau * static_cast<float>(i) / kSteps;
        // The waves make 3 and 5 whole cycles, so the edge closes without a step, and the radius
        // stays between 0.34 and 0.5.
        const float r = 0.42f + 0.05f * std::sin(3 * a) + 0.03f * std::cos(5 * a + 1.0f);
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // Laid down: the outline's plane becomes the ground.
    return Turned(*Extrude("puddle", outline, 1.0f), {90, 0, 0});
}

engine::MeshPtr MakeArrow() {
    constexpr std::array<Vector2, 7> kOutline{
        {{0, 0.5f}, {-0.4f, 0.05f}, {-0.15f, 0.05f}, {-0.15f, -0.5f}, {0.15f, -0.5f}, {0.15f, 0.05f}, {0.4f, 0.05f}}};
    return Extrude("arrow", kOutline, 0.2f);
}

// As a template argument, each function gets its own instantiation and so its own static. Passed
// as an ordinary parameter, all would share one static and every shape would be the first one
// built.
template <engine::MeshPtr (*Make)()>
engine::MeshPtr Shared() {
    static const engine::MeshPtr mesh = Make();
    return mesh;
}

}  // namespace

engine::MeshPtr Gem() { return Shared<MakeGem>(); }
engine::MeshPtr Crystal() { return Shared<MakeCrystal>(); }
engine::MeshPtr Bolt() { return Shared<MakeBolt>(); }
engine::MeshPtr Heart() { return Shared<MakeHeart>(); }
engine::MeshPtr Swirl() { return Shared<MakeSwirl>(); }
engine::MeshPtr Coil() { return Shared<MakeCoil>(); }
engine::MeshPtr Puddle() { return Shared<MakePuddle>(); }
engine::MeshPtr Arrow() { return Shared<MakeArrow>(); }

}  // namespace Art::PropMeshes

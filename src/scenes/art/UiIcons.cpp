/*
 * Draws the icons from shape maths and turns them into textures. A painter function adds filled
 * shapes to an IconPainter, in coordinates that stay within −1 to 1 with y upwards, and later
 * fills cover earlier ones. Painters() ties a name to its function. Get renders that function at
 * kIconSize and keeps the texture for later requests, while Paint runs it on the caller's own
 * painter and stores nothing, so a change to a function shows in both.
 */
#include "scenes/art/UiIcons.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace engine::UiIcons {

namespace {
using namespace IconShapes;
using Painter = void (*)(IconPainter&);

constexpr Color kGold{1.0f, 0.78f, 0.2f};
constexpr Color kWhite{0.95f, 0.95f, 0.97f};

void Gem(IconPainter& p) {
    // The first fill is the whole outline; the facets laid over it leave its colour showing in the
    // lower middle and at the two upper corners.
    p.Fill(Polygon({{-0.85f, 0.3f}, {-0.45f, 0.72f}, {0.45f, 0.72f}, {0.85f, 0.3f}, {0, -0.85f}}), {0.25f, 0.8f, 1.0f})
        .Fill(Polygon({{-0.45f, 0.72f}, {0.45f, 0.72f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}), {0.65f, 0.95f, 1.0f})
        .Fill(Polygon({{-0.85f, 0.3f}, {-0.3f, 0.3f}, {0, -0.85f}}), {0.45f, 0.88f, 1.0f})
        .Fill(Polygon({{0.3f, 0.3f}, {0.85f, 0.3f}, {0, -0.85f}}), {0.1f, 0.55f, 0.85f});
}

void Key(IconPainter& p) {
    // The shaft starts at x = −0.12, inside the ring's outer edge at −0.08, so the two join
    // without a seam and the hole stays open.
    p.Fill(Union({Minus(Circle({-0.48f, 0}, 0.4f), Circle({-0.48f, 0}, 0.17f)),
                  Box({-0.12f, -0.09f}, {0.9f, 0.09f}),
                  Box({0.5f, -0.38f}, {0.64f, -0.09f}),
                  Box({0.74f, -0.3f}, {0.88f, -0.09f})}),
           kGold);
}

void Heart(IconPainter& p) {
    // The curve (x² + y² − 1)³ = x²y³, scaled into the square.
    p.Fill([](Vector2 q) {
        const float x = q.x / 0.8f;
        // Adding 0.15 moves the heart down by 0.12. At x = 0 the curve spans y from −1 to 1, which
        // is −0.92 to 0.68 in the square: the tip and the notch between the lobes.
        const float y = q.y / 0.8f + 0.15f;
        const float a = x * x + y * y - 1.0f;
        return a * a * a - x * x * y * y * y <= 0.0f;
    }, {0.93f, 0.2f, 0.3f}).Fill(Ellipse({-0.38f, 0.38f}, {0.16f, 0.12f}), {1.0f, 0.55f, 0.6f});
}

void Bolt(IconPainter& p) {
    p.Fill(Polygon({{0.2f, 0.95f}, {-0.55f, -0.1f}, {-0.05f, -0.1f}, {-0.25f, -0.95f}, {0.55f, 0.15f}, {0.05f, 0.15f}}),
           {1.0f, 0.85f, 0.15f});
}

IconShape ShieldShape(float scale, float lift) {
    // Captures by value because the returned shape is called after scale and lift have gone out of
    // scope.
    return [=](Vector2 q) {
        const Vector2 s{q.x / scale, (q.y - lift) / scale};
        if (s.y > 0.78f || s.y < -0.92f) return false;
        // Straight sides above the middle, then narrowing to a point at the bottom.
        const float down = std::max(0.0f, -s.y / 0.92f);
        // The half width shrinks with the square of the depth: at s.y = −0.46, down is 0.5 and the
        // half width 0.72 × 0.75 = 0.54; at −0.92 it reaches 0.
        return std::fabs(s.x) <= 0.72f * (1.0f - down * down);
    };
}

void Shield(IconPainter& p) {
    p.Fill(ShieldShape(1.0f, 0.04f), {0.22f, 0.47f, 0.92f}).Fill(ShieldShape(0.72f, 0.06f), {0.5f, 0.75f, 1.0f});
}

void Lock(IconPainter& p) {
    // The ring is cut at y = 0.3 and the legs carry on from there, so their x range must match its
    // radii, 0.27 to 0.45. They end at 0, hidden behind the body, whose top is at 0.1.
    p.Fill(Union({Intersect(Minus(Circle({0, 0.3f}, 0.45f), Circle({0, 0.3f}, 0.27f)), Above(0.3f)),
                  Box({-0.45f, 0}, {-0.27f, 0.3f}),
                  Box({0.27f, 0}, {0.45f, 0.3f})}),
           {0.75f, 0.78f, 0.82f})
        .Fill(Box({-0.65f, -0.85f}, {0.65f, 0.1f}, 0.12f), {0.98f, 0.72f, 0.2f})
        .Fill(Union({Circle({0, -0.3f}, 0.13f), Box({-0.05f, -0.62f}, {0.05f, -0.3f})}), {0.35f, 0.2f, 0.05f});
}

void Play(IconPainter& p) { p.Fill(Polygon({{-0.5f, 0.72f}, {-0.5f, -0.72f}, {0.78f, 0}}), kWhite); }

void Gear(IconPainter& p) {
    constexpr int kTeeth = 8;
    p.Fill([](Vector2 q) {
        const float r = q.magnitude();
        if (r <= 0.26f || r > 0.92f) return false;
        if (r <= 0.66f) return true;
        const float pitch = 2.0f * Mathf::PI / kTeeth;
        const float angle = std::atan2(q.y, q.x);
        // Angle to the nearest tooth's centre line. With 8 teeth the pitch is 45°, so a point at
        // 50° is 5° off; times r = 0.8 that is an arc of about 0.07, within the tooth. Measuring
        // arc length instead of angle keeps a tooth equally wide from root to tip.
        const float fromTooth = angle - std::round(angle / pitch) * pitch;
        return std::fabs(fromTooth) * r <= 0.16f;
    }, kWhite);
}

void Wheel(IconPainter& p) {
    constexpr Color kSlices[] = {{0.93f, 0.26f, 0.3f}, {1.0f, 0.8f, 0.2f}, {0.25f, 0.55f, 0.95f},
                                 {0.3f, 0.8f, 0.4f},   {0.65f, 0.35f, 0.9f}, {1.0f, 0.55f, 0.15f}};
    p.Fill(Minus(Circle({0, 0}, 0.96f), Circle({0, 0}, 0.84f)), kGold);
    for (int i = 0; i < 6; ++i) {
        // Slices start at the top and run on past 360°: the last goes from 390° to 450°. The loop
        // count must match kSlices.
        const float from = 90.0f + 60.0f * static_cast<float>(i);
        p.Fill(Sector({0, 0}, 0.84f, from, from + 60.0f), kSlices[i]);
    }
    p.Fill(Circle({0, 0}, 0.14f), kWhite);
}

void Gift(IconPainter& p) {
    constexpr Color kRibbon{1.0f, 0.85f, 0.25f};
    p.Fill(Box({-0.72f, -0.88f}, {0.72f, 0.22f}), {0.9f, 0.22f, 0.3f})
        .Fill(Box({-0.84f, 0.22f}, {0.84f, 0.5f}), {0.78f, 0.15f, 0.25f})
        .Fill(Box({-0.12f, -0.88f}, {0.12f, 0.5f}), kRibbon)
        .Fill(Union({Ellipse({-0.26f, 0.66f}, {0.24f, 0.16f}), Ellipse({0.26f, 0.66f}, {0.24f, 0.16f})}), kRibbon)
        .Fill(Circle({0, 0.6f}, 0.1f), {0.9f, 0.65f, 0.1f});
}

void Shop(IconPainter& p) {
    p.Fill(Intersect(Minus(Circle({0, 0.3f}, 0.4f), Circle({0, 0.3f}, 0.28f)), Above(0.3f)), {0.7f, 0.38f, 0.1f})
        .Fill(Polygon({{-0.72f, 0.3f}, {0.72f, 0.3f}, {0.82f, -0.88f}, {-0.82f, -0.88f}}), {1.0f, 0.6f, 0.15f})
        .Fill(Circle({0, -0.3f}, 0.2f), {1.0f, 0.9f, 0.55f});
}

void Missing(IconPainter& p) {
    p.Fill([](Vector2) { return true; }, {0, 0, 0})
        .Fill([](Vector2 q) { return (q.x < 0) != (q.y < 0); }, {1, 0, 1});
}

// The transparent comparator lets a string_view be looked up without building a string. Missing is
// left out on purpose: listed here, it would show up in Names() and count as a known icon in
// Paint.
const std::map<std::string, Painter, std::less<>>& Painters() {
    static const std::map<std::string, Painter, std::less<>> painters{
        {"gem", Gem},   {"key", Key},     {"heart", Heart}, {"bolt", Bolt}, {"shield", Shield},
        {"lock", Lock}, {"play", Play},   {"gear", Gear},   {"wheel", Wheel}, {"gift", Gift},
        {"shop", Shop},
    };
    return painters;
}

TexturePtr Render(std::string_view name, Painter paint) {
    IconPainter painter(kIconSize);
    paint(painter);
    return painter.Render("icon:" + std::string(name));
}
}  // namespace

TexturePtr Get(std::string_view name) {
    static std::map<std::string, TexturePtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto& painters = Painters();
    const auto painter = painters.find(name);
    if (painter == painters.end()) {
        // Unknown names are not cached, so each request logs again, but they all share one checker
        // texture, rendered the first time.
        Log::Info("ui: no icon named '{}'; showing a checker instead", name);
        static const TexturePtr missing = Render("missing", Missing);
        return missing;
    }
    return cache.emplace(std::string(name), Render(name, painter->second)).first->second;
}

bool Paint(std::string_view name, IconPainter& painter) {
    const auto& painters = Painters();
    const auto found = painters.find(name);
    if (found == painters.end()) return false;
    found->second(painter);
    return true;
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    // The views point at the map's own keys, which stay valid because the map is static and never
    // altered.
    for (const auto& [name, paint] : Painters()) names.emplace_back(name);
    return names;
}

}  // namespace engine::UiIcons

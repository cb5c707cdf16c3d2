/*
 * Paints the screens' icons in code, each once, and hands them out as textures by name. A lookup
 * tries the cache first, then the table of painters here, and passes a name found in neither to
 * the shared icon set. A painter lays shapes on an IconPainter in coordinates around a centre of
 * {0, 0}, with y upwards and the drawing kept within about 1 of the centre. Fills stack in call
 * order, so a later shape covers an earlier one and reordering a chain changes the picture.
 */
#include "scenes/screens/ScreenIcons.h"

#include "platform/math/Mathf.h"
#include "platform/ui/IconPainter.h"
#include "scenes/art/UiIcons.h"

#include <cmath>
#include <map>
#include <string>

namespace ScreenIcons {

namespace {

using namespace engine::IconShapes;
using engine::Color;
using engine::IconPainter;
using engine::Vector2;
using Painter = void (*)(IconPainter&);

constexpr Color kWhite{1, 1, 1};
// Taken from the shared set, so that icons painted here follow its size if that changes.
constexpr int kSize = engine::UiIcons::kIconSize;

// A bar of `width` from `a` to `b`.
engine::IconShape Bar(Vector2 a, Vector2 b, float width) {
    // The offset n is perpendicular to the bar and half its width long. From {0, 0} to {2, 0} with
    // width 0.3, n is {0, 0.15}, giving corners at y 0.15 and -0.15. The two ends must differ,
    // because their distance is a divisor.
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vector2 n{-d.y / length * width * 0.5f, d.x / length * width * 0.5f};
    return Polygon({a + n, b + n, b - n, a - n});
}

void Disc(IconPainter& p) { p.Fill(Circle({0, 0}, 0.98f), kWhite); }

void Glow(IconPainter& p) {
    constexpr int kRays = 12;
    std::vector<engine::IconShape> rays;
    // Rays start every 30 degrees and span 13, so the second runs from 30 to 43 and a gap of 17
    // follows each.
    for (int i = 0; i < kRays; ++i) {
        const float from = 360.0f / kRays * static_cast<float>(i);
        rays.push_back(Sector({0, 0}, 0.98f, from, from + 13.0f));
    }
    // The colours are translucent: joining the rays first lays their tint down as one shape, and
    // the centre disc then blends over it.
    p.Fill(Union(rays), {1.0f, 0.95f, 0.6f, 0.55f}).Fill(Circle({0, 0}, 0.55f), {1.0f, 0.95f, 0.7f, 0.5f});
}

void Video(IconPainter& p) {
    p.Fill(Box({-0.85f, -0.5f}, {0.35f, 0.5f}, 0.15f), kWhite)
        .Fill(Polygon({{0.3f, 0}, {0.9f, 0.45f}, {0.9f, -0.45f}}), kWhite)
        .Fill(Polygon({{-0.45f, 0.28f}, {-0.45f, -0.28f}, {0.05f, 0}}), {0.15f, 0.15f, 0.2f});
}

void Retry(IconPainter& p) {
    // The arrow head's base runs from y 0.3 to 0.98, so its middle, 0.64, is also the middle of
    // the ring's band from 0.5 to 0.78. Moving the cut sector means moving the head too.
    p.Fill(Minus(Minus(Circle({0, 0}, 0.78f), Circle({0, 0}, 0.5f)), Sector({0, 0}, 1.0f, 60.0f, 110.0f)), kWhite)
        .Fill(Polygon({{0.05f, 0.98f}, {0.05f, 0.3f}, {0.55f, 0.66f}}), kWhite);
}

void Close(IconPainter& p) {
    p.Fill(Union({Bar({-0.6f, -0.6f}, {0.6f, 0.6f}, 0.3f), Bar({-0.6f, 0.6f}, {0.6f, -0.6f}, 0.3f)}), kWhite);
}

void Next(IconPainter& p) {
    p.Fill(Union({Box({-0.8f, -0.18f}, {0.2f, 0.18f}), Polygon({{0.1f, 0.62f}, {0.85f, 0}, {0.1f, -0.62f}})}), kWhite);
}

void Ghost(IconPainter& p) {
    const auto body = Union({Circle({0, 0.2f}, 0.62f), Box({-0.62f, -0.7f}, {0.62f, 0.2f})});
    // The outer circles reach x 0.41 + 0.21 = 0.62, flush with the body's sides, and all three
    // rise to y -0.57, overlapping the body so the hem joins it.
    const auto hem = Union({Circle({-0.41f, -0.78f}, 0.21f), Circle({0.41f, -0.78f}, 0.21f), Circle({0, -0.78f}, 0.21f)});
    p.Fill(Union({Minus(body, Box({-0.7f, -1.0f}, {0.7f, -0.7f})), hem}), {0.8f, 0.75f, 1.0f})
        .Fill(Ellipse({-0.22f, 0.25f}, {0.11f, 0.16f}), {0.2f, 0.15f, 0.35f})
        .Fill(Ellipse({0.22f, 0.25f}, {0.11f, 0.16f}), {0.2f, 0.15f, 0.35f});
}

void Ice(IconPainter& p) {
    constexpr Color kIce{0.6f, 0.9f, 1.0f};
    std::vector<engine::IconShape> arms;
    for (int i = 0; i < 3; ++i) {
        // Angles of 90, 150 and 210 degrees: each bar crosses the centre, so three bars make six
        // arms.
        const float a = engine::Mathf::PI / 3.0f * static_cast<float>(i) + engine::Mathf::PI / 2.0f;
        const Vector2 tip{0.9f * std::cos(a), 0.9f * std::sin(a)};
        arms.push_back(Bar(tip * -1.0f, tip, 0.16f));
        for (float side : {-1.0f, 1.0f}) {
            const Vector2 at = tip * (0.6f * side);
            // On the far half of a bar the direction turns by PI, so its twigs also point
            // outwards. For the upright bar's top half, the twigs leave {0, 0.54} and end near
            // {-0.17, 0.79} and {0.17, 0.79}.
            const float b = a + (side > 0 ? 0.0f : engine::Mathf::PI);
            for (float turn : {0.6f, -0.6f}) {
                const Vector2 end{at.x + 0.3f * std::cos(b + turn), at.y + 0.3f * std::sin(b + turn)};
                arms.push_back(Bar(at, end, 0.12f));
            }
        }
    }
    p.Fill(Union(arms), kIce).Fill(Circle({0, 0}, 0.16f), kWhite);
}

void Bomb(IconPainter& p) {
    // The fuse goes first so that the ball hides its lower end.
    p.Fill(Bar({0.2f, 0.45f}, {0.55f, 0.8f}, 0.14f), {0.6f, 0.45f, 0.3f})
        .Fill(Circle({-0.1f, -0.15f}, 0.68f), {0.15f, 0.15f, 0.2f})
        .Fill(Ellipse({-0.35f, 0.1f}, {0.14f, 0.2f}), {0.45f, 0.45f, 0.55f})
        .Fill(Circle({0.62f, 0.86f}, 0.16f), {1.0f, 0.75f, 0.15f})
        .Fill(Circle({0.62f, 0.86f}, 0.08f), {1.0f, 0.95f, 0.7f});
}

void Mud(IconPainter& p) {
    p.Fill(Union({Ellipse({0, -0.35f}, {0.9f, 0.42f}), Ellipse({-0.35f, -0.05f}, {0.45f, 0.3f}),
                  Ellipse({0.35f, -0.1f}, {0.4f, 0.28f})}),
           {0.45f, 0.3f, 0.15f})
        .Fill(Circle({-0.3f, 0.35f}, 0.12f), {0.55f, 0.38f, 0.2f})
        .Fill(Circle({0.15f, 0.5f}, 0.08f), {0.55f, 0.38f, 0.2f})
        .Fill(Ellipse({-0.3f, -0.15f}, {0.25f, 0.08f}), {0.62f, 0.45f, 0.25f});
}

void Tick(IconPainter& p) {
    // The second bar starts at x -0.2, left of the first one's end at -0.12, so the strokes
    // overlap at the corner.
    p.Fill(Circle({0, 0}, 0.95f), {0.25f, 0.75f, 0.3f})
        .Fill(Union({Bar({-0.5f, 0.02f}, {-0.12f, -0.38f}, 0.24f), Bar({-0.2f, -0.38f}, {0.55f, 0.45f}, 0.24f)}), kWhite);
}

// The chest's pictures: a coin, a key lit and spent, a box closed and open.
void Coin(IconPainter& p) {
    p.Fill(Circle({0, 0}, 0.95f), {0.78f, 0.52f, 0.08f})
        .Fill(Circle({0, 0}, 0.8f), {1.0f, 0.8f, 0.2f})
        .Fill(Minus(Circle({0, 0}, 0.6f), Circle({0, 0}, 0.48f)), {0.85f, 0.6f, 0.1f})
        .Fill(Box({-0.1f, -0.32f}, {0.1f, 0.32f}, 0.06f), {0.85f, 0.6f, 0.1f})
        .Fill(Ellipse({-0.4f, 0.42f}, {0.16f, 0.1f}), {1.0f, 0.95f, 0.7f});
}

engine::IconShape KeyShape() {
    // The shaft starts at x -0.12, just inside the ring's right edge at -0.08, and both teeth hang
    // from its underside at y -0.1. The lit and spent keys share this outline, so they differ in
    // colour and shine but not in shape.
    return Union({Minus(Circle({-0.48f, 0}, 0.4f), Circle({-0.48f, 0}, 0.17f)), Box({-0.12f, -0.1f}, {0.9f, 0.1f}),
                  Box({0.5f, -0.4f}, {0.64f, -0.1f}), Box({0.74f, -0.32f}, {0.88f, -0.1f})});
}

void KeyOn(IconPainter& p) {
    p.Fill(KeyShape(), {1.0f, 0.78f, 0.2f}).Fill(Ellipse({-0.62f, 0.2f}, {0.1f, 0.06f}), {1.0f, 0.95f, 0.7f});
}

void KeyOff(IconPainter& p) { p.Fill(KeyShape(), {0.3f, 0.3f, 0.36f, 0.8f}); }

constexpr Color kWood{0.6f, 0.33f, 0.14f};
constexpr Color kWoodDark{0.42f, 0.22f, 0.09f};
constexpr Color kBand{1.0f, 0.78f, 0.2f};

void Chest(IconPainter& p) {
    // The lid is the upper half of an ellipse, cut at y 0.2 where the box ends. The bands come
    // after both so that they run across the box and lid, and the lock plate and keyhole go on
    // last.
    p.Fill(Box({-0.9f, -0.8f}, {0.9f, 0.2f}, 0.08f), kWood)
        .Fill(Intersect(Ellipse({0, 0.2f}, {0.9f, 0.55f}), Above(0.2f)), kWoodDark)
        .Fill(Box({-0.9f, 0.12f}, {0.9f, 0.28f}), kBand)
        .Fill(Box({-0.62f, -0.8f}, {-0.46f, 0.75f}), kBand)
        .Fill(Box({0.46f, -0.8f}, {0.62f, 0.75f}), kBand)
        .Fill(Box({-0.16f, -0.2f}, {0.16f, 0.3f}, 0.05f), {0.95f, 0.9f, 0.8f})
        .Fill(Circle({0, 0.08f}, 0.06f), {0.2f, 0.15f, 0.1f});
}

void ChestOpen(IconPainter& p) {
    // Painted back to front: the raised lid, the glow, then the box, whose top at y 0.05 hides the
    // lower part of the glow and leaves it rising from the opening.
    p.Fill(Polygon({{-0.85f, 0.1f}, {-0.6f, 0.95f}, {0.6f, 0.95f}, {0.85f, 0.1f}}), kWoodDark)
        .Fill(Ellipse({0, 0.1f}, {0.88f, 0.22f}), {1.0f, 0.93f, 0.55f})
        .Fill(Box({-0.9f, -0.8f}, {0.9f, 0.05f}, 0.08f), kWood)
        .Fill(Box({-0.62f, -0.8f}, {-0.46f, 0.05f}), kBand)
        .Fill(Box({0.46f, -0.8f}, {0.62f, 0.05f}), kBand);
}

// Built on the first call. The std::less<> comparator lets find take a string_view without
// building a string. A new painter needs an entry here, or its name goes to the shared set.
const std::map<std::string, Painter, std::less<>>& Painters() {
    static const std::map<std::string, Painter, std::less<>> painters{
        {"disc", Disc}, {"glow", Glow}, {"video", Video}, {"retry", Retry}, {"close", Close}, {"next", Next},
        {"ghost", Ghost}, {"ice", Ice}, {"bomb", Bomb}, {"mud", Mud}, {"tick", Tick},
        {"coin", Coin}, {"key_on", KeyOn}, {"key_off", KeyOff}, {"chest", Chest}, {"chest_open", ChestOpen},
    };
    return painters;
}

}  // namespace

engine::TexturePtr Get(std::string_view name) {
    static std::map<std::string, engine::TexturePtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto painter = Painters().find(name);
    // Names without a painter, such as "gem", are passed on at every call and never enter this
    // cache.
    if (painter == Painters().end()) return engine::UiIcons::Get(name);
    IconPainter icon(kSize);
    painter->second(icon);
    return cache.emplace(std::string(name), icon.Render("screen:" + std::string(name))).first->second;
}

std::vector<engine::TexturePtr> NewItemPictures() {
    // Invisibility, ice, bomb, shield, mud, health: the order of the new-item rows.
    return {Get("ghost"), Get("ice"), Get("bomb"), Get("shield"), Get("mud"), Get("heart")};
}

}  // namespace ScreenIcons

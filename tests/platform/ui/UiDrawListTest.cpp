/*
 * Builds small UI scenes, turns them into a draw list and checks the quads: their pixel corners,
 * texture coordinates, rotation, colour and order. The tests set up widgets through UiScene and
 * pass its world to BuildUiDrawList by way of Draw, with no frame run in between. Quads come back
 * to front, so an index into the list is also a drawing depth. Window pixels count y downwards
 * while UI units count it upwards, which is why the expected y values change sign.
 */
#include "UiTestKit.h"

#include "platform/ui/Outline.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using ui_test::UiScene;

namespace {
// Takes the size from the UI system, so a test that calls SetScreenSize first gets a list for that
// same screen.
UiDrawList Draw(UiScene& s) {
    const Vector2 screen = s.ui().screenSize();
    return BuildUiDrawList(s.world, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void ExpectVec(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}
}  // namespace

TEST(UiDrawList, FillAmountsShapeTheQuad) {
    using T = Image::Type;
    using M = Image::FillMethod;
    struct Case {
        const char* what;
        T type;
        M method;
        int origin;
        float amount;
        // When false, no quad at all is expected and the fields below are not compared.
        bool drawn;
        Vector2 min, max, uvMin, uvMax;  // the image is 200 × 100 at the centre of 1080 × 1920
        float radial;
    };
    // A linear fill cuts the rectangle and the texture by the same share, so the picture is
    // cropped and not squeezed. From the right at 0.25, the left edge moves to 640 - 0.25 * 200 =
    // 590 and u starts at 0.75. v grows downwards like the pixels: the bottom half has v from 0.5
    // to 1. A radial fill keeps the full quad and hands its amount on in radialFill.
    const Case cases[] = {
        {"simple ignores the fill", T::Simple, M::Horizontal, 0, 0.3f, true, {440, 910}, {640, 1010}, {0, 0}, {1, 1}, 1},
        {"from the left", T::Filled, M::Horizontal, 0, 0.25f, true, {440, 910}, {490, 1010}, {0, 0}, {0.25f, 1}, 1},
        {"from the right", T::Filled, M::Horizontal, 1, 0.25f, true, {590, 910}, {640, 1010}, {0.75f, 0}, {1, 1}, 1},
        {"from the bottom", T::Filled, M::Vertical, 0, 0.5f, true, {440, 960}, {640, 1010}, {0, 0.5f}, {1, 1}, 1},
        {"from the top", T::Filled, M::Vertical, 1, 0.5f, true, {440, 910}, {640, 960}, {0, 0}, {1, 0.5f}, 1},
        {"radial", T::Filled, M::Radial360, 0, 0.4f, true, {440, 910}, {640, 1010}, {0, 0}, {1, 1}, 0.4f},
        {"over full is full", T::Filled, M::Horizontal, 0, 1.7f, true, {440, 910}, {640, 1010}, {0, 0}, {1, 1}, 1},
        {"empty", T::Filled, M::Horizontal, 0, 0.0f, false, {}, {}, {}, {}, 1},
        {"below empty", T::Filled, M::Radial360, 0, -0.5f, false, {}, {}, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene s;
        Image* bar = s.MakeImage("bar", s.MakeCanvas()->transform(), {200, 100});
        bar->type = c.type;
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        const UiDrawList list = Draw(s);
        // An assertion that ends the test here, since quads[0] is read next.
        ASSERT_EQ(list.quads.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        const UiQuad& q = list.quads[0];
        ExpectVec(q.min, c.min, "min");
        ExpectVec(q.max, c.max, "max");
        ExpectVec(q.uvMin, c.uvMin, "uvMin");
        ExpectVec(q.uvMax, c.uvMax, "uvMax");
        EXPECT_FLOAT_EQ(q.radialFill, c.radial);
    }
}

TEST(UiDrawList, QuadsFollowTransformsThroughTheScaling) {
    UiScene s;
    s.ui().SetScreenSize(540, 960);  // scale 0.5
    Transform* canvas = s.MakeCanvas()->transform();
    GameObject* arm = CreateUiObject("arm", canvas);
    arm->transform()->SetLocalPosition({200, 0, 0});
    arm->transform()->SetLocalEulerAngles({0, 0, 90});
    Image* turned = s.MakeImage("turned", arm->transform(), {100, 50});
    turned->transform()->SetLocalPosition({100, 0, 0});
    Image* mirrored = s.MakeImage("mirrored", canvas, {100, 50}, {0, -400});
    mirrored->transform()->SetLocalScale({-1, 1, 1});
    // Neither this image, scaled to nothing, nor the fully transparent one after it may leave a
    // quad, so two of the four images remain.
    Image* collapsed = s.MakeImage("collapsed", canvas, {100, 50});
    collapsed->transform()->SetLocalScale({0, 0, 0});
    s.MakeImage("clear", canvas, {100, 50})->color = Color::clear();

    const UiDrawList list = Draw(s);
    ASSERT_EQ(list.quads.size(), 2u);
    // (100, 0) turned a quarter left about (200, 0): (200, 100) from the centre, 50 px up.
    const UiQuad& t = list.quads[0];
    // The corners are those of the unturned 50 × 25 pixel rectangle around the centre, which is
    // (270 + 100, 480 - 50) = (370, 430). The turn is given apart, in rotationDegrees.
    ExpectVec(t.min, {370 - 25, 430 - 12.5f}, "turned min");
    ExpectVec(t.max, {370 + 25, 430 + 12.5f}, "turned max");
    EXPECT_NEAR(t.rotationDegrees, 90, 1e-3);
    const UiQuad& m = list.quads[1];
    ExpectVec(m.min, {270 - 25, 680 - 12.5f}, "mirrored min");
    EXPECT_EQ(m.rotationDegrees, 0);
    // Mirroring keeps min as the left edge and swaps u instead, so the texture runs from 1 to 0.
    EXPECT_EQ(m.uvMin.x, 1);
    EXPECT_EQ(m.uvMax.x, 0);
}

TEST(UiDrawList, BackToFrontAcrossCanvasesAndHierarchy) {
    UiScene s;
    // Made first but with the higher sorting order, so creation order alone would give the wrong
    // result.
    Canvas* top = s.MakeCanvas("top", 1);
    Canvas* bottom = s.MakeCanvas("bottom", 0);
    auto tagged = [&](const char* name, Transform* parent, float tag) {
        Image* image = s.MakeImage(name, parent, {10, 10});
        // The red channel carries the tag through to the quad, where it identifies the image. Tag
        // 9 marks images that must not be drawn.
        image->color = {tag, 1, 1, 1};
        return image;
    };
    Image* panel = tagged("panel", bottom->transform(), 1);
    tagged("panel child", panel->transform(), 2);
    tagged("sibling", bottom->transform(), 3);
    tagged("hidden", bottom->transform(), 9)->gameObject()->SetActive(false);
    tagged("disabled", bottom->transform(), 9)->SetEnabled(false);
    tagged("above", top->transform(), 4);
    Canvas* off = s.MakeCanvas("off", 2);
    tagged("in a disabled canvas", off->transform(), 9);
    off->SetEnabled(false);

    std::vector<float> order;
    for (const UiQuad& q : Draw(s).quads) order.push_back(q.color.r);
    // A parent comes before its child, and the child before the parent's next sibling; the whole
    // lower canvas precedes the upper one.
    EXPECT_EQ(order, (std::vector<float>{1, 2, 3, 4}));
}

TEST(UiDrawList, OutlineDrawsShiftedCopiesBehindTheGraphic) {
    UiScene s;
    Image* badge = s.MakeImage("badge", s.MakeCanvas()->transform(), {100, 100});
    badge->color = {1, 0.5f, 0, 0.8f};
    auto* outline = badge->gameObject()->AddComponent<Outline>();
    outline->effectColor = {0, 0, 0, 0.5f};
    outline->effectDistance = {3, -3};

    const UiDrawList list = Draw(s);
    ASSERT_EQ(list.quads.size(), 5u);
    std::vector<std::pair<float, float>> shifts;
    for (size_t i = 0; i < 4; ++i) {
        const UiQuad& copy = list.quads[i];
        // The copies take the effect's colour, with its alpha multiplied by the graphic's: 0.5 *
        // 0.8 = 0.4.
        EXPECT_EQ(copy.color, (Color{0, 0, 0, 0.4f}));
        shifts.emplace_back(copy.min.x - 490, copy.min.y - 910);
    }
    // Sorted because the order among the four copies does not matter, only that each diagonal
    // shift occurs once.
    std::sort(shifts.begin(), shifts.end());
    EXPECT_EQ(shifts, (std::vector<std::pair<float, float>>{{-3, -3}, {-3, 3}, {3, -3}, {3, 3}}));
    // The graphic itself is last, hence on top of its copies, and is neither moved nor recoloured.
    EXPECT_EQ(list.quads[4].color, badge->color);
    EXPECT_EQ(list.quads[4].min, (Vector2{490, 910}));

    outline->SetEnabled(false);
    EXPECT_EQ(Draw(s).quads.size(), 1u);
}

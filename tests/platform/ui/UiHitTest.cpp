#include "UiTestKit.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiScene;

namespace {
// A layout for the 1080 × 1920 reference: one button in the middle, one held 150 units from the
// top-left corner, one 120 units from the right edge; all 200 × 100.
Canvas* BuildLayout(UiScene& s) {
    Canvas* canvas = s.MakeCanvas();
    s.MakeButton("centre", canvas->transform(), {200, 100});
    s.MakeButton("corner", canvas->transform(), {200, 100}, {150, -150}, {0, 1});
    s.MakeButton("right", canvas->transform(), {200, 100}, {-120, 0}, {1, 0.5f});
    return canvas;
}

struct Placement {
    const char* button;
    Vector2 window;  // expected centre, window pixels
};
struct ScreenCase {
    int width, height;
    float scale;  // pixels per reference unit
    std::vector<Placement> placements;
};

const std::vector<ScreenCase>& Screens() {
    static const std::vector<ScreenCase> cases{
        {1080, 1920, 1.0f, {{"centre", {540, 960}}, {"corner", {150, 150}}, {"right", {960, 960}}}},
        // Same shape, half size: everything halves.
        {540, 960, 0.5f, {{"centre", {270, 480}}, {"corner", {75, 75}}, {"right", {480, 480}}}},
        // Wider than the reference: height decides the scale, the extra width goes to the sides and
        // the anchored buttons keep their distance to their edges.
        {600, 800, 800.0f / 1920.0f, {{"centre", {300, 400}}, {"corner", {62.5f, 62.5f}}, {"right", {550, 400}}}},
    };
    return cases;
}

void ExpectPlacements(UiScene& s, const ScreenCase& screen, const std::string& how) {
    for (const Placement& p : screen.placements) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << how << " " << p.button);
        auto* button = s.world.Find(p.button)->GetComponent<Button>();
        const Vector2 at = s.PointOf(button);
        EXPECT_NEAR(at.x, p.window.x, 1e-3);
        EXPECT_NEAR(at.y, p.window.y, 1e-3);
        // The rectangle's edges, through the scale: just inside hits, just outside misses.
        const Vector2 half{100 * screen.scale, 50 * screen.scale};
        for (const Vector2 dir : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            const Vector2 edge{dir.x * half.x, dir.y * half.y};
            GameObject* inside = s.ui().RaycastAt(at + edge * 0.95f);
            EXPECT_EQ(inside ? inside->name() : "", p.button);
            EXPECT_EQ(s.ui().RaycastAt(at + edge * 1.05f), nullptr);
        }
        s.clicked.clear();
        s.Tap(at);
        EXPECT_EQ(s.clicked, std::vector<std::string>{p.button});
    }
}
}  // namespace

TEST(UiHitTest, ReferenceLayoutThroughCanvasScaling) {
    for (const ScreenCase& screen : Screens()) {
        UiScene s;
        s.ui().SetScreenSize(screen.width, screen.height);
        const Canvas* canvas = BuildLayout(s);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), screen.scale);
        EXPECT_EQ(canvas->pixelRect().max, (Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)}));
        ExpectPlacements(s, screen, "built on it");
    }
}

TEST(UiHitTest, LayoutFollowsScreenChanges) {
    UiScene s;
    BuildLayout(s);
    s.Frame();
    for (const ScreenCase& screen : Screens()) {
        s.ui().SetScreenSize(screen.width, screen.height);
        ExpectPlacements(s, screen, "after a change");
        EXPECT_EQ(s.world.Find("corner")->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{150, -150}));
    }
}

TEST(UiHitTest, TemplateAuthoredForTheReferenceLandsAlikeOnAnyScreen) {
    UiScene s;
    // As a layout tool leaves it: placed 150 units from the top-left corner of the reference.
    GameObject* badge = GameObject::CreateTemplate("badge");
    auto* rect = RectTransform::Of(badge);
    rect->SetAnchors({0, 1});
    rect->SetSizeDelta({200, 100});
    badge->transform()->SetLocalPosition({-540 + 150, 960 - 150, 0});
    badge->AddComponent<Image>();

    s.ui().SetScreenSize(600, 800);
    GameObject* shown = Instantiate(badge, s.MakeCanvas()->transform());
    const Vector2 at = s.ui().WindowPointOf(*shown->GetComponent<RectTransform>());
    EXPECT_NEAR(at.x, 62.5f, 1e-3);
    EXPECT_NEAR(at.y, 62.5f, 1e-3);
}

TEST(UiHitTest, StretchedParentCarriesAnchoredChildren) {
    UiScene s;
    Transform* canvas = s.MakeCanvas()->transform();
    GameObject* panel = CreateUiObject("panel", canvas);
    panel->GetComponent<RectTransform>()->Stretch();
    s.MakeButton("top", panel->transform(), {100, 100}, {0, -50}, {0.5f, 1});
    s.ui().SetScreenSize(1080, 2400);  // a taller phone: the top moves up by 240 units
    EXPECT_NEAR(s.PointOf(s.world.Find("top")->GetComponent<Button>()).y, 50, 1e-3);
}

TEST(UiHitTest, BadScreenSizeIsRefusedWithALogLine) {
    UiScene s;
    s.ui().SetScreenSize(540, 960);
    Log::Capture log;
    s.ui().SetScreenSize(0, 960);
    s.ui().SetScreenSize(0, 960);
    EXPECT_EQ(s.ui().screenSize(), (Vector2{540, 960}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("0x960"));
}

// The layout is kept from frame to frame: each change it reads must still reach the elements by
// the next frame. Two 400 × 400 panels side by side on the reference screen; a button held 50
// units below the top of panel A (its centre at 1110). After each change, and once more after its
// parent then grows by 200 units.
TEST(UiHitTest, ChangesTheLayoutReadsReachTheElementsByTheNextFrame) {
    const struct {
        const char* change;
        void (*apply)(RectTransform& a, RectTransform& b, Transform& button);
        float centreY, grownY;  // UI pixels, y up
    } cases[] = {
        {"panel grown", [](RectTransform& a, RectTransform&, Transform&) { a.SetSizeDelta({400, 600}); }, 1210, 1310},
        {"anchored to the bottom instead",
         [](RectTransform&, RectTransform&, Transform& button) {
             RectTransform::Of(button.gameObject())->SetAnchors({0.5f, 0});
         },
         1110, 1010},
        {"re-parented", [](RectTransform&, RectTransform& b, Transform& button) { button.SetParent(b.transform(), false); },
         1110, 1210},
    };
    for (const auto& c : cases) {
        UiScene s;
        Transform* canvas = s.MakeCanvas()->transform();
        auto* a = RectTransform::Of(CreateUiObject("A", canvas, {400, 400}));
        auto* b = RectTransform::Of(CreateUiObject("B", canvas, {400, 400}));
        b->transform()->SetLocalPosition({300, 0, 0});
        Transform* button = s.MakeButton("button", a->transform(), {100, 100}, {0, -50}, {0.5f, 1})->transform();
        s.Frame();
        ASSERT_NEAR(button->position().y, 1110, 1e-3) << c.change;
        c.apply(*a, *b, *button);
        s.Frame();
        EXPECT_NEAR(button->position().y, c.centreY, 1e-3) << c.change;
        RectTransform* parent = RectTransform::Of(button->parent()->gameObject());
        parent->SetSizeDelta(parent->sizeDelta() + Vector2{0, 200});
        s.Frame();
        EXPECT_NEAR(button->position().y, c.grownY, 1e-3) << c.change << ", then its parent grown";
    }
}

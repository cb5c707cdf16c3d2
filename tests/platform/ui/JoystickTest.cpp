#include "UiTestKit.h"

#include "platform/ui/JoystickFactory.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiScene;

namespace {
// A joystick over the lower half of a 540 × 960 screen (scale 0.5): its 300-unit ring has a radius
// of 75 pixels there.
struct StickScene : UiScene {
    StickScene() {
        ui().SetScreenSize(540, 960);
        Transform* canvas = MakeCanvas()->transform();
        GameObject* lowerHalf = CreateUiObject("lower", canvas);
        auto* rect = lowerHalf->GetComponent<RectTransform>();
        rect->Stretch();
        rect->SetAnchorMax({1, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        stick = CreateJoystick(lowerHalf->transform());
    }
    Joystick* stick;
    static constexpr float kRadius = 75;
};
}  // namespace

TEST(Joystick, AxesFollowTheDragFromWhereThePressStarted) {
    struct Case {
        const char* what;
        Vector2 drag;  // window pixels from the press (y down)
        float horizontal, vertical;
    };
    constexpr float r = StickScene::kRadius;
    const Case cases[] = {
        {"centre", {0, 0}, 0, 0},
        {"right edge", {r, 0}, 1, 0},
        {"half up", {0, -r / 2}, 0, 0.5f},
        {"beyond the ring, clamped", {3 * r, 0}, 1, 0},
        {"far down-left, clamped", {-2 * r, 2 * r}, -0.70710678f, -0.70710678f},
        {"diagonal inside", {0.3f * r, -0.4f * r}, 0.3f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StickScene s;
        const Vector2 press{200, 700};
        s.Press(press);
        EXPECT_TRUE(s.stick->held());
        s.Drag(press + c.drag);
        EXPECT_NEAR(s.stick->Horizontal(), c.horizontal, 1e-4);
        EXPECT_NEAR(s.stick->Vertical(), c.vertical, 1e-4);
        // The handle shows the clamped offset on the ring.
        const Vector2 handle = s.ui().WindowPointOf(*s.stick->handle);
        EXPECT_NEAR(handle.x, press.x + c.horizontal * r, 1e-2);
        EXPECT_NEAR(handle.y, press.y - c.vertical * r, 1e-2);

        s.Release(press + c.drag);
        EXPECT_FALSE(s.stick->held());
        EXPECT_EQ(s.stick->Horizontal(), 0);
        EXPECT_EQ(s.stick->Vertical(), 0);
        EXPECT_FALSE(s.stick->ring->gameObject()->activeSelf());
    }
}

TEST(Joystick, RingAppearsUnderTheThumbOnlyWithinItsArea) {
    StickScene s;
    EXPECT_FALSE(s.stick->ring->gameObject()->activeSelf());
    s.Press({100, 300});  // upper half: not the stick's area
    EXPECT_FALSE(s.stick->held());
    EXPECT_FALSE(s.stick->ring->gameObject()->activeSelf());
    s.Drag({100, 700});   // sliding into the area later does not pick it up
    EXPECT_EQ(s.stick->Vertical(), 0);
    s.Release({100, 700});

    s.Press({400, 800});
    EXPECT_TRUE(s.stick->ring->gameObject()->activeSelf());
    const Vector2 ring = s.ui().WindowPointOf(*s.stick->ring);
    EXPECT_NEAR(ring.x, 400, 1e-3);
    EXPECT_NEAR(ring.y, 800, 1e-3);
    // The press is the stick's, even dragged out of its area.
    s.Drag({400, 800 - 200});
    EXPECT_FLOAT_EQ(s.stick->Vertical(), 1);
}

TEST(Joystick, DisablingReleasesTheStick) {
    StickScene s;
    s.Press({200, 700});
    s.Drag({200 + StickScene::kRadius, 700});
    s.stick->gameObject()->SetActive(false);
    EXPECT_EQ(s.stick->Horizontal(), 0);
    EXPECT_FALSE(s.stick->held());
}

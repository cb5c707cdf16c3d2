// The bot's finger on a real joystick: presses through Input and gets the axes it asks for.
#include "bot/JoystickFinger.h"
#include "platform/log/Log.h"
#include "platform/ui/JoystickFactory.h"
#include "platform/ui/UiTestKit.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {

struct FingerScene : ui_test::UiScene {
    FingerScene() {
        ui().SetScreenSize(540, 960);
        canvas = MakeCanvas()->transform();
        stick = engine::CreateJoystick(canvas);
    }
    // Steers for a few frames, as the bot does once per frame.
    void SteerFrames(Vector2 axes, int frames) {
        for (int i = 0; i < frames; ++i) {
            finger.Steer(*stick, axes);
            Frame();
        }
    }
    engine::Transform* canvas;
    engine::Joystick* stick;
    JoystickFinger finger;
};

}  // namespace

TEST(JoystickFinger, OffsetIsInWindowPixelsWithYDown) {
    const Vector2 offset = FingerOffset({0.5f, 1.0f}, 100);
    EXPECT_NEAR(offset.x, 40.0f, 1e-4f);
    EXPECT_NEAR(offset.y, -80.0f, 1e-4f);
}

TEST(JoystickFinger, TheStickReadsTheAskedDirection) {
    const Vector2 cases[] = {{1, 0.05f}, {-0.6f, 0.8f}, {0.05f, -1}, {-0.7071f, -0.7071f}};
    for (const Vector2 axes : cases) {
        SCOPED_TRACE(testing::Message() << axes.x << ", " << axes.y);
        FingerScene s;
        s.SteerFrames(axes, 1);
        EXPECT_TRUE(s.stick->held());
        EXPECT_NEAR(s.stick->Horizontal(), 0.0f, 1e-4f);  // the ring appears under the press
        s.SteerFrames(axes, 2);
        EXPECT_EQ(s.finger.framesDown(), 2);
        // Inside the ring, so the stick keeps the ratio of the axes.
        EXPECT_NEAR(s.stick->Horizontal(), axes.x * 0.8f, 1e-3f);
        EXPECT_NEAR(s.stick->Vertical(), axes.y * 0.8f, 1e-3f);

        s.finger.Lift();
        s.Frame();
        EXPECT_FALSE(s.stick->held());
        EXPECT_FALSE(s.finger.down());
    }
}

TEST(JoystickFinger, ACoveredStickIsReportedAndNotPressed) {
    FingerScene s;
    auto* cover = s.MakeImage("cover", s.canvas, {2000, 4000});
    ASSERT_NE(cover, nullptr);
    engine::Log::Capture log;
    EXPECT_FALSE(s.finger.Steer(*s.stick, {1, 1}));
    s.Frame();
    EXPECT_FALSE(s.stick->held());
    EXPECT_FALSE(s.finger.down());
    EXPECT_TRUE(log.Contains("not the topmost target"));
}

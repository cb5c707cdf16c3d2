#include "platform/camera/VirtualCamera.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "scenes/feedback/CameraShake.h"
#include "scenes/feedback/ScreenFlash.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

constexpr float kFrame = 0.02f;

class Feedback : public ::testing::Test {
protected:
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world.Frame(kFrame);
    }
    engine::World world;
};

}  // namespace

// Each pulse starts at its peak and fades to nothing; afterwards the tint is off and out of the way.
TEST_F(Feedback, AFlashFadesPulseByPulseAndThenGetsOutOfTheWay) {
    GameObject* object = GameObject::Create("Flash");
    auto* image = object->AddComponent<engine::Image>();
    auto* flash = object->AddComponent<ScreenFlash>();
    flash->image = image;
    world.Frame(kFrame);
    EXPECT_FALSE(image->enabled());

    const engine::Color red{1, 0, 0, 0.4f};
    flash->Flash(red, 0.2f, 2);
    world.Frame(kFrame);
    EXPECT_TRUE(image->enabled());
    EXPECT_NEAR(image->color.a, 0.4f * 0.9f, 0.01f);
    EXPECT_EQ(image->color.r, 1.0f);
    Seconds(0.16f);  // late in the first pulse
    EXPECT_LT(image->color.a, 0.1f);
    Seconds(0.04f);  // the second pulse starts high again
    EXPECT_GT(image->color.a, 0.3f);
    Seconds(0.25f);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->color.a, 0.0f);
}

// The shake jitters the follow offset and then puts back exactly the offset it found, also when
// a second blow lands mid-shake.
TEST_F(Feedback, AShakeReturnsTheCameraToWhereItWas) {
    GameObject* rig = GameObject::Create("Rig");
    auto* body = rig->AddComponent<engine::VirtualCameraBody>();
    const engine::Vector3 rest{0, 1.95f, -1.7f};
    body->followOffset = rest;
    auto* shake = rig->AddComponent<CameraShake>();
    shake->body = body;
    world.Frame(kFrame);

    shake->Shake(0.2f, 0.1f);
    Seconds(0.06f);
    EXPECT_NE(body->followOffset, rest);
    EXPECT_LE((body->followOffset - rest).magnitude(), 0.1f * 1.5f);
    shake->Shake(0.2f, 0.1f);
    Seconds(0.3f);
    EXPECT_EQ(body->followOffset, rest);
}

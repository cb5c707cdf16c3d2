/*
 * Checks how a camera maps world points to the viewport and to pixels, and that its matrices give
 * the same answer. The fixture makes one tagged camera with a 60 degree vertical field of view;
 * each test places it and compares against values worked out by hand. Viewport x and y run from 0
 * to 1 starting at the bottom left, and z carries the distance along the view axis in world units.
 */
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class CameraProjection : public ::testing::Test {
protected:
    CameraProjection() {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
    }
    // Declared before the world, so the services are built first and outlive it.
    RunServices services;
    World world;
    Camera* camera = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace

TEST_F(CameraProjection, ViewportPointsOfAPlacedCamera) {
    // A camera 2 units up and back, turned to look along +x.
    camera->transform()->SetPosition({1, 2, 3});
    camera->transform()->SetEulerAngles({0, 90, 0});
    // Half of the 60 degree field of view, about 0.577. At depth 4 the view reaches 2.309 up from
    // its centre and, times the aspect of 0.5625, 1.299 sideways.
    const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad);
    const float aspect = 540.0f / 960.0f;
    struct Case {
        const char* what;
        Vector3 world;
        Vector3 viewport;
    };
    // The camera stands at x = 1 and looks along +x, so the depth is world x minus 1: x = 5 gives
    // 4, x = 3 gives 2 and x = -1 gives -2.
    const Case cases[] = {
        {"straight ahead", {5, 2, 3}, {0.5f, 0.5f, 4}},
        {"on the top edge", {5, 2 + 4 * tanHalf, 3}, {0.5f, 1.0f, 4}},
        {"on the right edge (right is -z here)", {5, 2, 3 - 4 * tanHalf * aspect}, {1.0f, 0.5f, 4}},
        {"bottom-left corner", {3, 2 - 2 * tanHalf, 3 + 2 * tanHalf * aspect}, {0.0f, 0.0f, 2}},
        {"behind: negative depth", {-1, 2, 3}, {0.5f, 0.5f, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    }
}

TEST_F(CameraProjection, ScreenPointsArePixelsFromTheBottomLeftAndFollowTheScreenSize) {
    camera->transform()->SetPosition({0, 0, -10});
    // Half the view height at depth 10 is 5.77, so this point lies at viewport y 0.75: 0.75 * 960
    // = 720 pixels, and 1440 once the screen is 1920 high.
    const Vector3 aboveCentre{0, 10 * std::tan(30.0f * Mathf::Deg2Rad) * 0.5f, 0};  // halfway to the top
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint(aboveCentre), {270, 720, 10}, 1e-3f);

    Screen::width = 1080;
    Screen::height = 1920;
    ExpectNear(camera->WorldToScreenPoint(aboveCentre), {540, 1440, 10}, 1e-3f);
}

TEST_F(CameraProjection, ThePointInTheCameraPlaneStaysFinite) {
    // The point is beside the camera at depth zero, where a plain division by depth would give
    // infinity.
    const Vector3 v = camera->WorldToViewportPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

// The GPU path (projection × view) must put every point where WorldToViewportPoint says.
TEST_F(CameraProjection, MatricesAgreeWithTheViewportPoint) {
    camera->transform()->SetPosition({0.3f, 1.95f, -1.7f});
    camera->transform()->SetEulerAngles({35, -20, 0});
    camera->fieldOfView = 70.0f;
    // The view matrix applies first, so it stands on the right.
    const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{0.5f, 0.2f, 1.0f}, Vector3{-1, 0, 3}, Vector3{2, 1, 0.5f}}) {
        const Vector4 clip = viewProjection * Vector4{p.x, p.y, p.z, 1};
        const Vector3 viewport = camera->WorldToViewportPoint(p);
        // Checked before the divisions below; a point at or behind the camera plane would make
        // them meaningless.
        ASSERT_GT(clip.w, 0);
        // Clip x over w runs from -1 to 1, so halving and adding 0.5 maps -1 to 0, 0 to 0.5 and 1
        // to 1.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        EXPECT_NEAR(clip.w, viewport.z, 1e-4f);  // a GL projection's w is the eye depth
    }
}

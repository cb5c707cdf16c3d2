#include "map/FixtureScene.h"

#include "map/ArrowPointerController.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A 1080 × 1920 screen, a camera 20 units above the origin looking straight down (+x right, +z up
// on screen), the player at the origin and a gem whose first child is its pickup.
class FixtureArrow : public FixtureScene {
protected:
    static RunOptions TallScreen() {
        RunOptions options;
        options.screenWidth = 1080;
        options.screenHeight = 1920;
        return options;
    }

    FixtureArrow() : FixtureScene(TallScreen()) {
        GameObject* eye = At("Main Camera", {0, 20, 0});
        eye->SetTag("MainCamera");
        eye->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
        camera = eye->AddComponent<engine::Camera>();
        player = At("Player", {0, 0, 0})->transform();
        gem = At("Gem", {10, 0, 0})->transform();
        At("Pickup", gem->position(), gem);

        GameObject* arrow = At("Arrow", {});
        image = arrow->AddComponent<engine::Image>();
        pointer = arrow->AddComponent<ArrowPointerController>();
        pointer->ArrowImg2nd = At("Glow", {}, arrow->transform())->AddComponent<engine::Image>();
        pointer->ArrowImg3rd = At("Tip", {}, arrow->transform())->AddComponent<engine::Image>();
        pointer->SetupTarget(gem, player);
    }

    // One frame with the gem and the player at these points.
    void FrameWith(const Vector3& gemAt, const Vector3& playerAt = {}) {
        gem->SetPosition(gemAt);
        player->SetPosition(playerAt);
        Frames(1);
    }
    bool Shown() const {
        EXPECT_EQ(pointer->ArrowImg.get(), image);  // its own, taken at start
        const bool shown = image->enabled();
        EXPECT_EQ(pointer->ArrowImg2nd->enabled(), shown);
        EXPECT_EQ(pointer->ArrowImg3rd->enabled(), shown);
        return shown;
    }
    Vector3 ArrowAt() const { return pointer->transform()->position(); }

    engine::Camera* camera = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* gem = nullptr;
    engine::Image* image = nullptr;
    ArrowPointerController* pointer = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

// Shown only while the gem itself is off screen (the view spans x in ±6.5 at 1080 × 1920).
TEST_F(FixtureArrow, AnchorsOnTheWayToTheTargetAtMost3_3FromThePlayer) {
    const struct {
        Vector3 gemAt;
        float anchorDistance;
        bool shown;
    } cases[] = {
        {{10, 0, 0}, 3.3f, true},  {{6, 0, 8}, 3.3f, true},  {{0, 0, 3}, 2.5f, false},
        {{2, 0, 0}, 1.5f, false},  {{1.5f, 0, 0}, 1.0f, false}, {{1, 0, 0}, 0.5f, false},
        {{0.3f, 0, 0}, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gem at " << c.gemAt.x << "," << c.gemAt.z);
        FrameWith(c.gemAt);
        const Vector3 anchor = c.gemAt.normalized() * c.anchorDistance;
        ExpectNear(ArrowAt(), camera->WorldToScreenPoint(anchor));
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(FixtureArrow, TurnsTowardsTheTargetOnTheGroundPlane) {
    const struct {
        Vector3 gemAt;
        float angle;
    } cases[] = {{{5, 0, 0}, 0}, {{0, 0, 5}, 90}, {{-5, 0, 0}, 180}, {{0, 0, -5}, 270}, {{3, 0, 3}, 45}};
    for (const auto& c : cases) {
        FrameWith(c.gemAt, {0, 0, 0});
        EXPECT_NEAR(pointer->transform()->eulerAngles().z, c.angle, 1e-3f) << c.gemAt.x << "," << c.gemAt.z;
    }
}

TEST_F(FixtureArrow, PinsToTheScreenEdgeAndShowsThere) {
    // A close gem beside a player at the right edge, just off screen.
    FrameWith({7.3f, 0, 0}, {6.3f, 0, 0});
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(ArrowAt().x, 1030, 1e-3f);
    EXPECT_NEAR(ArrowAt().y, 960, 1e-2f);
    // Off the bottom-left corner: both axes are clamped.
    FrameWith({-20, 0, -20}, {-15, 0, -15});
    EXPECT_NEAR(ArrowAt().x, 50, 1e-3f);
    EXPECT_NEAR(ArrowAt().y, 50, 1e-3f);
    EXPECT_NEAR(ArrowAt().z, 20, 1e-4f);
}

TEST_F(FixtureArrow, RetiresOnceTheGemIsTaken) {
    FrameWith({10, 0, 0});
    gem->GetChild(0)->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(pointer->enabled());
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
    gem->GetChild(0)->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(pointer->gameObject()->activeSelf());  // stays retired
}

TEST_F(FixtureArrow, WithoutATargetItStaysPut) {
    pointer->target = nullptr;
    const Vector3 before = ArrowAt();
    FrameWith({10, 0, 0});
    EXPECT_EQ(ArrowAt(), before);
    EXPECT_TRUE(pointer->gameObject()->activeSelf());
}

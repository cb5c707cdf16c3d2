#include "map/FixtureScene.h"

#include "map/Laser.h"

#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

class DamageProbe : public engine::Cloneable<DamageProbe>, public ILaserTarget {
public:
    void Attacked(int dame) override { taken += dame; }
    int taken = 0;
};

// A laser at the origin firing along +z at beam height 0.1, and the player 3 units away in it.
class FixtureLaser : public FixtureScene {
protected:
    FixtureLaser() {
        world.BeginBatch();
        GameObject* root = At("Laser", {0, 0.1f, -0.2f});
        laser = root->AddComponent<Laser>();
        laser->startPoint = At("Start", {0, 0.1f, 0}, root->transform())->transform();
        laser->endPoint = At("End", {0, 0.1f, 5}, root->transform())->transform();
        beam = At("Beam", {}, root->transform())->AddComponent<engine::LineRenderer>();
        laser->lineRenderer = beam;
        laser->eff_laser = At("Glow", {}, root->transform());
        laser->impactEffect = At("Impact", {}, root->transform());
        player = Runner("Player", {0, 0, 3}, "Player")->AddComponent<DamageProbe>();
        world.EndBatch();
    }

    Laser* laser = nullptr;
    engine::LineRenderer* beam = nullptr;
    DamageProbe* player = nullptr;
};

}  // namespace

TEST_F(FixtureLaser, PulsesOffThenOnForTimeLaserEachAndRestartsDarkOnEnable) {
    EXPECT_FALSE(laser->eff_laser->activeSelf());
    const struct {
        double at;
        bool on;
    } timeline[] = {{0.02, false}, {0.98, false}, {1.0, true}, {1.98, true}, {2.0, false}, {2.98, false}, {3.0, true}};
    for (const auto& point : timeline) {
        RunUntil(point.at);
        EXPECT_EQ(beam->enabled(), point.on) << "at " << point.at;
    }
    laser->gameObject()->SetActive(false);
    laser->gameObject()->SetActive(true);
    EXPECT_FALSE(beam->enabled());
    RunUntil(3.98);
    EXPECT_FALSE(beam->enabled());
    RunUntil(4.0);
    EXPECT_TRUE(beam->enabled());
}

TEST_F(FixtureLaser, HurtsThePlayerByTwoEveryFrameTheBeamIsOn) {
    RunUntil(1.0);
    EXPECT_EQ(player->taken, 0);  // dark for the first second
    Frames(30);
    EXPECT_EQ(player->taken, 60);
    ASSERT_EQ(beam->positions.size(), 2u);
    EXPECT_EQ(beam->positions[0], laser->transform()->position());
    EXPECT_EQ(beam->positions[1], laser->endPoint->position());
    RunUntil(2.5);
    const int atDark = player->taken;
    Frames(10);
    EXPECT_EQ(player->taken, atDark);
}

TEST_F(FixtureLaser, OnlyThePlayerFirstInTheBeamIsHurt) {
    auto* wall = At("Wall", {0, 0.1f, 1.5f})->AddComponent<engine::BoxCollider>();
    wall->SetSize({1, 1, 0.1f});
    RunUntil(1.5);
    EXPECT_EQ(player->taken, 0);
    EXPECT_EQ(beam->positions.size(), 2u);  // the beam still reaches its end point

    engine::Destroy(wall->gameObject());
    GameObject* decoy = Runner("Decoy", {0, 0, 2}, "Player");  // tagged Player, but takes no damage
    Frames(5);
    EXPECT_EQ(player->taken, 0);
    EXPECT_TRUE(log.Contains("no runner"));
    decoy->SetActive(false);
    Frames(1);
    EXPECT_EQ(player->taken, 2);
}

TEST_F(FixtureLaser, ShowLaserDrawsTheWholeBeamWithTheImpactOneUnitShortOfTheEnd) {
    ASSERT_FALSE(beam->enabled());
    laser->ShowLaser();
    EXPECT_TRUE(beam->enabled());
    ASSERT_EQ(beam->positions.size(), 2u);
    EXPECT_EQ(beam->positions[0], (Vector3{0, 0.1f, 0}));
    EXPECT_EQ(beam->positions[1], (Vector3{0, 0.1f, 5}));
    const engine::Transform* impact = laser->impactEffect->transform();
    EXPECT_NEAR(impact->position().z, 4.0f, 1e-5f);
    EXPECT_NEAR(impact->forward().z, -1.0f, 1e-5f);  // facing back towards the start
}

TEST_F(FixtureLaser, OnATurnedMapTheBeamIsDrawnAtItsTurnedPlaceFromItsFirstFrame) {
    // As built, before the map turns: the beam's points in the unturned layout.
    beam->positions = {laser->transform()->position(), laser->endPoint->position()};
    laser->transform()->SetEulerAngles({0, 90, 0});
    std::vector<Vector3> drawn;
    world.AddPhaseHook(engine::FramePhase::Render, [&] {
        if (beam->enabled() && drawn.empty()) drawn = beam->positions;
    });
    RunUntil(1.0);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], laser->transform()->position());
    EXPECT_NEAR((drawn[1] - laser->endPoint->position()).magnitude(), 0.0f, 1e-5f);
    EXPECT_GT(drawn[1].x, 4.9f);  // a quarter turn took the far end from +z to +x
}

// A beam that held still for a while (nothing but the map on it) still finds a runner who
// steps in, at once, and an end that moves is cast from again.
TEST_F(FixtureLaser, AStillBeamHurtsWhoeverStepsIntoItAndFollowsAMovedEnd) {
    player->transform()->SetPosition({2, 0, 3});  // beside the beam
    RunUntil(1.2);
    EXPECT_EQ(player->taken, 0);
    player->transform()->SetPosition({0, 0, 3});
    Frames(1);
    EXPECT_EQ(player->taken, 2);
    player->transform()->SetPosition({2, 0, 3});
    Frames(3);
    EXPECT_EQ(player->taken, 2);

    laser->endPoint->SetPosition({10.0f / 3, 0.1f, 5});  // swings the beam onto the player at z = 3
    Frames(1);
    EXPECT_EQ(player->taken, 4);
    ASSERT_EQ(beam->positions.size(), 2u);
    EXPECT_EQ(beam->positions[1], laser->endPoint->position());
}

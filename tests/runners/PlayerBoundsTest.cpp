// The play area holds the player: the lock comes before the body is out, turning back frees it,
// and no wall at the edge is a way over it.
#include "map/TriggerLockMove.h"
#include "runners/PlayerController.h"
#include "runners/RunnerTestScene.h"
#include "scenes/runners/BoundsProbe.h"

#include <algorithm>
#include <optional>

using engine::Vector3;

namespace {

constexpr float kEdge = 0.5f;  // the play area ends at z = 0.5

struct EdgeCase {
    const char* what;
    std::optional<float> wallFrom;  // near face of a 0.3 high wall, 0.3 deep, across the path
};

class PlayerBounds : public RunnerTestScene, public ::testing::WithParamInterface<EdgeCase> {
protected:
    void RunAtTheEdge() {
        AddZone("boundMove", {0, 0.7f, kEdge - 1}, {3, 1.6f, 2});  // z in [-1.5, 0.5]
        if (GetParam().wallFrom) AddWall({0, 0.15f, *GetParam().wallFrom + 0.15f}, {1, 0.3f, 0.3f});
        MakePlayer({0, 0, -0.2f});
        BuildBoundsProbe(player->gameObject(), *player);
        StartLevel();
        PressStick(0.05f, 1);  // on, facing the edge (both axes off centre, or a climb gives up)
    }
    float Z() const { return player->transform()->position().z; }
};

}  // namespace

TEST_P(PlayerBounds, TheRunnerIsHeldInsideAndTurningBackFreesIt) {
    RunAtTheEdge();
    float furthest = Z();
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        furthest = std::max(furthest, Z());
    }
    EXPECT_TRUE(player->_isTriggerLockMove) << "held at the edge";
    EXPECT_LT(furthest + 0.05f, kEdge) << "the whole body stayed inside";

    const float heldAt = Z();
    MoveStick(0.2f, -1);  // turn back
    Frames(30);
    EXPECT_FALSE(player->_lockMove);
    EXPECT_LT(Z(), heldAt - 0.1f) << "runs back in";
}

INSTANTIATE_TEST_SUITE_P(Edges, PlayerBounds,
                         ::testing::Values(EdgeCase{"OpenEdge", std::nullopt},
                                           EdgeCase{"WallEndingAtTheEdge", kEdge - 0.3f},
                                           EdgeCase{"WallAcrossTheEdge", kEdge - 0.05f}),
                         [](const auto& test) { return std::string(test.param.what); });

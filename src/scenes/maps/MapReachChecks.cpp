#include "scenes/maps/MapReachChecks.h"

#include "bot/BotSceneView.h"
#include "bot/NavGrid.h"
#include "map/MapSetup.h"
#include "platform/scene/World.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapBuilder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace {

using engine::Vector3;

constexpr float kQuarterTurns[] = {0.0f, 90.0f, 180.0f, 270.0f};

// The map turned as a level turns it: the root by `yaw`, the rotatable boxes back against it.
void TurnMap(engine::GameObject& root, float yaw) {
    root.transform()->SetLocalEulerAngles({0, yaw, 0});
    for (const auto& holder : root.GetComponent<MapSetup>()->objBoxAlpha)
        holder->transform()->GetChild(0)->SetLocalEulerAngles({0, -yaw, 0});
}

}  // namespace

// The runners' own reach is the bot's grid: its moves follow the runners' climb, top-out, jump
// and vault rules. Jump pads are left out: they are pickups placed at random, so no point may need
// one to be reached.
void CheckReach(const MapFile& map, int mapId, std::vector<std::string>& problems) {
    engine::World world;  // the map is built apart from any scene
    GameLayers::Register();
    engine::GameObject* root = BuildMap(map, mapId, {});
    root->SetActive(true);
    const RunnerLayers layers{engine::LayerMask::Layer(GameLayers::Wall), engine::LayerMask::Layer(GameLayers::Ground)};

    std::map<std::size_t, std::vector<int>> unreached;  // item spawn point -> the turns it fails at
    for (const float yaw : kQuarterTurns) {
        TurnMap(*root, yaw);
        const NavGrid grid(LayoutOf(*root, layers));
        const Vector3 start = root->transform()->TransformPoint(map.playerStart);
        for (std::size_t i = 0; i < map.itemSpawns.size(); ++i) {
            if (!grid.Reaches(start, root->transform()->TransformPoint(map.itemSpawns[i])))
                unreached[i].push_back(static_cast<int>(yaw));
        }
    }
    for (const auto& [i, turns] : unreached) {
        const Vector3& p = map.itemSpawns[i];
        problems.push_back(fmt::format("itemSpawns[{}] ({:.2f}, {:.2f}, {:.2f}): cannot be reached from the player's "
                                       "start with the map turned {}°",
                                       i, p.x, p.y, p.z, fmt::join(turns, "°, ")));
    }
}

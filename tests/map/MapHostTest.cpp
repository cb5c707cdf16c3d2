// A map's start on a fake level: everything MapSetup hands over goes through MapHost.
#include "map/MapHost.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "support/GameRecords.h"
#include "support/SceneTest.h"

#include <memory>
#include <optional>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// Plays the level's side of the handover: the getters serve fields a test fills in beforehand, and
// the setters only store their arguments, so a test can compare what arrived with what the map
// holds.
class FakeMapHost : public engine::Cloneable<FakeMapHost>, public MapHost {
public:
    DataLevel level = test_kit::LevelRecord(1, 45);
    engine::Ref<GameObject> player;
    engine::Ref<GameObject> enemy;
    SceneObjectList templates;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    // Kept as the shared pointers that were passed, because the test compares identity: a copied
    // list with equal contents has to fail.
    std::shared_ptr<SceneObjectList> gems;
    std::shared_ptr<SceneObjectList> items;
    // Empty until StartLevelTimer is called, so a timer that was never started differs from one
    // started with 0 seconds.
    std::optional<int> timerSeconds;

    const DataLevel& LevelData() const override { return level; }
    GameObject* PlayerObject() const override { return player.get(); }
    GameObject* FirstEnemy() const override { return enemy.get(); }
    const SceneObjectList& ItemTemplates() const override { return templates; }
    void SetEnemySpawnPoints(const std::vector<engine::Ref<engine::Transform>>& points) override {
        spawnPoints = points;
    }
    void ShareMapLists(std::shared_ptr<SceneObjectList> gemList, std::shared_ptr<SceneObjectList> itemList) override {
        gems = std::move(gemList);
        items = std::move(itemList);
    }
    void StartLevelTimer(int seconds) override { timerSeconds = seconds; }
};

class MapOnAFakeLevel : public test_kit::SceneTest {
protected:
    // A map with a player start and one enemy start, and no gems to place.
    MapSetup& MakeMap() {
        // The marks get local positions and the test expects the same numbers as world positions,
        // so moving the map's root here would break it.
        GameObject* map = GameObject::Create("Map1");
        auto* setup = map->AddComponent<MapSetup>();
        setup->posPlayer = GameObject::Create("PlayerStart", map->transform())->transform();
        setup->posPlayer->SetLocalPosition({0, 0, -1});
        GameObject* enemyStart = GameObject::Create("EnemyStart", map->transform());
        enemyStart->transform()->SetLocalPosition({1, 0, 2});
        setup->posEnemy = {enemyStart->transform()};
        return *setup;
    }
    engine::Log::Capture log;
};

}  // namespace

TEST_F(MapOnAFakeLevel, TheMapsStartHandsItsMarksListsAndTimerToTheHost) {
    // MakeMap assigns the marks only after AddComponent, so host and map are built inside one
    // batch and the frame runs once everything is in place.
    world.BeginBatch();
    auto* host = GameObject::Create("Level")->AddComponent<FakeMapHost>();
    host->level.Gem_Collect = 0;
    host->player = GameObject::Create("Player");
    host->enemy = GameObject::Create("Enemy");
    MapHost::Register(host);
    MapSetup& setup = MakeMap();
    world.EndBatch();
    Frame();

    EXPECT_EQ(setup.gameManager.get(), host);
    EXPECT_EQ(host->player->transform()->position(), (Vector3{0, 0, -1}));
    EXPECT_EQ(host->enemy->transform()->position(), (Vector3{1, 0, 2}));
    EXPECT_EQ(host->spawnPoints, setup.posEnemy);
    EXPECT_EQ(host->gems, setup.listDiamond) << "the very lists, not copies";
    EXPECT_EQ(host->items, setup.listItem);
    EXPECT_EQ(host->timerSeconds, 45);
}

TEST_F(MapOnAFakeLevel, WithoutAHostTheMapLogsAndSetsNothingUp) {
    // The host is registered, destroyed and given a frame to go before the map exists, so the
    // map's start meets a host that was once there, not one that was never registered.
    auto* host = GameObject::Create("Level")->AddComponent<FakeMapHost>();
    MapHost::Register(host);
    engine::Destroy(host->gameObject());
    Frame();
    world.BeginBatch();
    MapSetup& setup = MakeMap();
    world.EndBatch();
    Frame();

    EXPECT_FALSE(setup.gameManager) << "a destroyed host reads empty";
    // The list is dereferenced, so the map must hold one even when there is no host to share it
    // with.
    EXPECT_TRUE(setup.listDiamond->empty());
    EXPECT_TRUE(log.Contains("starts without a GameManager"));
}

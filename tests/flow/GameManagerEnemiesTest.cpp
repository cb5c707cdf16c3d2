/*
 * Exercises the lists the manager keeps during play: enemies added at spawn points, gems and items
 * removed when taken, and hunted enemies removed until the run is won. Each test creates the
 * scene, fills or changes a list, calls one manager method and compares what is left. Expected
 * lists name exact objects, so a removal of the wrong one shows even when the size is right.
 */
#include "flow/FlowScene.h"
#include "map/Item.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "runners/Enemy.h"

#include <ostream>

namespace {

// The two indexes are the spawn points expected for the added enemies. The first enemy belongs to
// the scene and uses no spawn point.
struct SpawnCase {
    int spawnPoints;
    int secondEnemyPoint;
    int thirdEnemyPoint;
};
std::ostream& operator<<(std::ostream& out, const SpawnCase& c) { return out << c.spawnPoints << " spawn points"; }

class GameManagerEnemies : public FlowScene, public ::testing::WithParamInterface<SpawnCase> {};
class GameManagerLists : public FlowScene {};

}  // namespace

TEST_P(GameManagerEnemies, EachGemAddsAChaserUntilThreeExist) {
    spawnPointCount = GetParam().spawnPoints;
    GameManager& gm = Create();
    gm.GameStart();

    std::vector<int> counts;
    // Four calls are made although two fill the group: the count starts at 1, goes to 2 and 3, and
    // the last two calls must leave it there.
    for (int gem = 0; gem < 4; ++gem) {
        gm.InstanceEnemy(false);
        counts.push_back(gm.countEnemy);
    }

    EXPECT_EQ(counts, (std::vector<int>{2, 3, 3, 3}));
    // Stops the test if enemies are missing, because the loop below indexes entries 1 and 2.
    ASSERT_EQ(gm.enemys.size(), 3u);
    // With three spawn points, numbered 0 to 2, the second enemy gets point 2; the third would get
    // point 3, which does not exist, and so lands on point 0.
    const int points[] = {GetParam().secondEnemyPoint, GetParam().thirdEnemyPoint};
    for (int added = 0; added < 2; ++added) {
        const Enemy& enemy = *gm.enemys[static_cast<size_t>(added + 1)]->GetComponent<Enemy>();
        EXPECT_EQ(enemy.transform()->position(), spawnPoints[static_cast<size_t>(points[added])]->position());
        EXPECT_EQ(enemy.transform()->rotation(), engine::Quaternion::identity());
        EXPECT_TRUE(enemy._isLive);
        EXPECT_TRUE(enemy._isChase);
        EXPECT_EQ(enemy.gameManager.get(), &gm);
    }
}

// Spawn point 1 is never taken; a missing point falls back to point 0.
INSTANTIATE_TEST_SUITE_P(GameManagerSpawns, GameManagerEnemies,
                         ::testing::Values(SpawnCase{4, 2, 3}, SpawnCase{3, 2, 0}, SpawnCase{1, 0, 0}));

// GameStart() is deliberately not called: the new enemy must already have its role from the level
// but stay inactive until play begins.
TEST_F(GameManagerLists, AnEnemyAddedBeforePlayInACatchLevelFleesAndWaits) {
    levels[0].Mission_Enemy = "Catch";
    GameManager& gm = Create();
    gm.InstanceEnemy(false);
    const Enemy& added = *gm.enemys.back()->GetComponent<Enemy>();
    EXPECT_FALSE(added._isLive);
    EXPECT_FALSE(added._isChase);
}

TEST_F(GameManagerLists, TestModeAddsNoEnemy) {
    isTest = true;
    GameManager& gm = Create();
    // Play is started first, so the missing enemy is due to test mode and not to a run that has
    // not begun.
    gm.GameStart();
    gm.InstanceEnemy(false);
    EXPECT_EQ(gm.countEnemy, 1);
    EXPECT_EQ(gm.enemys.size(), 1u);
}

TEST_F(GameManagerLists, WithoutSpawnPointsAnEnemyIsLoggedAndPlacedAtItsTemplate) {
    spawnPointCount = 0;
    GameManager& gm = Create();
    // Moved away from the origin so that the template's position cannot be mistaken for a default
    // one.
    gm.pr_Enemy->transform()->SetPosition({3.0f, 0.0f, 3.0f});
    engine::Log::Capture log;
    gm.InstanceEnemy(false);
    EXPECT_TRUE(log.Contains("no enemy spawn point"));
    ASSERT_EQ(gm.enemys.size(), 2u);
    EXPECT_EQ(gm.enemys.back()->transform()->position(), (engine::Vector3{3.0f, 0.0f, 3.0f}));
}

TEST_F(GameManagerLists, ATakenGemLeavesTheMapsGemListOnce) {
    GameManager& gm = Create();
    const MapSetup& map = *gm.getMapLevel()->GetComponent<MapSetup>();
    engine::GameObject* first = MakeGem(1);
    engine::GameObject* second = MakeGem(1);
    engine::GameObject* other = MakeGem(2);
    *map.listDiamond = {first, second, other};

    // Gems are matched by the id on the child, not by object identity; id 3 is in no listed gem,
    // so nothing goes.
    gm.removeListDiamond(MakeGem(3)->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(map.listDiamond->size(), 3u) << "no gem of that template";

    // Gems of one template are alike: the first match goes, whichever gem was taken.
    gm.removeListDiamond(second->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(*map.listDiamond, (SceneObjectList{second, other}));
    // The manager's list shrinks without being touched by the test, because it is the same list
    // object as the map's.
    EXPECT_EQ(gm.listsDiamond->size(), 2u);
}

TEST_F(GameManagerLists, RemoveListItemDropsEveryMatchingItemEvenNeighbours) {
    GameManager& gm = Create();
    auto item = [this](int id, ItemType type) {
        engine::GameObject* root = MakeGem(id);
        // MakeGem() already put an Item with the id on the child, so just the type is left to set.
        root->transform()->GetChild(0)->gameObject()->GetComponent<Item>()->ItemType = type;
        return root;
    };
    engine::GameObject* bomb = item(1, ItemType::Bom);
    engine::GameObject* ice = item(1, ItemType::Ice);
    engine::GameObject* otherBomb = item(2, ItemType::Bom);
    *gm.listsItem = {bomb, item(1, ItemType::Bom), ice, item(1, ItemType::Bom), otherBomb};

    // A match needs both id and type: ice shares the id 1 and otherBomb shares the type, so both
    // stay. The two bombs side by side at the start would expose a loop that skips the element
    // after each erase.
    gm.removeListItem(bomb->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(*gm.listsItem, (SceneObjectList{ice, otherBomb}));
}

TEST_F(GameManagerLists, RemoveEnermy0DropsTheHuntedEnemyAndWinsWhenNoneIsLeft) {
    levels[0].Mission_Enemy = "Catch";
    GameManager& gm = Create();
    gm.GameStart();
    gm.InstanceEnemy(false);  // a copy of the scene's enemy: the same idEnemy
    Enemy& hunted = SceneEnemy();
    // Both flags are raised first, so that finding them false later proves the removal cleared
    // them.
    hunted._isLive = hunted._isMove = true;

    gm.objectIsRunner = gm.player->transform();
    gm.removeEnermy0();
    EXPECT_EQ(gm.enemys.size(), 2u) << "the player as runner removes nothing";

    // One call empties the list, since both enemies carry the same idEnemy, and the empty list is
    // what turns the run into a win.
    gm.objectIsRunner = hunted.transform();
    gm.removeEnermy0();
    EXPECT_TRUE(gm.enemys.empty());
    EXPECT_FALSE(hunted._isLive);
    EXPECT_FALSE(hunted._isMove);
    EXPECT_EQ(gm.gameState, GameState::GameWin);
}

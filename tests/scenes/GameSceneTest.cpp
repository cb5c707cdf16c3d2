// The shipped scenes end to end: scene 0 hands over to scene 1, whose map places the first level.
#include "flow/GameManager.h"
#include "map/Item.h"
#include "map/MapSetup.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// Looks only at the first child of the holder; a holder with no child, or whose first child has no
// Item, gives nullptr.
const Item* PickupOf(const GameObject& root) {
    return root.transform()->childCount() > 0 ? root.transform()->GetChild(0)->gameObject()->GetComponent<Item>()
                                              : nullptr;
}

}  // namespace

TEST(GameScene, FreshInstallPlacesTheFirstLevelOnItsMap) {
    RunServices services;
    {
        World world;
        StartGame(world);
        // 600 frames at 1/60 s make 10 s of game time, enough for the hand-over and the placing of
        // the level.
        for (int frame = 0; frame < 600; ++frame) world.Frame(1 / 60.0f);

        ASSERT_EQ(world.scenes().activeSceneIndex(), 1);
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->idmap, 0);
        ASSERT_EQ(manager->maps.size(), 5u);
        for (size_t i = 0; i < manager->maps.size(); ++i) EXPECT_EQ(manager->maps[i]->activeSelf(), i == 0) << i;

        // Level 1: three gems, boosters "HP,Enerzy", trap "Mud".
        EXPECT_EQ(manager->listsDiamond->size(), 3u);
        // Tallies the pickups by kind. The whole map is compared at the end, so a surplus pickup
        // or an unexpected kind fails as surely as a missing one: the list must hold exactly 3 + 1
        // + 1 + 1 = 6.
        std::map<ItemType, int> kinds;
        const MapSetup* map = manager->maps[0]->GetComponent<MapSetup>();
        for (const auto& root : *manager->listsItem) {
            ASSERT_TRUE(root);
            const Item* item = PickupOf(*root);
            ASSERT_NE(item, nullptr);
            ++kinds[item->ItemType];
            EXPECT_TRUE(root->activeInHierarchy());
            // On an item spawn point of this map, which it marks as taken.
            ASSERT_TRUE(item->_isTarget);
            // Comparing the parent with this map's own group rules out a spawn point that belongs
            // to one of the four inactive maps.
            EXPECT_EQ(item->_isTarget->transform()->parent(), map->groupItem->transform());
            EXPECT_FALSE(item->_isTarget->activeSelf());
            EXPECT_LT(Vector3::Distance(root->transform()->position(), item->_isTarget->transform()->position()), 1e-3f);
        }
        EXPECT_EQ(kinds, (std::map<ItemType, int>{
                             {ItemType::Diamond, 3}, {ItemType::HP, 1}, {ItemType::Enerzy, 1}, {ItemType::Mud, 1}}));
    }
}

/*
 * Runs the map's start sequence on a simulated clock and checks what it has placed at each moment.
 * Gems come in the first frame, traps half a second later, boosters after one second and the box
 * turn after two; a taken pickup frees its point after the cooldown and returns a tenth later.
 * Tests change the level record before Create, because the scene is built from it, and may still
 * change the map's own fields until the first frame. Most checks then compare the item list, the
 * gem list and the number of free spawn points.
 */
#include "map/Item.h"
#include "map/MapSetupScene.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "ui/UIController.h"

#include <ostream>
#include <string>

using engine::GameObject;
using engine::Vector3;
using enum ItemType;

// GoogleTest finds this overload through the argument's namespace, so it stays outside the
// anonymous one below. The kind's number is the index into the name table.
void PrintTo(ItemType kind, std::ostream* out) { *out << kItemTypeNames[static_cast<size_t>(kind)]; }

namespace {

// Compares by component with a small tolerance, since positions under a turned parent carry
// rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Yaw in [0, 360) read back from a transform, with 360 folded onto 0.
float Yaw(const engine::Transform* t) {
    const float yaw = t->localEulerAngles().y;
    // A tiny negative yaw can read back as 359.9995, which EXPECT_NEAR would place a whole turn
    // away from 0.
    return yaw > 359.999f ? 0.0f : yaw;
}

Item* PickupOf(const GameObject* root) { return root->transform()->GetChild(0)->gameObject()->GetComponent<Item>(); }

// What a runner's pickup handling does to a taken bomb: collider off, pickup and marker hidden,
// the holder's "hiden" set and the holder itself hidden 2 s later (here at once).
void TakeBomb(GameObject* root) {
    GameObject* pickup = root->transform()->GetChild(0)->gameObject();
    pickup->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    pickup->SetActive(false);
    pickup->GetComponent<Item>()->eatItem();
    root->GetComponent<engine::Animator>()->SetBool("hiden", true);
    // The holder's own inactive flag is what lets the pool hand it out again.
    root->SetActive(false);
}

// Empty subclasses give the tests separate suite names over one shared scene builder.
class MapSetupStart : public MapSetupScene {};
class MapSetupPlacing : public MapSetupScene {};
class MapSetupRespawn : public MapSetupScene {};

}  // namespace

TEST_F(MapSetupStart, PutsTheRunnersOnTheirMarksAndHandsTheMapOverToTheLevel) {
    level.Gem_Collect = 3;
    level.Time_LV = 45;
    Create();
    Frame();

    EXPECT_EQ(player->transform()->position(), setup->posPlayer->position());
    EXPECT_EQ(enemy->transform()->position(), setup->posEnemy[0]->position());
    EXPECT_EQ(manager->posInstancEnemy, setup->posEnemy);
    EXPECT_EQ(hud->timePlay, 45.0f);
    EXPECT_TRUE(hud->_isTime);

    // Gems are on the map from the first frame, each on a point it has claimed.
    ASSERT_EQ(setup->listDiamond->size(), 3u);
    // In the first frame the gems are the only pickups placed, so both lists hold the same roots
    // in the same order.
    EXPECT_EQ(*setup->listItem, *setup->listDiamond);
    EXPECT_EQ(FreePoints(), spawnPointCount - 3);
    for (const auto& gem : *setup->listDiamond) {
        EXPECT_EQ(KindOf(gem.get()), ItemType::Diamond);
        EXPECT_TRUE(gem->activeInHierarchy());
        // The gem hangs under the map and not under its point: the claimed point is inactive and
        // would hide a child.
        EXPECT_EQ(gem->transform()->parent(), map->transform());
        const GameObject* point = PickupOf(gem.get())->_isTarget.get();
        ASSERT_NE(point, nullptr);
        EXPECT_FALSE(point->activeSelf());
        EXPECT_EQ(gem->transform()->position(), point->transform()->position());
    }

    // The very list objects are shared: what GameManager removes, the map no longer lists.
    EXPECT_EQ(manager->listsDiamond, setup->listDiamond);
    EXPECT_EQ(manager->listsItem, setup->listItem);
    // Removal takes the pickup child, not its root, and shortens the map's list from 3 to 2
    // through the shared object.
    manager->removeListDiamond(setup->listDiamond->front()->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(setup->listDiamond->size(), 2u);
}

// The lists must exist even when empty, because GameManager reads them through the same pointers.
TEST_F(MapSetupStart, NoGemsToCollectPlacesNone) {
    level.Gem_Collect = 0;
    Create();
    Frame();
    EXPECT_TRUE(manager->listsDiamond->empty());
    EXPECT_TRUE(setup->listItem->empty());
    EXPECT_EQ(FreePoints(), spawnPointCount);
}

TEST_F(MapSetupStart, AMapWithoutSceneDataLogsAndStillHandsOverItsLists) {
    level.RoteMap = 90;
    Create();
    // The fields are cleared after Create but before the first frame, which is when the start
    // sequence reads them.
    setup->groupItem = nullptr;
    setup->posPlayer = nullptr;
    setup->posEnemy.clear();
    setup->objBoxAlpha = {nullptr};
    // A position off the origin shows that the player was left alone and not moved to some
    // default; the enemy start set next serves the same purpose.
    player->transform()->SetPosition({4, 0, 4});
    manager->posInstancEnemy = {enemy->transform()};
    Frame();
    // Runs past the two-second box turn, so the message about the null box has been logged too.
    RunUntil(2.5);

    EXPECT_EQ(player->transform()->position(), (Vector3{4, 0, 4}));
    EXPECT_EQ(manager->posInstancEnemy, (std::vector<engine::Ref<engine::Transform>>{enemy->transform()}));
    EXPECT_TRUE(setup->listDiamond->empty());
    EXPECT_EQ(manager->listsDiamond, setup->listDiamond);
    EXPECT_TRUE(log.Contains("no player or no player start"));
    EXPECT_TRUE(log.Contains("no enemy spawn points"));
    EXPECT_TRUE(log.Contains("0 of 2 gems placed"));
    EXPECT_TRUE(log.Contains("has no part to turn"));
}

TEST_F(MapSetupPlacing, GemsAtOnceTrapsAfterHalfASecondBoostersAfterOne) {
    level.Gem_Collect = 1;
    level.Trap = "Bom, Ice";
    level.Booster = "Enerzy";
    Create();
    Frame();
    // The delays count from the frame in which the map started, so each check is offset from this
    // time. Every step is tested one frame early and then on time.
    const double start = world.timeSeconds();

    RunUntil(start + 0.5 - frameSeconds);
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{Diamond}));
    RunUntil(start + 0.5);
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{Diamond, Bom, Ice}));
    RunUntil(start + 1.0 - frameSeconds);
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{Diamond, Bom, Ice}));
    RunUntil(start + 1.0);
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{Diamond, Bom, Ice, Enerzy}));

    EXPECT_EQ(setup->listDiamond->size(), 1u);
    // One gem, two traps and one booster have claimed 4 points, while the gem list holds just the
    // gem.
    EXPECT_EQ(FreePoints(), spawnPointCount - 4);
}

// Two points serve three gems, so the third gem, the trap and the booster each find nothing free.
// Running to 1.5 s covers both delayed steps.
TEST_F(MapSetupPlacing, PlacingStopsWhenEverySpawnPointIsTaken) {
    spawnPointCount = 2;
    level.Gem_Collect = 3;
    level.Trap = "Bom";
    level.Booster = "Enerzy";
    Create();
    RunUntil(1.5);

    EXPECT_EQ(setup->listDiamond->size(), 2u);
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{ItemType::Diamond, ItemType::Diamond}));
    EXPECT_FALSE(setup->checkPosInstance());
    EXPECT_TRUE(log.Contains("2 of 3 gems placed"));
    EXPECT_TRUE(log.Contains("no free spawn point on Map1 for \"Bom\""));
    EXPECT_TRUE(log.Contains("no free spawn point on Map1 for \"Enerzy\""));
}

TEST_F(MapSetupPlacing, TemplatesAreFoundByKindAndNameWithTheFirstAsFallback) {
    Create();
    Frame();
    const auto& templates = manager->Pr_ListItem;  // the heart first, then the others in kind order
    EXPECT_EQ(setup->getItemObject(ItemType::Shield), templates[9].get());
    // Names match by exact case: "Laze" finds its template and "laze" falls back to the first.
    EXPECT_EQ(setup->getObjectTypeItem("Laze"), templates[3].get());
    EXPECT_EQ(setup->getObjectTypeItem("laze"), templates[0].get());
    EXPECT_EQ(PickupOf(templates[0].get())->ItemType, ItemType::HP) << "the fallback is never a gem";

    // A table missing a kind places the first template for it.
    manager->Pr_ListItem.erase(manager->Pr_ListItem.begin() + 9);
    // Lookup goes by the Item's kind and not by position, so the answer is the first template and
    // not whatever has moved into slot 9.
    EXPECT_EQ(setup->getItemObject(ItemType::Shield), templates[0].get());
    EXPECT_TRUE(log.Contains("no pickup template of kind 9"));
}

TEST_F(MapSetupPlacing, TheMapTurnsAtOnceAndItsBoxesTwoSecondsLater) {
    level.RoteMap = 90;
    Create();
    Frame();
    const double start = world.timeSeconds();

    EXPECT_NEAR(Yaw(map->transform()), 90.0f, 1e-3f);
    RunUntil(start + 2.0 - frameSeconds);
    EXPECT_NEAR(Yaw(boxParts[0]), 0.0f, 1e-3f);
    EXPECT_NEAR(Yaw(boxParts[1]), 30.0f, 1e-3f);
    RunUntil(start + 2.0);
    // Angles read back from 0 up to 360, so -90 appears as 270; the other part goes from 30 to
    // 120.
    EXPECT_NEAR(Yaw(boxParts[0]), 270.0f, 1e-3f) << "a part at rest turns to -90";
    EXPECT_NEAR(Yaw(boxParts[1]), 120.0f, 1e-3f) << "a turned part turns on by +90";

    // Placed pickups stand on their points of the turned map.
    for (const auto& gem : *setup->listDiamond) {
        // Gem and point are both below the map, so they must agree in world space after the turn,
        // within rounding.
        ExpectNear(gem->transform()->position(), PickupOf(gem.get())->_isTarget->transform()->position());
    }
}

TEST_F(MapSetupPlacing, NoTurnLeavesTheBoxesAlone) {
    level.RoteMap = 0;
    Create();
    // Three seconds is past the moment at which boxes would turn. The map's rotation is compared
    // exactly, since no turn may have been applied at all.
    RunUntil(3.0);
    EXPECT_EQ(map->transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_NEAR(Yaw(boxParts[0]), 0.0f, 1e-3f);
    EXPECT_NEAR(Yaw(boxParts[1]), 30.0f, 1e-3f);
}

namespace {

// An input string, the kinds it must place in order, and a log text to look for; a null text skips
// the log check.
struct NamesCase {
    const char* names;
    std::vector<ItemType> placed;
    const char* logged = nullptr;
};
std::ostream& operator<<(std::ostream& out, const NamesCase& c) { return out << '"' << c.names << '"'; }

class MapSetupItemNames : public MapSetupScene, public ::testing::WithParamInterface<NamesCase> {};

}  // namespace

TEST_P(MapSetupItemNames, EachCommaSeparatedNamePlacesOnePickup) {
    // Without gems the item list holds just what the direct InstanceItem call places.
    level.Gem_Collect = 0;
    Create();
    Frame();
    setup->InstanceItem(GetParam().names);
    EXPECT_EQ(PlacedKinds(), GetParam().placed);
    EXPECT_EQ(FreePoints(), spawnPointCount - static_cast<int>(GetParam().placed.size()));
    if (GetParam().logged) {
        EXPECT_TRUE(log.Contains(GetParam().logged));
    }
}

// Blanks around a name are trimmed, while case and spelling must match. An unknown name still
// places the fallback heart, and so does an empty part: "Bom,,Ice" gives Bom, HP, Ice, and "Mud,"
// gives Mud, HP.
INSTANTIATE_TEST_SUITE_P(
    MapSetupNames, MapSetupItemNames,
    ::testing::Values(NamesCase{"Bom, Ice", {Bom, Ice}}, NamesCase{"Bom,Ice", {Bom, Ice}},
                      NamesCase{" Enerzy\t", {Enerzy}}, NamesCase{"", {}},
                      NamesCase{"Bomb", {HP}, "\"Bomb\" names no item kind"},
                      NamesCase{"bom", {HP}, "\"bom\" names no item kind"},
                      NamesCase{"Bom,,Ice", {Bom, HP, Ice}}, NamesCase{"Mud,", {Mud, HP}}));

TEST_F(MapSetupRespawn, ATakenBombReturnsAfterTheCooldownAndATenthWithItsColliderOn) {
    // With a single point, the bomb can only come back where it was.
    spawnPointCount = 1;
    level.Gem_Collect = 0;
    level.Trap = "Bom";
    level.CD_Booster_Trap = 3;
    Create();
    // The trap is placed half a second after the start, so it is on the map by now.
    RunUntil(1.0);
    ASSERT_EQ(PlacedKinds(), (std::vector<ItemType>{Bom}));
    GameObject* bomb = setup->listItem->front().get();
    GameObject* point = points[0];

    TakeBomb(bomb);
    // Called after the bomb is hidden, with the pickup child and not the holder. The point frees 3
    // s later and the bomb returns at 3.1 s.
    setup->DelayPoolItem(bomb->transform()->GetChild(0)->gameObject());
    const double taken = world.timeSeconds();

    RunUntil(taken + 3.0 - frameSeconds);
    EXPECT_FALSE(point->activeSelf()) << "still held until the cooldown ends";
    RunUntil(taken + 3.0);
    EXPECT_TRUE(point->activeSelf());
    EXPECT_EQ(setup->listItem->size(), 1u);
    RunUntil(taken + 3.1 - frameSeconds);
    EXPECT_EQ(setup->listItem->size(), 1u);
    RunUntil(taken + 3.1);

    ASSERT_EQ(setup->listItem->size(), 2u) << "the old entry stays listed";
    GameObject* back = setup->listItem->back().get();
    EXPECT_EQ(back, bomb) << "the pool hands the hidden holder out again";
    EXPECT_TRUE(back->activeSelf());
    // Everything TakeBomb switched off has to be undone on reuse, since the pool returns the
    // holder as it was left: children, collider and the "hiden" flag.
    for (engine::Transform* child : back->transform()->children()) EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_TRUE(back->transform()->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(back->GetComponent<engine::Animator>()->GetBool("hiden"));
    EXPECT_EQ(PickupOf(back)->_isTarget.get(), point);
    EXPECT_FALSE(point->activeSelf());
    EXPECT_EQ(back->transform()->position(), point->transform()->position());
}

TEST_F(MapSetupRespawn, ARespawnWhosePointWasTakenMeanwhilePlacesNothing) {
    spawnPointCount = 1;
    level.Gem_Collect = 0;
    level.Trap = "Bom";
    Create();
    RunUntil(1.0);
    GameObject* bomb = setup->listItem->front().get();
    TakeBomb(bomb);
    setup->DelayPoolItem(bomb->transform()->GetChild(0)->gameObject());
    const double taken = world.timeSeconds();

    // At 3.0 s the point is free but the bomb's own return is still a tenth away.
    RunUntil(taken + 3.0);
    setup->InstanceItem("Ice");  // claims the freed point inside the tenth
    RunUntil(taken + 3.5);

    // The Bom here is the old entry of the taken bomb, which stays hidden.
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{Bom, Ice}));
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_TRUE(log.Contains("no free spawn point on Map1 to respawn an item of kind 1"));
}

TEST_F(MapSetupRespawn, AGemTheHuntedEnemyTookReturnsToTheItemListOnly) {
    spawnPointCount = 1;
    level.Gem_Collect = 1;
    level.CD_Booster_Trap = 1;
    Create();
    Frame();
    GameObject* gem = setup->listDiamond->front().get();
    gem->transform()->GetChild(0)->gameObject()->SetActive(false);
    gem->SetActive(false);
    setup->PoolItem(gem->transform()->GetChild(0)->gameObject());
    // 1.2 s outlasts the one-second cooldown and the tenth that follows it.
    RunUntil(world.timeSeconds() + 1.2);

    // The returned gem adds a second entry to the item list, while the gem list keeps its single
    // one.
    EXPECT_EQ(PlacedKinds(), (std::vector<ItemType>{Diamond, Diamond}));
    EXPECT_EQ(setup->listDiamond->size(), 1u);
    EXPECT_TRUE(gem->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(MapSetupRespawn, AnObjectThatIsNoPickupIsNotRespawned) {
    Create();
    Frame();
    setup->DelayPoolItem(nullptr);
    setup->PoolItem(player);
    RunUntil(5.0);
    // The two entries are the gems from the default level record; neither call added a third.
    EXPECT_EQ(setup->listItem->size(), 2u);
    EXPECT_TRUE(log.Contains("asked to respawn nothing, which is no pickup"));
    EXPECT_TRUE(log.Contains("asked to respawn Player, which is no pickup"));
}

/*
 * Checks what an Item does to the objects around it: eating hides the marker beside it and shows
 * tfItem if one is set, and setPosition stores the given object in tfItem and moves the pickup to
 * the ground below it.
 */
#include "map/FixtureScene.h"

#include "map/Item.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class FixtureItem : public FixtureScene {};

// A placed pickup: the map, the pooled root, the pickup proper and the marker.
struct Pickup {
    // The Item is handed no reference to the marker, which is a sibling under the same root; an
    // Item without that hierarchy logs that it has none.
    Pickup() {
        GameObject* map = GameObject::Create("Map");
        GameObject* root = GameObject::Create("Bomb", map->transform());
        item = GameObject::Create("Pickup", root->transform())->AddComponent<Item>();
        marker = GameObject::Create("Marker", root->transform());
    }
    Item* item;
    GameObject* marker;
};

}  // namespace

TEST_F(FixtureItem, EatingHidesTheMarkerAndShowsTheTakenObject) {
    Pickup bare;
    bare.item->eatItem();
    EXPECT_FALSE(bare.marker->activeSelf());
    EXPECT_TRUE(bare.item->gameObject()->activeSelf());

    Pickup withShow;
    withShow.item->tfItem = GameObject::Create("Burst");
    // Starts hidden, so that being active afterwards can only be eatItem's doing.
    withShow.item->tfItem->SetActive(false);
    withShow.item->eatItem();
    EXPECT_FALSE(withShow.marker->activeSelf());
    EXPECT_TRUE(withShow.item->tfItem->activeSelf());
}

TEST_F(FixtureItem, APickupWithoutAMarkerIsReported) {
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<Item>()->eatItem();
    EXPECT_TRUE(log.Contains("no marker"));
}

TEST_F(FixtureItem, SetPositionPutsThePickupOnTheGroundUnderTheObject) {
    Pickup pickup;
    GameObject* spot = At("Spot", {2, 1.5f, -3});
    pickup.item->setPosition(spot);
    EXPECT_EQ(pickup.item->tfItem.get(), spot);
    EXPECT_EQ(pickup.item->transform()->position(), (Vector3{2, 0, -3}));
}

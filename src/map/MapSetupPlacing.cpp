// Placing pickups: the level's gems, its trap and booster lists, and the respawn of taken items.
#include "core/Utils.h"
#include "map/Item.h"
#include "map/MapSetup.h"
#include "map/SCR_Pool.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>

// Room is checked before the pool is asked, because GetFreeObject activates what it returns;
// otherwise a full map would leave an active pickup without a point.
engine::GameObject* MapSetup::Place(engine::GameObject* source) {
    if (!source || !checkPosInstance()) return nullptr;
    engine::GameObject* pickup = SCR_Pool::GetFreeObject(source);
    if (!pickup) return nullptr;
    // The parent is set before the position, so the claimed point decides where the pickup finally
    // stands.
    pickup->transform()->SetParent(transform(), true);
    // The placed object is passed, not its template, so the claimed point is recorded on this
    // pickup's own Item.
    pickup->transform()->SetPosition(getPosInstanceItem(pickup));
    return pickup;
}

void MapSetup::PlaceGems() {
    if (DataLevel.Gem_Collect <= 0) return;
    // Looked up once for all gems; if it is null, the first Place call fails and the loop ends
    // there.
    engine::GameObject* gemTemplate = getItemObject(ItemType::Diamond);
    for (int placed = 0; placed < DataLevel.Gem_Collect; ++placed) {
        engine::GameObject* gem = Place(gemTemplate);
        if (!gem) {
            // The loop counter equals the gems already placed: with 5 wanted and 3 points free,
            // the fourth pass logs 3 of 5.
            engine::Log::Info("MapSetup: {} of {} gems placed on {}: no free spawn point or no template", placed,
                              DataLevel.Gem_Collect, gameObject()->name());
            return;
        }
        listDiamond->emplace_back(gem);
        listItem->emplace_back(gem);
    }
}

// Gems have claimed their points by now, traps choose from the rest, and boosters get what is
// still free after them.
engine::Coroutine MapSetup::PlaceTrapsAndBoosters() {
    co_await engine::WaitForSeconds(kTrapDelay);
    InstanceItem(DataLevel.Trap);
    co_await engine::WaitForSeconds(kBoosterDelay);
    InstanceItem(DataLevel.Booster);
}

void MapSetup::InstanceItem(std::string_view names) {
    if (names.empty()) return;
    // For "a, b" begin goes 0, 2, 5 and the loop ends after two names. The <= also admits an empty
    // last name after a trailing comma.
    for (size_t begin = 0; begin <= names.size();) {
        // Capping npos at the size matters: npos + 1 wraps to 0, and the loop would start over
        // without end.
        const size_t comma = std::min(names.find(',', begin), names.size());
        const std::string_view name = Utils::Trim(names.substr(begin, comma - begin));
        begin = comma + 1;
        if (!checkPosInstance()) {
            engine::Log::Info("MapSetup: no free spawn point on {} for \"{}\"; skipped", gameObject()->name(), name);
            continue;
        }
        if (engine::GameObject* pickup = Place(getObjectTypeItem(name))) listItem->emplace_back(pickup);
    }
}

void MapSetup::PoolItem(engine::GameObject* itemOld) { DelayPoolItem(itemOld); }

// The Item is sought on the object itself, not on its first child, so passing a pickup's root
// would not find it there.
void MapSetup::DelayPoolItem(engine::GameObject* obj) {
    Item* taken = obj ? obj->GetComponent<Item>() : nullptr;
    if (!taken) {
        engine::Log::Info("MapSetup: asked to respawn {}, which is no pickup", obj ? obj->name() : "nothing");
        return;
    }
    StartCoroutine(Respawn(taken));
}

// Holds a Ref rather than a raw pointer because the pickup may be destroyed during either wait; it
// is tested after each one.
engine::Coroutine MapSetup::Respawn(engine::Ref<Item> taken) {
    co_await engine::WaitForSeconds(static_cast<float>(DataLevel.CD_Booster_Trap));
    if (!taken) co_return;
    // Activating the point makes FreeSpawnPoints list it again.
    if (taken->_isTarget) taken->_isTarget->SetActive(true);
    co_await engine::WaitForSeconds(kRespawnSettle);
    if (!taken) co_return;
    // Another placement may have claimed the freed point meanwhile.
    engine::GameObject* pickup = Place(getItemObject(taken->ItemType));
    if (!pickup) {
        engine::Log::Info("MapSetup: no free spawn point on {} to respawn an item of kind {}", gameObject()->name(),
                          static_cast<int>(taken->ItemType));
        co_return;
    }
    // A reused pickup comes back as its taker left it: hidden, and a bomb or pad without collider.
    const engine::Transform* root = pickup->transform();
    // The pool activates only the root, so children hidden when the pickup was taken must be shown
    // here.
    for (engine::Transform* child : root->children()) child->gameObject()->SetActive(true);
    if (root->childCount() > 0) {
        if (auto* trigger = root->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider>()) {
            trigger->SetEnabled(true);
        }
    }
    listItem->emplace_back(pickup);
}

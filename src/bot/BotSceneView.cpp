#include "bot/BotSceneView.h"

#include "flow/GameManager.h"
#include "map/Item.h"
#include "platform/physics/Collider.h"
#include "runners/ContactTags.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"

namespace {

// The tag of the map's play-area volumes.
constexpr std::string_view kPlayAreaTag = "boundMove";
// Around a pickup that has no collider to measure.
constexpr engine::Vector3 kPickupExtents{0.1f, 0.1f, 0.1f};

// Pickups the player is better off without: they stun, slow, hurt or launch it.
bool IsHazard(ItemType type) {
    return type == ItemType::Bom || type == ItemType::Ice || type == ItemType::Mud || type == ItemType::Jump ||
           type == ItemType::Laze;
}

// Active pickups of the map's item holders, with their kinds.
template <typename Visit>
void ForEachActivePickup(const GameManager& manager, Visit visit) {
    for (const engine::Ref<engine::GameObject>& holder : *manager.listsItem) {
        if (!holder || holder->transform()->childCount() == 0) continue;
        const engine::GameObject* pickup = holder->transform()->GetChild(0)->gameObject();
        const Item* item = pickup->GetComponent<Item>();
        if (item && pickup->activeInHierarchy()) visit(*pickup, item->ItemType);
    }
}

// The enabled colliders of the active objects from `object` down, in the order of
// GetComponentsInChildren.
void CollectEnabledColliders(const engine::GameObject& object, std::vector<const engine::Collider*>& found) {
    if (!object.activeSelf()) return;
    // The first component is the Transform.
    const std::vector<std::unique_ptr<engine::Component>>& components = object.components();
    for (size_t i = 1; i < components.size(); ++i) {
        const auto* collider = engine::detail::ComponentAs<engine::Collider>(components[i].get());
        if (collider && !collider->destroyed() && collider->enabled()) found.push_back(collider);
    }
    for (const engine::Transform* child : object.transform()->children()) CollectEnabledColliders(*child->gameObject(), found);
}

// The play area, walls, blockers and vaults among `colliders`, added to `map`.
void AddLayout(const std::vector<const engine::Collider*>& colliders, const RunnerLayers& layers, NavMap& map) {
    for (const engine::Collider* collider : colliders) {
        const engine::GameObject& object = *collider->gameObject();
        if (collider->isTrigger()) {
            if (object.CompareTag(kPlayAreaTag)) map.playArea.push_back(collider->bounds());
            if (object.CompareTag(ContactTag::Jump)) map.vaults.push_back(collider->bounds());
        } else if (collider->attachedRigidbody()) {
            continue;  // something that moves, not the layout
        } else if (layers.wall.Contains(object.layer())) {
            map.walls.push_back(collider->bounds());
        } else if (!layers.ground.Contains(object.layer())) {
            map.blockers.push_back(collider->bounds());
        }
    }
}

}  // namespace

NavMap LayoutOf(const engine::GameObject& level, const RunnerLayers& layers) {
    std::vector<const engine::Collider*> colliders;
    CollectEnabledColliders(level, colliders);
    NavMap map;
    AddLayout(colliders, layers, map);
    return map;
}

std::vector<GemInSight> RemainingGems(const GameManager& manager) {
    std::vector<GemInSight> gems;
    // listsDiamond loses its first entry of the gem's template whichever gem is taken, so a gem
    // still on the map can be missing from it; listsItem keeps every holder the map placed.
    ForEachActivePickup(manager, [&](const engine::GameObject& pickup, ItemType type) {
        if (type == ItemType::Diamond) gems.push_back({&pickup, pickup.transform()->position()});
    });
    return gems;
}

std::vector<engine::Vector3> ChaserPositions(const GameManager& manager) {
    std::vector<engine::Vector3> chasers;
    for (const engine::Ref<engine::GameObject>& object : manager.enemys) {
        const Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
        if (enemy && enemy->_isChase && enemy->_isLive) chasers.push_back(object->transform()->position());
    }
    return chasers;
}

const engine::GameObject* HuntedEnemy(const GameManager& manager) {
    if (manager.objectIsRunner && manager.objectIsRunner->gameObject()->GetComponent<Enemy>()) {
        return manager.objectIsRunner->gameObject();
    }
    for (const engine::Ref<engine::GameObject>& object : manager.enemys) {
        if (object) return object.get();
    }
    return nullptr;
}

NavMap NavMapReader::Read(const GameManager& manager, const PlayerController& player) {
    NavMap map;
    const engine::GameObject* level = manager.getMapLevel();
    if (!level) return map;
    if (level != level_ || level->structureStamp() != stamp_) {
        level_ = level;
        stamp_ = level->structureStamp();
        colliders_.clear();
        CollectEnabledColliders(*level, colliders_);
    }
    AddLayout(colliders_, {player.layerWall, player.layerGround}, map);
    map.chasers = ChaserPositions(manager);
    ForEachActivePickup(manager, [&](const engine::GameObject& pickup, ItemType type) {
        if (!IsHazard(type)) return;
        const auto* collider = pickup.GetComponent<engine::Collider>();
        map.hazards.push_back(collider ? collider->bounds() : engine::Bounds{pickup.transform()->position(), kPickupExtents});
    });
    return map;
}

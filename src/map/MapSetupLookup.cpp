// Finding pickup templates by kind and claiming item spawn points.
#include "map/Item.h"
#include "map/MapSetup.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace {

// The Item of a pickup template or placed pickup: it sits on the root's first child.
Item* PickupItem(const engine::GameObject* pickup) {
    // A root without children counts as having no Item, just like a null pickup.
    if (!pickup || pickup->transform()->childCount() == 0) return nullptr;
    return pickup->transform()->GetChild(0)->gameObject()->GetComponent<Item>();
}

}  // namespace

// Scans the templates in list order, so the earlier of two templates of one kind wins, and one
// without an Item is passed over. The empty-list check comes first because the fallback takes
// front(), which needs an element.
engine::GameObject* MapSetup::getItemObject(::ItemType kind) const {
    if (!gameManager || gameManager->ItemTemplates().empty()) {
        engine::Log::Info("MapSetup: no pickup templates; nothing to place");
        return nullptr;
    }
    const auto& templates = gameManager->ItemTemplates();
    const auto match = std::find_if(templates.begin(), templates.end(), [kind](const auto& pickup) {
        const Item* item = PickupItem(pickup.get());
        return item && item->ItemType == kind;
    });
    if (match != templates.end()) return match->get();
    engine::Log::Info("MapSetup: no pickup template of kind {}; using the first template", static_cast<int>(kind));
    return templates.front().get();
}

engine::GameObject* MapSetup::getObjectTypeItem(std::string_view name) const {
    if (const auto kind = ItemTypeFromName(name)) return getItemObject(*kind);
    engine::Log::Info("MapSetup: \"{}\" names no item kind; using the first template", name);
    // An unknown name never reaches getItemObject, so its guard is repeated here before front().
    if (!gameManager || gameManager->ItemTemplates().empty()) return nullptr;
    return gameManager->ItemTemplates().front().get();
}

// Built anew from the points' own active flags on each call, so a claim or a release shows at the
// next call with no second list to keep in step.
std::vector<engine::GameObject*> MapSetup::FreeSpawnPoints() const {
    std::vector<engine::GameObject*> free;
    if (!groupItem) return free;
    for (engine::Transform* point : groupItem->transform()->children()) {
        if (point->gameObject()->activeSelf()) free.push_back(point->gameObject());
    }
    return free;
}

bool MapSetup::checkPosInstance() const { return !FreeSpawnPoints().empty(); }

engine::Vector3 MapSetup::getPosInstanceItem(engine::GameObject* item) {
    const std::vector<engine::GameObject*> free = FreeSpawnPoints();
    if (free.empty()) {
        engine::Log::Info("MapSetup: no free spawn point on {}; {} stays where it is", gameObject()->name(),
                          item ? item->name() : "the item");
        // Handing back the item's present position lets a caller assign the result unconditionally
        // without moving it.
        return item ? item->transform()->position() : engine::Vector3::zero();
    }
    // Uniform over the free points: the same odds as drawing among all points until a free one
    // comes up, without looping forever when none is.
    engine::GameObject* point = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    if (Item* placed = PickupItem(item)) {
        placed->_isTarget = point;
    } else {
        engine::Log::Info("MapSetup: {} has no Item on its first child; its spawn point is never freed",
                          item ? item->name() : "the item");
    }
    // Switching the point off is the claim itself: with three points free, the next
    // FreeSpawnPoints call returns two, so placements in a row cannot share a point.
    point->SetActive(false);
    return point->transform()->position();
}

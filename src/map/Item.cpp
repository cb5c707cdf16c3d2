#include "map/Item.h"

#include "platform/log/Log.h"

void Item::eatItem() {
    // The pooled root is this object's parent: the map becomes the root once the pickup is placed.
    const engine::Transform* pickupRoot = transform()->parent();
    if (pickupRoot && pickupRoot->childCount() > 1) {
        pickupRoot->GetChild(1)->gameObject()->SetActive(false);
    } else {
        engine::Log::Info("Item: {} has no marker beside it to hide", gameObject()->name());
    }
    if (tfItem) tfItem->SetActive(true);
}

void Item::setPosition(engine::GameObject* obj) {
    tfItem = obj;
    if (!obj) {
        engine::Log::Info("Item: setPosition got no object; {} stays where it is", gameObject()->name());
        return;
    }
    const engine::Vector3 at = obj->transform()->position();
    transform()->SetPosition({at.x, 0.0f, at.z});
}

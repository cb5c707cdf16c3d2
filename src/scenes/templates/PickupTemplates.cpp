/*
 * Assembles the pickup templates: a holder with the animator, under it the pickup proper with its
 * trigger and look, then the marker and emblem. The kind picks the controller, the art and the
 * item's id. The holder's children are created in a fixed order that other code may rely on, and
 * the layer is set last over the finished tree.
 */
#include "scenes/templates/PickupTemplates.h"

#include "map/Item.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/art/PickupEmblems.h"
#include "scenes/art/PropLooks.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/templates/GlowPulse.h"
#include "scenes/templates/PickupAnimator.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kTriggerSize{0.12f, 0.12f, 0.12f};

// Goes down through all descendants, so it reaches only children that exist when it is called;
// anything added later keeps its own layer.
void SetLayerTree(GameObject* object, int layer) {
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerTree(child->gameObject(), layer);
}

GameObject* BuildPickupProper(GameObject* holder, ItemType kind) {
    GameObject* pickup = GameObject::Create("Item", holder->transform());
    pickup->SetTag(std::string(kPickupTag));
    auto* item = pickup->AddComponent<Item>();
    item->id = static_cast<int>(kind);  // one id per template
    item->ItemType = kind;
    auto* trigger = pickup->AddComponent<engine::BoxCollider>();
    trigger->SetSize(kTriggerSize);
    // Raised by half its height, 0.06, so the box stands on the pickup's origin and spans 0 to
    // 0.12.
    trigger->SetCenter({0, kTriggerSize.y / 2, 0});
    trigger->SetTrigger(true);

    GameObject* bone = GameObject::Create(std::string(PickupAnimator::kBone), pickup->transform());
    Art::BuildPickupLook(bone->transform(), kind);
    // Only a look that contains a child of this name gets the pulse; for other kinds Find gives
    // null and nothing is added.
    if (engine::Transform* glow = bone->transform()->Find(Art::kGemGlowName)) glow->gameObject()->AddComponent<GlowPulse>();
    return pickup;
}

}  // namespace

GameObject* BuildPickupTemplate(ItemType kind) {
    // at() throws for a kind beyond the name table, before any object is created.
    const std::string name(kItemTypeNames.at(static_cast<size_t>(kind)));

    GameObject* holder = GameObject::CreateTemplate("Pickup" + name);
    holder->AddComponent<engine::Animator>(kind == ItemType::Jump ? PickupAnimator::JumpPad()
                                                                  : PickupAnimator::Pickup());
    BuildPickupProper(holder, kind);
    Art::BuildPickupMarker(holder->transform(), kind);
    Art::BuildPickupEmblem(holder->transform(), kind);
    // Neither the laser nor the runners' probes may see pickups.
    SetLayerTree(holder, GameLayers::Zone);
    return holder;
}

std::vector<GameObject*> BuildPickupTemplates() {
    std::vector<GameObject*> templates;
    // The index is the kind, so the result can be indexed by ItemType, as FillGameManagerTemplates
    // does to find the gem.
    for (size_t kind = 0; kind < kItemTypeNames.size(); ++kind) {
        templates.push_back(BuildPickupTemplate(static_cast<ItemType>(kind)));
    }
    return templates;
}

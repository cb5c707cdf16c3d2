/*
 * Turns the map file's points and boxes into scene objects in steps: a bare positioned object, one
 * that also draws, and one that also collides. Trigger boxes start from the bare object and so
 * have no renderer. Boxes are placed by their centre, and their size goes into the mesh and
 * collider while the transform's scale is left alone.
 */
#include "scenes/maps/MapPrimitives.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderers.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/art/PrimitiveMeshes.h"

using engine::GameObject;

namespace {

// Map textures repeat every half unit on every box, whatever its size.
constexpr float kBoxTextureTile = 0.5f;

engine::BoxCollider* AddBoxCollider(GameObject* object, const engine::Vector3& size, bool trigger) {
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetTrigger(trigger);
    return collider;
}

}  // namespace

GameObject* MapPointObject(std::string name, engine::Transform* parent, const engine::Vector3& localPosition) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetLocalPosition(localPosition);
    return object;
}

GameObject* MapScenery(std::string name, engine::Transform* parent, const MapBox& box,
                       const engine::MaterialPtr& material) {
    // The file gives the bottom face, so a box 2 high with at.y = 0 gets its origin at y = 1.
    GameObject* object = MapPointObject(std::move(name), parent, box.center());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The mesh is made for this size because scaling a shared one would stretch the texture with
    // it.
    renderer->mesh = PrimitiveMeshes::TiledBox(box.size, kBoxTextureTile);
    renderer->material = material;
    return object;
}

GameObject* MapSolidBox(std::string name, engine::Transform* parent, const MapBox& box, int layer,
                        const engine::MaterialPtr& material) {
    GameObject* object = MapScenery(std::move(name), parent, box, material);
    object->SetLayer(layer);
    AddBoxCollider(object, box.size, false);
    return object;
}

GameObject* MapTriggerBox(std::string name, engine::Transform* parent, const MapBox& box, std::string_view tag) {
    GameObject* object = MapPointObject(std::move(name), parent, box.center());
    object->SetLayer(GameLayers::Zone);
    if (!tag.empty()) object->SetTag(std::string(tag));
    AddBoxCollider(object, box.size, true);
    return object;
}

/*
 * Makes simple coloured objects: AddLook creates a posed child with a mesh renderer and gives it a
 * material of its own from PlaceholderMaterial, so recolouring one look leaves the others alone.
 */
#include "scenes/templates/TemplateLook.h"

#include "platform/render/Renderers.h"

engine::MaterialPtr PlaceholderMaterial(std::string name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->name = std::move(name);
    material->color = color;
    material->blend = color.a < 1.0f ? engine::BlendMode::Transparent : engine::BlendMode::Opaque;
    return material;
}

engine::GameObject* AddLook(engine::Transform* parent, std::string name, engine::MeshPtr mesh, const engine::Color& color,
                            const engine::Vector3& scale, const engine::Vector3& position, const engine::Vector3& euler) {
    // The name is copied here and moved only into the material below; moving it here would leave
    // the material without its name.
    engine::GameObject* look = engine::GameObject::Create(name, parent);
    look->transform()->SetLocalPosition(position);
    look->transform()->SetLocalEulerAngles(euler);
    look->transform()->SetLocalScale(scale);
    auto* renderer = look->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = PlaceholderMaterial(std::move(name), color);
    return look;
}

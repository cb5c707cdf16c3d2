/*
 * Makes a new material on each call, so recolouring one prop leaves others alone; an alpha of
 * exactly 1 stays opaque.
 */
#include "scenes/art/ArtMaterials.h"

namespace Art {

engine::MaterialPtr SolidMaterial(std::string name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->name = std::move(name);
    material->color = color;
    material->blend = color.a < 1.0f ? engine::BlendMode::Transparent : engine::BlendMode::Opaque;
    return material;
}

}  // namespace Art

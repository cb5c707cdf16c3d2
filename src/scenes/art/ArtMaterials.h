#pragma once
// Plain coloured materials for the props: see-through when the colour's alpha is below 1.
#include "platform/render/Material.h"

#include <string>

namespace Art {

engine::MaterialPtr SolidMaterial(std::string name, const engine::Color& color);

}  // namespace Art

#pragma once
// Placeholder looks for the templates: coloured primitives, one material per look, until the
// procedural art replaces them.
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

#include <string>

// Translucent when the colour's alpha is below 1.
engine::MaterialPtr PlaceholderMaterial(std::string name, const engine::Color& color);

// A child of `parent` that draws `mesh` in `color`, at the given local pose (Euler in degrees).
engine::GameObject* AddLook(engine::Transform* parent, std::string name, engine::MeshPtr mesh, const engine::Color& color,
                            const engine::Vector3& scale, const engine::Vector3& position = {},
                            const engine::Vector3& euler = {});

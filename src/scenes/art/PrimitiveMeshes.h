#pragma once
// Shared unit meshes for procedural art, centred on the origin: scale them with the transform.
// Each call returns the same mesh object, so renderers that share one batch together.
#include "platform/render/Mesh.h"

namespace PrimitiveMeshes {

engine::MeshPtr Box();       // 1 × 1 × 1
// A new box of the given size whose texture repeats every `textureTile` units, so a themed
// texture tiles at the same scale on boxes of every size.
engine::MeshPtr TiledBox(const engine::Vector3& size, float textureTile);
engine::MeshPtr Sphere();    // diameter 1
engine::MeshPtr Cylinder();  // diameter 1, height 1, along y
engine::MeshPtr Quad();      // 1 × 1 in the xz plane, facing +y

}  // namespace PrimitiveMeshes

#pragma once
// Shared unit meshes for procedural art, centred on the origin: scale them with the transform.
// Each call returns the same mesh object, so renderers that share one batch together.
#include "platform/render/Mesh.h"

namespace PrimitiveMeshes {

engine::MeshPtr Box();       // 1 × 1 × 1
// A box of the given size whose texture repeats every `textureTile` units, so a themed texture
// tiles at the same scale on boxes of every size. Like the unit meshes it is made once per size
// and tile: maps are rebuilt on every level attempt from the same few wall sizes.
engine::MeshPtr TiledBox(const engine::Vector3& size, float textureTile);
engine::MeshPtr Sphere();    // diameter 1
engine::MeshPtr Cylinder();  // diameter 1, height 1, along y
engine::MeshPtr Quad();      // 1 × 1 in the xz plane, facing +y
engine::MeshPtr Cone();      // base diameter 1 at y = -0.5, apex at y = 0.5
engine::MeshPtr Dome();      // half of the unit sphere: flat base at y = 0, top at y = 0.5
engine::MeshPtr Wedge();     // the unit box cut from its top back edge to its bottom front edge: a ramp up towards -z
engine::MeshPtr Ring();      // flat ring in the xz plane facing +y, outer diameter 1, inner 0.7

}  // namespace PrimitiveMeshes

#pragma once
// The props' own shapes, each built once and shared. Sizes are about one unit, centred on the
// origin, so looks scale them like the unit primitives.
#include "platform/render/Mesh.h"

namespace Art::PropMeshes {

engine::MeshPtr Gem();      // a cut stone: eight-sided crown and pavilion, table up
engine::MeshPtr Crystal();  // a six-sided shard with pointed ends, along y
engine::MeshPtr Bolt();     // a lightning bolt in the xy plane, 1 tall, 0.2 deep
engine::MeshPtr Heart();    // a heart in the xy plane, 1 wide, 0.3 deep
engine::MeshPtr Swirl();    // a rising spiral ribbon about y, 1 across and 1 tall
engine::MeshPtr Coil();     // a spring about y: 1 across, 1 tall
engine::MeshPtr Puddle();   // a flat blob in the xz plane, 1 across, 1 thick
engine::MeshPtr Arrow();    // an arrow pointing +y in the xy plane, 1 tall, 0.2 deep

}  // namespace Art::PropMeshes

#pragma once
// A figure is a list of rigid pieces, each a painted primitive fixed to one bone. Assembled, it
// is one skinned mesh in the model's rest space: every vertex follows its piece's bone and takes
// its paint's cell of the palette, so one renderer and one material draw all of it.
#include "scenes/art/Palette.h"
#include "scenes/art/RunnerSkeleton.h"

#include "platform/render/Mesh.h"

#include <span>
#include <string>

namespace Art {

enum class Shape { Box, Sphere, Cylinder, Cone, Dome, Wedge };

struct Piece {
    Bone bone;
    Shape shape;
    engine::Vector3 size;  // of the unit primitive
    engine::Vector3 at;    // centre, from the bone's rest position
    Paint paint;
    engine::Vector3 euler{};  // about the centre, degrees
};

engine::MeshPtr AssembleFigure(std::string name, std::span<const Piece> pieces);

}  // namespace Art

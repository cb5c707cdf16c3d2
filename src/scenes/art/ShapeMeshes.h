#pragma once
// Generators for the shapes the unit primitives cannot make: surfaces of revolution, extruded
// outlines and square tubes swept along a path. Each call builds a new mesh; callers keep the
// ones they reuse.
#include "platform/render/Mesh.h"

#include <span>
#include <string>

namespace Art {

enum class Shading {
    Smooth,  // smooth around the axis, and along the profile except at sharp bends
    Faceted  // every face lit on its own: cut gems and crystals
};

// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. A
// profile that starts and ends at radius 0 gives a closed solid.
engine::MeshPtr Lathe(std::string name, std::span<const engine::Vector2> profile, int segments, Shading shading);

// A prism of `depth` along z whose front (+z) and back faces are the outline: any simple
// polygon in the xy plane, listed counter-clockwise.
engine::MeshPtr Extrude(std::string name, std::span<const engine::Vector2> outline, float depth);

// A closed tube of a `width` × `height` rectangle carried along `path`; `height` is measured
// along the path's bend axis `normal`, so a coil or a flat spiral keeps its ribbon upright.
engine::MeshPtr Sweep(std::string name, std::span<const engine::Vector3> path, const engine::Vector3& normal,
                      float width, float height);

// A copy of `mesh` turned about the origin by `euler` degrees.
engine::MeshPtr Turned(const engine::Mesh& mesh, const engine::Vector3& euler);

}  // namespace Art

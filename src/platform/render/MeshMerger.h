#pragma once
// Merges small meshes that share a material into one world-space mesh, so a map of uniquely
// sized walls draws in one call. A merged mesh is rebuilt, and its version bumped, only when its
// parts (meshes, their versions or their placements) change from one frame to the next.
#include "platform/animation/WarnOnce.h"
#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {

class MeshMerger {
public:
    struct Part {
        MeshPtr mesh;
        int version = 0;
        Matrix4x4 model;
        bool operator==(const Part& o) const { return mesh == o.mesh && version == o.version && model.m == o.model.m; }
    };

    // Meshes with more vertices than this are instanced instead: copying them every frame they
    // move would cost more than the draw call saved.
    static constexpr size_t kMaxVertices = 1024;

    // The merged mesh of `parts` for the bucket of (material, kind); the kind is the caller's own
    // split of a material's meshes (the planner's: shadow casting, backdrop).
    const MeshPtr& Merge(const MaterialPtr& material, unsigned kind, const std::vector<Part>& parts);
    // Drops the buckets not merged since the last call.
    void EndFrame();

private:
    struct Slot {
        MaterialPtr material;  // keeps the key's address from being reused
        MeshPtr merged = std::make_shared<Mesh>();
        std::vector<Part> parts;
        bool used = false;
    };
    std::map<std::pair<const Material*, unsigned>, Slot> slots_;
    WarnOnce warn_;
};

// Appends `source` to `target`, moved into world space by `model`.
void AppendTransformed(const Mesh& source, const Matrix4x4& model, Mesh& target);

}  // namespace engine

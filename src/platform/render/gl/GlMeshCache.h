#pragma once
// GPU copies of meshes: one vertex array per mesh, remade when the mesh's version changes and
// released once the mesh is gone. Each vertex array also reads per-instance model matrices from
// the renderer's instance buffer.
#include "platform/render/Mesh.h"
#include "platform/animation/WarnOnce.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace engine {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GlMeshCache {
public:
    explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null when the mesh's data is unusable (logged once).
    const GlMesh* Get(const MeshPtr& mesh);
    void DropExpired();

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        int version = 0;
        bool usable = false;
        GlMesh gl;
    };
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(GlMesh& gl);

    GLuint instanceBuffer_;
    std::unordered_map<const Mesh*, Entry> entries_;
    WarnOnce warn_;
};

}  // namespace engine

/*
 * Turns CPU meshes into vertex arrays on demand, in entries keyed by mesh address. Get compares an
 * entry's owner and version with the mesh and uploads again on a mismatch; Upload checks the data,
 * interleaves it and records the attribute layout. DropExpired frees entries whose mesh is gone
 * and the destructor frees the rest, so these need the GL context current just as Get does.
 */
#include "platform/render/gl/GlMeshCache.h"

#include "platform/render/FramePlanner.h"
#include "platform/render/MeshCheck.h"
#include "platform/render/gl/Shaders.h"

#include <vector>

namespace engine {

namespace {

// Interleaved vertex: position, normal, uv, bone index.
constexpr int kFloatsPerVertex = 9;
constexpr GLsizei kStride = kFloatsPerVertex * sizeof(float);

// A missing optional array gets a default: up normals, zero uvs, bone 0. One that is present is
// read at every position's index, so it must be at least as long as positions.
std::vector<float> Interleave(const Mesh& mesh) {
    std::vector<float> data;
    data.reserve(mesh.positions.size() * kFloatsPerVertex);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3 n = mesh.normals.empty() ? Vector3::up() : mesh.normals[i];
        const Vector2 uv = mesh.uvs.empty() ? Vector2{} : mesh.uvs[i];
        const float bone = mesh.boneIndices.empty() ? 0.0f : static_cast<float>(mesh.boneIndices[i]);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, bone});
    }
    return data;
}

const void* Offset(size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); }

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_) Release(entry.gl);
}

const GlMesh* GlMeshCache::Get(const MeshPtr& mesh) {
    Entry& entry = entries_[mesh.get()];
    // A new mesh at a freed mesh's address is a different mesh.
    if (entry.owner.lock() != mesh || entry.version != mesh->version) {
        // Recorded before the upload, so a mesh found unusable is not checked again until its
        // version changes.
        entry.owner = mesh;
        entry.version = mesh->version;
        Upload(*mesh, entry);
    }
    return entry.usable ? &entry.gl : nullptr;
}

void GlMeshCache::DropExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        Release(it->second.gl);
        it = entries_.erase(it);
    }
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    if (const std::string problem = MeshProblem(mesh, FramePlanner::kMaxBones); !problem.empty()) {
        warn_("render: mesh \"{}\" is not drawn: {}", mesh.name, problem);
        entry.usable = false;
        return;
    }
    GlMesh& gl = entry.gl;
    // A remade mesh keeps its three GL names and only has its buffers refilled.
    if (!gl.vertexArray) {
        glGenVertexArrays(1, &gl.vertexArray);
        glGenBuffers(1, &gl.vertexBuffer);
        glGenBuffers(1, &gl.indexBuffer);
    }
    glBindVertexArray(gl.vertexArray);
    const std::vector<float> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, kStride, Offset(0));
    glEnableVertexAttribArray(shaders::kNormal);
    glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, kStride, Offset(3));
    glEnableVertexAttribArray(shaders::kUv);
    // Six floats come before the uv, so it starts at byte 24 of the 36-byte vertex.
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, kStride, Offset(6));
    glEnableVertexAttribArray(shaders::kBone);
    glVertexAttribPointer(shaders::kBone, 1, GL_FLOAT, GL_FALSE, kStride, Offset(8));

    // The model matrix columns: their buffer offset is set per draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Column 2, for example, starts at float 8 (byte 32) of the 64-byte matrix. Divisor 1 steps to
    // the next matrix once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(shaders::kModel + column);
        glVertexAttribPointer(shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float), Offset(4 * column));
        glVertexAttribDivisor(shaders::kModel + column, 1);
    }

    // The bound vertex array stores the index buffer binding, so this has to happen before the
    // unbind below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.usable = true;
}

void GlMeshCache::Release(GlMesh& gl) {
    // The three names are made together, so a zero vertex array means there is nothing to free.
    // The reset at the end makes a second call do nothing.
    if (!gl.vertexArray) return;
    glDeleteVertexArrays(1, &gl.vertexArray);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
    gl = {};
}

}  // namespace engine

/*
 * Keeps one vertex array with a vertex and an index buffer and draws textured quads from them. The
 * constructor records the attribute layout once; Draw then replaces the vertices, lets GrowIndices
 * extend the index pattern when a batch needs more quads than it covers, and issues one indexed
 * draw per run.
 */
#include "platform/render/gl/GlSpriteBuffer.h"

#include "platform/render/gl/Shaders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

namespace {
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

GlSpriteBuffer::GlSpriteBuffer() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this comes
    // before the attribute setup.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(shaders::kSpritePosition);
    glVertexAttribPointer(shaders::kSpritePosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(shaders::kSpriteUv);
    glVertexAttribPointer(shaders::kSpriteUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(shaders::kSpriteColor);
    glVertexAttribPointer(shaders::kSpriteColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(SpriteVertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

GlSpriteBuffer::~GlSpriteBuffer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// The vertex array must be bound on entry, because the element buffer binding belongs to it; Draw
// binds it first. Growth at least doubles: from 100 quads a request for 101 makes 200, and one for
// 500 makes 500.
void GlSpriteBuffer::GrowIndices(int quads) {
    if (quads <= indexedQuads_) return;
    indexedQuads_ = std::max(quads, indexedQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<size_t>(indexedQuads_) * 6);
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(indexedQuads_); ++q) {
        const std::uint32_t v = q * 4;
        // Quad 1 gives 4, 5, 6, 4, 6, 7: two triangles sharing a diagonal, so a quad's corners
        // must be stored in order around its edge.
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

int GlSpriteBuffer::Draw(const SpriteBatch& batch, const std::function<void(const TexturePtr&)>& bindTexture) {
    if (batch.runs().empty()) return 0;
    glBindVertexArray(vertexArray_);
    GrowIndices(batch.quadCount());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(SpriteVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    for (const SpriteRun& run : batch.runs()) {
        bindTexture(run.texture);
        // A run starting at quad 3 begins 3 * 6 * 4 = 72 bytes into the indices.
        glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
                       Offset(static_cast<size_t>(run.firstQuad) * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    return static_cast<int>(batch.runs().size());
}

}  // namespace engine

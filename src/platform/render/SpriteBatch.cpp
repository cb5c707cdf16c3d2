/*
 * Appends quads to one vertex list and groups neighbours by texture into runs.
 */
#include "platform/render/SpriteBatch.h"

namespace engine {

void SpriteBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

void SpriteBatch::AddQuad(const TexturePtr& texture, const std::array<SpriteVertex, 4>& corners) {
    // Must come before the insert, while quadCount() is still this quad's index.
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, quadCount(), 0});
    ++runs_.back().quadCount;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

}  // namespace engine

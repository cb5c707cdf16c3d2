/*
 * Maps texture objects to GL textures with full mip chains. Get compares the stored owner and
 * version with the texture it is given and on a mismatch calls Upload, which builds the copy
 * through MakeTexture. DropExpired deletes the entries whose texture is gone. An upload leaves the
 * new texture bound on the active unit, so callers choose the unit before calling Get.
 */
#include "platform/render/gl/GlTextureCache.h"

#include "platform/render/MipChain.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Counts the halvings of the longer side down to 1: 256 x 64 gives 9 levels, 5 x 3 gives 3 and 1 x
// 1 gives 1.
GLsizei LevelCount(int width, int height) {
    GLsizei levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

// Storage for the whole chain at once: levels given one by one would have the driver reallocate
// and copy the texture as it learns of each.
GLuint MakeTexture(int width, int height, const std::uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(width, height), GL_RGBA8, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The first level halves the texture's own pixels where they lie, the others the level above.
    PixelImage level{width, height, {}};
    for (GLint mip = 1; level.width > 1 || level.height > 1; ++mip) {
        level = mip == 1 ? HalveImage(width, height, rgba) : HalveImage(level);
        glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.rgba.data());
    }
    return id;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.id) glDeleteTextures(1, &entry.id);
    }
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const TexturePtr& texture) {
    if (!texture) return white_;
    Entry& entry = entries_[texture.get()];
    // The key is a bare address, which a new texture can reuse after the old one is freed; the
    // owner check catches that. Both fields are set before Upload, so a malformed texture is not
    // tried again until its version changes.
    if (entry.owner.lock() != texture || entry.version != texture->version) {
        entry.owner = texture;
        entry.version = texture->version;
        Upload(*texture, entry);
    }
    return entry.id ? entry.id : white_;
}

void GlTextureCache::DropExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        if (it->second.id) glDeleteTextures(1, &it->second.id);
        it = entries_.erase(it);
    }
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    if (entry.id) glDeleteTextures(1, &entry.id);
    // Cleared before the early return below, or Get would hand out the deleted id.
    entry.id = 0;
    const auto expected = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
    const std::vector<std::uint8_t>& rgba = texture.Pixels();
    // A 0 x 0 texture without pixels would pass the byte count alone, hence the separate tests of
    // the sides.
    if (texture.width <= 0 || texture.height <= 0 || rgba.size() != expected) {
        warn_("render: texture \"{}\" is {}x{} with {} bytes of pixels; drawn as white", texture.name, texture.width,
              texture.height, rgba.size());
        return;
    }
    entry.id = MakeTexture(texture.width, texture.height, rgba.data());
}

}  // namespace engine

#pragma once
// GPU copies of textures, made on first use, remade when the texture's version changes and
// released once it is gone. A missing or malformed texture reads as plain white.
#include "platform/animation/WarnOnce.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace engine {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const TexturePtr& texture);
    void DropExpired();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        int version = 0;
        GLuint id = 0;  // 0: unusable, white stands in
    };
    void Upload(const Texture& texture, Entry& entry);

    GLuint white_ = 0;
    std::unordered_map<const Texture*, Entry> entries_;
    WarnOnce warn_;
};

}  // namespace engine

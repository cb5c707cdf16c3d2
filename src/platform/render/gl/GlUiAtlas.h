#pragma once
// The UI atlas on the GPU: slots are copied in, with their first mip levels, as textures appear.
#include "platform/animation/WarnOnce.h"
#include "platform/render/UiAtlas.h"

#include <GLES3/gl3.h>

namespace engine {

class GlUiAtlas {
public:
    GlUiAtlas();
    ~GlUiAtlas();
    GlUiAtlas(const GlUiAtlas&) = delete;
    GlUiAtlas& operator=(const GlUiAtlas&) = delete;

    // Copies in the textures of `list` that are new or changed; then `layout` maps its quads.
    void Update(const UiDrawList& list);
    const UiAtlas& layout() const { return layout_; }
    GLuint id() const { return id_; }
    // For all of the UI's sprites: clamped, and read from the one nearest mip level.
    GLuint sampler() const { return sampler_; }

private:
    void Upload(const AtlasUpload& upload);

    UiAtlas layout_;
    GLuint id_ = 0;
    GLuint sampler_ = 0;
    WarnOnce warn_;
};

}  // namespace engine

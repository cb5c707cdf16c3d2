#pragma once
// Streams a SpriteBatch to the GPU each frame and draws it, one call per texture run.
#include "platform/render/Matrix4x4.h"
#include "platform/render/SpriteBatch.h"

#include <GLES3/gl3.h>

#include <functional>

namespace engine {

class GlSpriteBuffer {
public:
    GlSpriteBuffer();
    ~GlSpriteBuffer();
    GlSpriteBuffer(const GlSpriteBuffer&) = delete;
    GlSpriteBuffer& operator=(const GlSpriteBuffer&) = delete;

    // Uploads the batch; then, per run, binds its texture through `bindTexture` and draws it.
    // Returns the draw calls made.
    int Draw(const SpriteBatch& batch, const std::function<void(const TexturePtr&)>& bindTexture);

private:
    void GrowIndices(int quads);

    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    int indexedQuads_ = 0;
};

}  // namespace engine

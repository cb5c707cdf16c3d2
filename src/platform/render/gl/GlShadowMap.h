#pragma once
// The directional light's depth map: a depth texture behind a framebuffer, sampled with hardware
// comparison and linear filtering (each lookup blends the tests of 2 × 2 texels), so shadow
// edges are soft.
#include "platform/render/FramePlanner.h"

#include <GLES3/gl3.h>

namespace engine {

class GlShadowMap {
public:
    static constexpr GLsizei kSize = FramePlanner::kShadowMapSize;

    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // False when the driver refused the framebuffer (logged); the scene is then drawn unshadowed.
    bool usable() const { return usable_; }
    // Binds the framebuffer, sets the viewport and clears the depth.
    void Begin() const;
    GLuint texture() const { return texture_; }

private:
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    bool usable_ = false;
};

}  // namespace engine

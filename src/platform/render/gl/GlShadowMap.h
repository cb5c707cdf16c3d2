#pragma once
// The directional light's depth map: depth textures behind framebuffers, sampled with hardware
// comparison and linear filtering (each lookup blends the tests of 2 × 2 texels), so shadow
// edges are soft. The still casters are drawn into a map of their own only when they or the
// light's square change; the frame's map is a copy of it plus the moving casters, and only the
// texels those covered a frame before are copied again. A one-texel border is never drawn
// into, so lookups outside the square find nothing: lit.
#include "platform/render/FramePlan.h"

#include <GLES3/gl3.h>

namespace engine {

class GlShadowMap {
public:
    // Maps of size × size texels.
    explicit GlShadowMap(GLsizei size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // False when the driver refused a framebuffer (logged); the scene is then drawn unshadowed.
    bool usable() const { return usable_; }
    // Binds the still casters' map, cleared, to draw them into.
    void BeginStill() const;
    // Copies the still casters' depth into the frame's map over an area: where a moving caster
    // of the frame before was, or everything after the still map was redrawn.
    void Restore(const TexelRect& area) const;
    // Binds the frame's map to draw the moving casters into `draw`; drawing elsewhere is cut off.
    void BeginFrame(const TexelRect& draw) const;
    // After the casters: the scissor that keeps the border clear is off again.
    void End() const;
    // The frame's map.
    GLuint texture() const { return frame_.texture; }
    GLsizei size() const { return size_; }

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint texture = 0;
    };
    Target MakeTarget() const;
    static bool Complete(const Target& target);
    static void Release(Target& target);
    void Scissor(const TexelRect& area) const;

    GLsizei size_;
    Target still_;
    Target frame_;
    bool usable_ = false;
};

}  // namespace engine

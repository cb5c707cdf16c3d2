#pragma once
// The counted overdraw view of a measured frame: its passes are drawn again into a framebuffer of
// their own, each fragment adding one to the red channel instead of being shaded, so the sum of
// the channel after a pass is the fragments that pass shaded (what passed the depth test). OpenGL
// ES has no counting occlusion query; a pixel saturates at 255 layers, far past any real scene.
#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

class GlFragmentCounter {
public:
    // What a counted fragment writes with additive blending: one step of an 8-bit channel.
    static constexpr float kOneFragment = 1.0f / 255.0f;

    GlFragmentCounter() = default;
    ~GlFragmentCounter();
    GlFragmentCounter(const GlFragmentCounter&) = delete;
    GlFragmentCounter& operator=(const GlFragmentCounter&) = delete;

    // Binds a cleared counting framebuffer of width × height with its own depth; false (logged)
    // when the driver refuses it.
    bool Begin(int width, int height);
    // The fragments counted since Begin or the last Take; clears the count, keeps the depth.
    std::int64_t Take();

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine

/*
 * Counts fragments by reading back an offscreen colour buffer and summing its red bytes. Begin
 * makes or reuses the buffers and clears them, the caller draws a pass, and Take returns its count
 * and resets the colour for the next pass. All of it, the destructor included, needs the GL
 * context current.
 */
#include "platform/render/gl/GlFragmentCounter.h"

#include "platform/log/Log.h"

#include <vector>

namespace engine {

GlFragmentCounter::~GlFragmentCounter() { Release(); }

void GlFragmentCounter::Release() {
    // GL ignores the name 0 in these deletes, so releasing twice or before the first Begin does
    // nothing.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
}

bool GlFragmentCounter::Begin(int width, int height) {
    // Buffers are remade only for a new size or after a failed attempt.
    if (!framebuffer_ || width != width_ || height != height_) {
        Release();
        width_ = width;
        height_ = height;
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            Log::Info("render: the fragment counting framebuffer is incomplete (0x{:x}); fragments not counted", status);
            // Leaves framebuffer_ at 0, so Take returns 0 and the next Begin tries again.
            Release();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 0);
    // glClear obeys the depth mask; with writes left off, the old depth would survive and hide
    // fragments.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

std::int64_t GlFragmentCounter::Take() {
    if (!framebuffer_) return 0;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::int64_t fragments = 0;
    // Steps from red byte to red byte: two pixels covered 3 and 1 times add up to 4.
    for (size_t i = 0; i < rgba.size(); i += 4) fragments += rgba[i];
    glClearColor(0, 0, 0, 0);
    // Depth stays, so the next pass is still tested against the surfaces already drawn.
    glClear(GL_COLOR_BUFFER_BIT);
    return fragments;
}

}  // namespace engine

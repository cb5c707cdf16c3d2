/*
 * Keeps two framebuffers: a multisampled one with colour and depth, and a single-sampled colour
 * one it resolves into. A frame calls Begin, draws, then calls Resolve, but only if Begin returned
 * true; after false the target holds nothing to copy. The buffers are kept between frames and
 * remade when the size or sample count changes. A refused framebuffer turns the target off for the
 * rest of its life.
 */
#include "platform/render/gl/GlMultisampleTarget.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

GLint GlMultisampleTarget::AutoSamples(std::string_view glRenderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (glRenderer.find(software) != std::string_view::npos) return 0;
    }
    return kWantedSamples;
}

GlMultisampleTarget::~GlMultisampleTarget() { Release(); }

// GL ignores the name 0 when deleting, so this also works before anything was made. Zeroing the
// names tells Begin that the buffers are gone.
void GlMultisampleTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &resolveColor_);
    framebuffer_ = color_ = depth_ = resolveFramebuffer_ = resolveColor_ = 0;
}

bool GlMultisampleTarget::Begin(int width, int height, GLint samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before it is compared with samples_: asking for 8 where the context allows 4
    // compares 4 with 4, so the buffers are not remade each frame.
    samples = std::min(samples, most);
    // One sample would smooth nothing. This return leaves the framebuffer binding as it was.
    if (samples <= 1 || refused_) return false;
    if (!framebuffer_ || width != width_ || height != height_ || samples != samples_) {
        Release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glGenRenderbuffers(1, &resolveColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        // The resolve framebuffer is bound by now and is checked only if the first was complete,
        // so the status logged is that of the first failure.
        if (status == GL_FRAMEBUFFER_COMPLETE) status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            Log::Info("render: the {}x multisample framebuffer is incomplete (0x{:x}); drawing without it", samples,
                      status);
            Release();
            refused_ = true;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlMultisampleTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // Resolving samples requires equal source and destination rectangles. Only colour is copied,
    // so the scene's depth does not reach the window.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine

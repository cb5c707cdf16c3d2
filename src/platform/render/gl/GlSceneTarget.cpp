/*
 * Gives the 3D scene its own buffers between two calls a frame: Begin binds them, or returns false
 * when the caller must draw into the window, and Resolve copies the result to framebuffer 0. Begin
 * rebuilds through Release and Make when the scene's size or sample count differs from the last
 * build. A failed build is remembered for the object's life, and Resolve belongs after a Begin
 * that returned true.
 */
#include "platform/render/gl/GlSceneTarget.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

GLuint Renderbuffer(GLint samples, GLenum format, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    }
    return buffer;
}

// Binds the new framebuffer; returns its status.
GLenum Framebuffer(GLuint* framebuffer, GLuint color, GLuint depth) {
    glGenFramebuffers(1, framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER);
}

}  // namespace

bool GlSceneTarget::IsSoftware(std::string_view glRenderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (glRenderer.find(software) != std::string_view::npos) return true;
    }
    return false;
}

GLint GlSceneTarget::AutoSamples(std::string_view glRenderer) { return IsSoftware(glRenderer) ? 0 : kWantedSamples; }

GlSceneTarget::~GlSceneTarget() { Release(); }

// The GL delete calls ignore zero names, so a half-made target can go through here too. Zeroing
// the names tells Begin that there is nothing to reuse.
void GlSceneTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &resolveColor_);
    framebuffer_ = color_ = depth_ = resolveFramebuffer_ = resolveColor_ = 0;
}

// Expects width_ and height_ to be set and the old names released, since it overwrites them.
bool GlSceneTarget::Make(GLint samples) {
    color_ = Renderbuffer(samples, GL_RGBA8, width_, height_);
    depth_ = Renderbuffer(samples, GL_DEPTH_COMPONENT24, width_, height_);
    GLenum status = Framebuffer(&framebuffer_, color_, depth_);
    if (samples > 1) {
        resolveColor_ = Renderbuffer(0, GL_RGBA8, width_, height_);
        const GLenum resolveStatus = Framebuffer(&resolveFramebuffer_, resolveColor_, 0);
        // The scene buffer's own failure wins, so a complete resolve buffer cannot hide it.
        if (status == GL_FRAMEBUFFER_COMPLETE) status = resolveStatus;
    }
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Info("render: the {} scene framebuffer of {}x{} is incomplete (0x{:x}); drawing without it",
              samples > 1 ? fmt::format("{}x multisampled", samples) : std::string("plain"), width_, height_, status);
    Release();
    refused_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

bool GlSceneTarget::Begin(int width, int height, int windowWidth, int windowHeight, GLint samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Four samples asked of a context that allows two become two; a single sample counts as none.
    // Without samples, a 1280 × 720 scene in a 1920 × 1080 window still takes the target, because
    // it has to be scaled up.
    samples = std::min(samples, most);
    if (samples <= 1) samples = 0;
    const bool scaled = width != windowWidth || height != windowHeight;
    if ((samples == 0 && !scaled) || refused_) return false;
    // Stored ahead of the rebuild test: a window resized around an unchanged scene size keeps its
    // buffers, yet Resolve needs the new size to stretch to.
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    if (!framebuffer_ || width != width_ || height != height_ || samples != samples_) {
        Release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        if (!Make(samples)) return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlSceneTarget::Resolve() const {
    GLuint source = framebuffer_;
    if (resolveFramebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    const bool scaled = width_ != windowWidth_ || height_ != windowHeight_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine

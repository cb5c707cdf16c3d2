/*
 * Keeps two depth maps of equal size and format: one for still casters, one for the frame. A
 * redraw of the still map runs BeginStill and its draws; then Restore copies depth across,
 * BeginFrame opens the frame's map for moving casters, and End closes the sequence. The calls
 * share GL's scissor state, which BeginStill and BeginFrame switch on and Restore and End switch
 * off.
 */
#include "platform/render/gl/GlShadowMap.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

// 16-bit depth: the light's square is tens of units deep, so a step is well under the shadow
// bias, and half the bytes of a 24-bit map keep more of it in the cache while it is sampled.
GlShadowMap::Target GlShadowMap::MakeTarget() const {
    Target target;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Linear filtering of a depth texture is allowed in GLES 3 because the comparison mode below
    // is set. A lookup then yields the share of texels whose stored depth is at or beyond the
    // reference.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    return target;
}

bool GlShadowMap::Complete(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Info("render: the shadow map framebuffer is incomplete (0x{:x}); drawing without shadows", status);
    }
    return status == GL_FRAMEBUFFER_COMPLETE;
}

void GlShadowMap::Release(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
}

// size_ is declared ahead of both targets, so it is already set when MakeTarget reads it. If the
// still map is incomplete the second check is skipped, and one line is logged.
GlShadowMap::GlShadowMap(GLsizei size) : size_(size), still_(MakeTarget()), frame_(MakeTarget()) {
    usable_ = Complete(still_) && Complete(frame_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlShadowMap::~GlShadowMap() {
    Release(still_);
    Release(frame_);
}

// Within the area and inside the border.
void GlShadowMap::Scissor(const TexelRect& area) const {
    // For a 1024 map the full area becomes a box at (1, 1) of 1022 × 1022. An empty area gets a
    // zero-sized box, which blocks drawing; a negative size would be a GL error and leave the old
    // box in force.
    const int x0 = std::max(area.x0, 1);
    const int y0 = std::max(area.y0, 1);
    const int x1 = std::min(area.x1, size_ - 1);
    const int y1 = std::min(area.y1, size_ - 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlShadowMap::BeginStill() const {
    glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    // Cleared before the scissor goes on, so that the border gets the clear depth as well.
    glClear(GL_DEPTH_BUFFER_BIT);
    Scissor({0, 0, size_, size_});
}

void GlShadowMap::Restore(const TexelRect& area) const {
    // The scissor clips blits too, and would keep the copy from reaching the whole area.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
    glBlitFramebuffer(area.x0, area.y0, area.x1, area.y1, area.x0, area.y0, area.x1, area.y1, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void GlShadowMap::BeginFrame(const TexelRect& draw) const {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    glViewport(0, 0, size_, size_);
    Scissor(draw);
}

void GlShadowMap::End() const { glDisable(GL_SCISSOR_TEST); }

}  // namespace engine

#include "platform/render/gl/GlUiAtlas.h"

#include "platform/render/MipChain.h"

namespace engine {

namespace {
// Holds the font's glyphs (1024 x 512) and some fifty 128-pixel icons, in every GLES 3 context.
constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
}  // namespace

GlUiAtlas::GlUiAtlas() : layout_(kAtlasWidth, kAtlasHeight) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexStorage2D(GL_TEXTURE_2D, UiAtlas::kMipLevels, GL_RGBA8, kAtlasWidth, kAtlasHeight);
    // Below the levels the gutters keep apart, slots would blend with their neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, UiAtlas::kMipLevels - 1);

    // UI sprites keep their sizes on screen, so blending two mip levels shows nothing a player
    // would see; one level halves the texels read, a fifth of the main screen's UI on a software
    // rasteriser.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlUiAtlas::~GlUiAtlas() {
    glDeleteSamplers(1, &sampler_);
    glDeleteTextures(1, &id_);
}

void GlUiAtlas::Update(const UiDrawList& list) {
    for (const AtlasUpload& upload : layout_.Place(list)) Upload(upload);
}

void GlUiAtlas::Upload(const AtlasUpload& upload) {
    if (const Texture* texture = upload.texture.get();
        texture && texture->Pixels().size() != static_cast<size_t>(texture->width) * texture->height * 4) {
        warn_("render: texture \"{}\" is {}x{} with {} bytes of pixels; drawn as white", texture->name, texture->width,
              texture->height, texture->Pixels().size());
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    PixelImage level = SlotPixels(upload);
    const int left = upload.rect.x - UiAtlas::kGutter;
    const int top = upload.rect.y - UiAtlas::kGutter;
    for (int mip = 0; mip < UiAtlas::kMipLevels; ++mip) {
        if (mip > 0) level = HalveImage(level);
        glTexSubImage2D(GL_TEXTURE_2D, mip, left >> mip, top >> mip, level.width, level.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, level.rgba.data());
    }
}

}  // namespace engine

/*
 * Reads a font file, bakes it with BakeFont and turns the coverage into a texture for drawing
 * text. Load gives null if either the reading or the baking fails, and Default keeps the result of
 * its first call. Find then looks glyphs up by their offset from the first baked codepoint.
 */
#include "platform/ui/Font.h"

#include "platform/log/Log.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef VAULTER_UI_FONT
#define VAULTER_UI_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {

namespace {
constexpr char32_t kFirstCodepoint = 32;
constexpr char32_t kLastCodepoint = 255;
constexpr char32_t kMissingGlyph = '?';
// Texts are drawn from 20 to 120 reference units; this keeps large ones crisp enough.
constexpr float kBakePixelHeight = 64.0f;
}  // namespace

Font::Font(BakedFont baked, const std::string& name) : baked_(std::move(baked)), atlas_(std::make_shared<Texture>()) {
    atlas_->name = "font:" + name;
    atlas_->width = baked_.atlasWidth;
    atlas_->height = baked_.atlasHeight;
    std::vector<std::uint8_t>& rgba = atlas_->EditPixels();
    // New bytes are 255, so the colour stays white and the loop below writes coverage into alpha
    // only.
    rgba.resize(baked_.coverage.size() * 4, 255);
    for (size_t i = 0; i < baked_.coverage.size(); ++i) rgba[i * 4 + 3] = baked_.coverage[i];
    // The texture holds the coverage from here on, so metrics() exposes an empty coverage vector.
    baked_.coverage.clear();
    baked_.coverage.shrink_to_fit();
}

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    // One read of the whole file: byte by byte it cost more than baking the glyphs.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);  // fails for a directory too
    // On an error file_size returns the largest value of its type, which must not become an
    // allocation size.
    std::vector<std::uint8_t> data(sizeError ? 0 : static_cast<size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (sizeError || !file ||
        !file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        Log::Info("ui: font file '{}' cannot be read; texts in it draw nothing", path);
        return nullptr;
    }
    auto baked = BakeFont(data, kBakePixelHeight, kFirstCodepoint, static_cast<int>(kLastCodepoint - kFirstCodepoint + 1));
    if (!baked) {
        Log::Info("ui: '{}' is no usable font; texts in it draw nothing", path);
        return nullptr;
    }
    return std::make_shared<const Font>(std::move(*baked), std::filesystem::path(path).stem().string());
}

std::shared_ptr<const Font> Font::Default() {
    // Initialised once, so a failed load is remembered as null and not tried again.
    static const std::shared_ptr<const Font> font = Load(VAULTER_UI_FONT);
    return font;
}

const BakedGlyph& Font::Find(char32_t codepoint) const {
    // Must come before the subtraction: codepoints are unsigned, so 10 - 32 would wrap to a huge
    // index. '?' is 63 and lands on index 31.
    if (codepoint < kFirstCodepoint || codepoint > kLastCodepoint) codepoint = kMissingGlyph;
    return baked_.glyphs[codepoint - kFirstCodepoint];
}

}  // namespace engine

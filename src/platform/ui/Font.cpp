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
constexpr float kHaloRadius = Font::kHaloShare * kBakePixelHeight;

// White, with the coverage as alpha; the coverage is dropped once copied.
TexturePtr CoverageTexture(BakedFont& baked, const std::string& name) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = baked.atlasWidth;
    texture->height = baked.atlasHeight;
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    rgba.resize(baked.coverage.size() * 4, 255);
    for (size_t i = 0; i < baked.coverage.size(); ++i) rgba[i * 4 + 3] = baked.coverage[i];
    baked.coverage.clear();
    baked.coverage.shrink_to_fit();
    return texture;
}
}  // namespace

Font::Font(BakedFont baked, const std::string& name, std::optional<BakedFont> halos)
    : baked_(std::move(baked)), atlas_(CoverageTexture(baked_, "font:" + name)) {
    if (!halos || halos->glyphs.size() != baked_.glyphs.size()) return;
    TexturePtr haloAtlas = CoverageTexture(*halos, "font halo:" + name);
    halos_ = GlyphHalos{kHaloRadius, std::move(halos->glyphs), std::move(haloAtlas)};
}

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    // One read of the whole file: byte by byte it cost more than baking the glyphs.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);  // fails for a directory too
    std::vector<std::uint8_t> data(sizeError ? 0 : static_cast<size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (sizeError || !file ||
        !file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        Log::Info("ui: font file '{}' cannot be read; texts in it draw nothing", path);
        return nullptr;
    }
    constexpr int kCount = static_cast<int>(kLastCodepoint - kFirstCodepoint + 1);
    auto baked = BakeFont(data, kBakePixelHeight, kFirstCodepoint, kCount);
    if (!baked) {
        Log::Info("ui: '{}' is no usable font; texts in it draw nothing", path);
        return nullptr;
    }
    // Outlines of another width, or a font too large to bake spread apart, draw shifted copies.
    auto halos = BakeFont(data, kBakePixelHeight, kFirstCodepoint, kCount, HaloPadding(kHaloRadius));
    if (halos) SpreadIntoHalos(*halos, kHaloRadius);
    return std::make_shared<const Font>(std::move(*baked), std::filesystem::path(path).stem().string(), std::move(halos));
}

std::shared_ptr<const Font> Font::Default() {
    static const std::shared_ptr<const Font> font = Load(VAULTER_UI_FONT);
    return font;
}

size_t Font::Index(char32_t codepoint) const {
    if (codepoint < kFirstCodepoint || codepoint > kLastCodepoint) codepoint = kMissingGlyph;
    return codepoint - kFirstCodepoint;
}

const BakedGlyph& Font::Find(char32_t codepoint) const { return baked_.glyphs[Index(codepoint)]; }

GlyphHalo Font::Halo(char32_t codepoint) const {
    if (!halos_) return {};
    return {&*halos_, &halos_->glyphs[Index(codepoint)]};
}

}  // namespace engine

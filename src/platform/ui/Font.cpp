/*
 * Turns a font file into a glyph atlas: the file's bytes are baked at a fixed pixel height, and
 * the resulting coverage becomes the alpha of a white texture. Outline halos come from a second
 * bake of the same file, made only when first asked for. Both bakes cover the same codepoints in
 * the same order, so one glyph index serves both lists.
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
// Both ends are included: 255 - 32 + 1 = 224 glyphs.
constexpr int kCount = static_cast<int>(kLastCodepoint - kFirstCodepoint + 1);

// One read of the whole file: byte by byte it cost more than baking the glyphs.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);  // fails for a directory too
    std::vector<std::uint8_t> data(sizeError ? 0 : static_cast<size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (sizeError || !file ||
        !file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        return std::nullopt;
    }
    return data;
}

// White, with the coverage as alpha; the coverage is dropped once copied.
TexturePtr CoverageTexture(BakedFont& baked, const std::string& name) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = baked.atlasWidth;
    texture->height = baked.atlasHeight;
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    // New bytes are 255, so the loop writes only the fourth byte of a pixel: the coverage at index
    // 2 goes to rgba[11].
    rgba.resize(baked.coverage.size() * 4, 255);
    for (size_t i = 0; i < baked.coverage.size(); ++i) rgba[i * 4 + 3] = baked.coverage[i];
    baked.coverage.clear();
    baked.coverage.shrink_to_fit();
    return texture;
}
}  // namespace

// baked_ must stay declared before atlas_: members initialise in declaration order, and the atlas
// is made from the moved-in baked_, whose coverage is then empty.
Font::Font(BakedFont baked, const std::string& name, std::string source)
    : baked_(std::move(baked)), atlas_(CoverageTexture(baked_, "font:" + name)), name_(name), source_(std::move(source)) {}

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    const auto data = ReadFile(path);
    if (!data) {
        Log::Info("ui: font file '{}' cannot be read; texts in it draw nothing", path);
        return nullptr;
    }
    auto baked = BakeFont(*data, kBakePixelHeight, kFirstCodepoint, kCount);
    if (!baked) {
        Log::Info("ui: '{}' is no usable font; texts in it draw nothing", path);
        return nullptr;
    }
    return std::make_shared<const Font>(std::move(*baked), std::filesystem::path(path).stem().string(), path);
}

// A failed bake also uses up the once_flag, so later calls return null without reading the file
// again. The pointer is into this font and must not outlive it.
const GlyphHalos* Font::Halos() const {
    std::call_once(halosBaked_, [this] {
        if (source_.empty()) return;
        const float radius = haloRadius();
        const auto data = ReadFile(source_);
        // Same height, first codepoint and count as the main bake, so indices match. At 64 pixels
        // the radius is 3.84 and the padding 2 * 4 + 1 = 9.
        auto halos = data ? BakeFont(*data, baked_.pixelHeight, kFirstCodepoint, kCount, HaloPadding(radius)) : std::nullopt;
        if (!halos || halos->glyphs.size() != baked_.glyphs.size()) {
            Log::Info("ui: font '{}' has no outline halos; its outlines draw as shifted copies", name_);
            return;
        }
        // Spreading works on the coverage, so it has to come before CoverageTexture, which empties
        // it.
        SpreadIntoHalos(*halos, radius);
        TexturePtr haloAtlas = CoverageTexture(*halos, "font halo:" + name_);
        halos_ = GlyphHalos{radius, std::move(halos->glyphs), std::move(haloAtlas)};
    });
    return halos_ ? &*halos_ : nullptr;
}

std::shared_ptr<const Font> Font::Default() {
    static const std::shared_ptr<const Font> font = Load(VAULTER_UI_FONT);
    return font;
}

size_t Font::GlyphIndex(char32_t codepoint) const {
    // Replaced before the subtraction, which would wrap for codepoints below 32; '?' is 63 and
    // gives index 31.
    if (codepoint < kFirstCodepoint || codepoint > kLastCodepoint) codepoint = kMissingGlyph;
    return codepoint - kFirstCodepoint;
}

const BakedGlyph& Font::Find(char32_t codepoint) const { return baked_.glyphs[GlyphIndex(codepoint)]; }

}  // namespace engine

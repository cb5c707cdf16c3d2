#pragma once
// A font baked once into a glyph atlas (Latin-1), shared by every text that uses it.
#include "platform/ui/FontBake.h"
#include "platform/ui/GlyphHalo.h"
#include "platform/render/Texture.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class Font {
public:
    // The width of the outline the font's glyph halos are baked for, as a share of the font size.
    static constexpr float kHaloShare = 0.06f;

    // Null, with a log line, when the file is missing or is no usable font.
    static std::shared_ptr<const Font> Load(const std::string& path);
    // The game's font (DejaVu Sans), loaded on first use; null when it cannot be read.
    static std::shared_ptr<const Font> Default();

    // Characters outside the atlas show as '?'.
    const BakedGlyph& Find(char32_t codepoint) const;
    // Where Find's glyph lies in the font's glyph lists.
    size_t GlyphIndex(char32_t codepoint) const;
    const BakedFont& metrics() const { return baked_; }
    const TexturePtr& atlas() const { return atlas_; }

    // Font pixels of the halos' outline.
    float haloRadius() const { return kHaloShare * baked_.pixelHeight; }
    // Baked from the font file on first use, so texts without outlines (and runs that draw
    // nothing) never pay for them; null, with a log line, when they cannot be made.
    const GlyphHalos* Halos() const;

    // `source`: the file to bake the halos from; empty for a font without them.
    Font(BakedFont baked, const std::string& name, std::string source = {});

private:
    BakedFont baked_;
    TexturePtr atlas_;
    std::string name_, source_;
    mutable std::once_flag halosBaked_;
    mutable std::optional<GlyphHalos> halos_;
};

}  // namespace engine

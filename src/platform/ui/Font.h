#pragma once
// A font baked once into a glyph atlas (Latin-1), shared by every text that uses it.
#include "platform/ui/FontBake.h"
#include "platform/ui/GlyphHalo.h"
#include "platform/render/Texture.h"

#include <memory>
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
    // The halo of the glyph Find gives; none when the font was made without halos.
    GlyphHalo Halo(char32_t codepoint) const;
    const BakedFont& metrics() const { return baked_; }
    const TexturePtr& atlas() const { return atlas_; }

    Font(BakedFont baked, const std::string& name, std::optional<BakedFont> halos = std::nullopt);

private:
    size_t Index(char32_t codepoint) const;

    BakedFont baked_;
    TexturePtr atlas_;
    std::optional<GlyphHalos> halos_;
};

}  // namespace engine

#pragma once
// A font baked once into a glyph atlas (Latin-1), shared by every text that uses it.
#include "platform/ui/FontBake.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Font {
public:
    // Null, with a log line, when the file is missing or is no usable font.
    static std::shared_ptr<const Font> Load(const std::string& path);
    // The game's font (DejaVu Sans), loaded on first use; null when it cannot be read.
    static std::shared_ptr<const Font> Default();

    // Characters outside the atlas show as '?'.
    const BakedGlyph& Find(char32_t codepoint) const;
    const BakedFont& metrics() const { return baked_; }
    const TexturePtr& atlas() const { return atlas_; }

    explicit Font(BakedFont baked, const std::string& name);

private:
    BakedFont baked_;
    TexturePtr atlas_;
};

}  // namespace engine

#pragma once
// Where the UI's textures lie in one shared texture, so consecutive sprites share it and draw in
// one call. Each texture gets a slot with a gutter of its own edge pixels around it, sides and
// corners aligned to the gutter, so its first mip levels halve inside the slot as the texture's
// own chain would. A plain colour (no texture) samples a white slot. A texture that does not fit,
// or whose sides are not a multiple of the gutter, keeps its own texture.
#include "platform/animation/WarnOnce.h"
#include "platform/render/PixelImage.h"
#include "platform/ui/UiDrawList.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;  // the texture's own pixels, without the gutter
};

// Pixels to copy into the atlas: `texture` (null: white) into `rect`, its gutter around it.
struct AtlasUpload {
    TexturePtr texture;
    AtlasRect rect;
};

// The upload's slot: the texture's pixels (white for none, or for pixels that do not match its
// size) with each edge pixel repeated across the gutter, as a clamped texture reads past its edge.
PixelImage SlotPixels(const AtlasUpload& upload);

class UiAtlas {
public:
    static constexpr int kGutter = 8;
    // Mip levels the gutter keeps apart: 8, 4, 2, 1 pixels.
    static constexpr int kMipLevels = 4;

    UiAtlas(int width, int height);

    // Places the textures of `list` not placed yet, and again those whose pixels changed; frees the
    // slots of textures gone, and when full those of textures this list does not draw. Returns the
    // pixels to copy in. A texture left out is logged once.
    std::vector<AtlasUpload> Place(const UiDrawList& list);
    // The quad drawn from the atlas, or as it is when its texture has no slot.
    UiQuad Remap(const UiQuad& quad) const;

    // Stands for the atlas in sprite runs; it has the atlas's size and no pixels.
    const TexturePtr& texture() const { return texture_; }
    int width() const { return texture_->width; }
    int height() const { return texture_->height; }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        int version = 0;
        long lastDrawn = 0;  // the Place call that drew it last
        AtlasRect rect;
    };
    // Sides the gutter divides, and a slot no larger than the atlas.
    bool Holds(int width, int height) const;
    // A free slot of this size, or a new one; for sizes it holds.
    std::optional<AtlasRect> Allocate(int width, int height);
    template <typename Unused>
    void FreeSlots(Unused unused);

    TexturePtr texture_;
    AtlasRect white_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::vector<AtlasRect> free_;  // slots of textures gone, reused by one of the same size
    int rowY_ = 0, rowHeight_ = 0, cursorX_ = 0;
    long frame_ = 0;
    bool whiteUploaded_ = false;
    WarnOnce leftOut_;
};

}  // namespace engine

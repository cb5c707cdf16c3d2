/*
 * Packs UI textures into rows of slots and rewrites quads to sample them there. Place comes first
 * for a draw list: it records slots in entries_ and returns the pixels to copy, and Remap then
 * only looks those entries up. Freed slots wait in free_ for a texture of exactly their size,
 * because the row cursor never moves back up the atlas.
 */
#include "platform/render/UiAtlas.h"

#include <algorithm>

namespace engine {

namespace {
// The smallest side that Holds accepts.
constexpr int kWhiteSide = UiAtlas::kGutter;

// Beyond the texture's edge it would read its neighbours in the atlas, not its clamped edge.
bool InsideTexture(Vector2 uv) { return uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f; }
}  // namespace

PixelImage SlotPixels(const AtlasUpload& upload) {
    const AtlasRect& rect = upload.rect;
    constexpr int g = UiAtlas::kGutter;
    PixelImage slot{rect.width + 2 * g, rect.height + 2 * g, {}};
    slot.rgba.assign(static_cast<size_t>(slot.width) * static_cast<size_t>(slot.height) * 4, 255);
    const Texture* texture = upload.texture.get();
    const auto expected = static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height) * 4;
    // The size test also keeps the copy below inside the source, whose indices come from rect and
    // not from the vector's length.
    if (!texture || texture->Pixels().size() != expected) return slot;
    const std::vector<std::uint8_t>& source = texture->Pixels();
    for (int y = 0; y < slot.height; ++y) {
        // For a height of 16, slot rows 0 to 8 read row 0, rows 9 to 22 read rows 1 to 14, and
        // rows 23 to 31 read row 15.
        const int sy = std::clamp(y - g, 0, rect.height - 1);
        for (int x = 0; x < slot.width; ++x) {
            const int sx = std::clamp(x - g, 0, rect.width - 1);
            const auto from = static_cast<size_t>(sy * rect.width + sx) * 4;
            std::copy_n(&source[from], 4, &slot.rgba[static_cast<size_t>(y * slot.width + x) * 4]);
        }
    }
    return slot;
}

UiAtlas::UiAtlas(int width, int height) {
    texture_ = std::make_shared<Texture>();
    texture_->name = "ui atlas";
    texture_->width = width;
    texture_->height = height;
    // White needs 24 by 24 pixels with its gutters. In a smaller atlas white_ keeps zero width,
    // which Remap takes as having no white slot.
    if (Holds(kWhiteSide, kWhiteSide)) white_ = Allocate(kWhiteSide, kWhiteSide).value_or(AtlasRect{});
}

// In a 64 by 64 atlas the white slot takes x 0 to 23. A first 16 by 16 texture has a slot 32 wide
// and lands at (32, 8); for a second, 56 + 32 exceeds 64, so a row opens at y 32 and it lands at
// (8, 40).
std::optional<AtlasRect> UiAtlas::Allocate(int width, int height) {
    const auto reused = std::find_if(free_.begin(), free_.end(),
                                     [&](const AtlasRect& r) { return r.width == width && r.height == height; });
    if (reused != free_.end()) {
        const AtlasRect rect = *reused;
        free_.erase(reused);
        return rect;
    }
    const int slotWidth = width + 2 * kGutter;
    const int slotHeight = height + 2 * kGutter;
    if (cursorX_ + slotWidth > this->width()) {
        rowY_ += rowHeight_;
        rowHeight_ = cursorX_ = 0;
    }
    // The last row grows to its tallest slot.
    if (rowY_ + slotHeight > this->height()) return std::nullopt;
    const AtlasRect rect{cursorX_ + kGutter, rowY_ + kGutter, width, height};
    cursorX_ += slotWidth;
    rowHeight_ = std::max(rowHeight_, slotHeight);
    return rect;
}

// In an atlas 64 wide a side of 48 just fits and 56 does not. Allocate relies on this: a slot is
// sure to fit across a fresh row, and sides in multiples of the gutter keep each later slot
// aligned.
bool UiAtlas::Holds(int width, int height) const {
    return width > 0 && height > 0 && width % kGutter == 0 && height % kGutter == 0 &&
           width + 2 * kGutter <= this->width() && height + 2 * kGutter <= this->height();
}

template <typename Unused>
void UiAtlas::FreeSlots(Unused unused) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!unused(it->second)) {
            ++it;
            continue;
        }
        // The rect is saved before erase destroys the entry that holds it.
        free_.push_back(it->second.rect);
        it = entries_.erase(it);
    }
}

std::vector<AtlasUpload> UiAtlas::Place(const UiDrawList& list) {
    ++frame_;
    // Entries are keyed by raw address, so dead ones go before any lookup, and this list can
    // already reuse their slots.
    FreeSlots([](const Entry& entry) { return entry.owner.expired(); });
    // Every placed texture in the list is marked before anything is allocated; otherwise the
    // eviction below could free a slot that a later quad still draws from.
    for (const UiQuad& quad : list.quads) {
        if (!quad.texture) continue;
        if (const auto found = entries_.find(quad.texture.get()); found != entries_.end()) found->second.lastDrawn = frame_;
    }
    std::vector<AtlasUpload> uploads;
    // The white slot is handed out once: it has no entry, so FreeSlots cannot give it away.
    if (!whiteUploaded_ && white_.width > 0) uploads.push_back({nullptr, white_});
    whiteUploaded_ = true;
    std::vector<TexturePtr> unplaced;
    for (const UiQuad& quad : list.quads) {
        if (!quad.texture) continue;
        const Texture& texture = *quad.texture;
        if (const auto found = entries_.find(&texture); found != entries_.end()) {
            // Changed pixels: the slot is kept, as is the size.
            if (found->second.version == texture.version) continue;
            found->second.version = texture.version;
            uploads.push_back({quad.texture, found->second.rect});
            continue;
        }
        // Quads sharing a texture must queue it once, or a second slot would be allocated and then
        // lost when emplace finds the key taken.
        if (std::find(unplaced.begin(), unplaced.end(), quad.texture) == unplaced.end()) unplaced.push_back(quad.texture);
    }
    // Tallest first, so small pictures do not open rows that a font's glyphs then cannot share.
    std::stable_sort(unplaced.begin(), unplaced.end(),
                     [](const TexturePtr& a, const TexturePtr& b) { return a->height > b->height; });
    for (const TexturePtr& placed : unplaced) {
        const Texture& texture = *placed;
        std::optional<AtlasRect> rect = Holds(texture.width, texture.height) ? Allocate(texture.width, texture.height)
                                                                                : std::nullopt;
        if (!rect && Holds(texture.width, texture.height)) {
            // Full: the slots of what this frame does not draw (the loading screen's font, a closed
            // panel's pictures) go to textures of their size.
            FreeSlots([this](const Entry& entry) { return entry.lastDrawn != frame_; });
            // Succeeds only when a freed slot has exactly this size, as the rows are still full.
            rect = Allocate(texture.width, texture.height);
        }
        if (!rect) {
            leftOut_("render: UI texture \"{}\" ({}x{}) is drawn on its own, outside the UI atlas", texture.name,
                     texture.width, texture.height);
            // Without an entry, Remap leaves its quads alone, and the next Place that lists it
            // tries again.
            continue;
        }
        entries_.emplace(&texture, Entry{placed, texture.version, frame_, *rect});
        uploads.push_back({placed, *rect});
    }
    return uploads;
}

UiQuad UiAtlas::Remap(const UiQuad& quad) const {
    const AtlasRect* rect = &white_;
    if (quad.texture) {
        const auto found = entries_.find(quad.texture.get());
        if (found == entries_.end() || !InsideTexture(quad.uvMin) || !InsideTexture(quad.uvMax)) return quad;
        rect = &found->second.rect;
    } else if (white_.width == 0) {
        return quad;
    }
    UiQuad placed = quad;
    placed.texture = texture_;
    // With a 16 by 16 rect at (32, 8) in a 64 by 64 atlas, uv (0.5, 0.5) becomes (40 / 64, 16 /
    // 64) = (0.625, 0.25).
    const auto inAtlas = [&](Vector2 uv) {
        return Vector2{(static_cast<float>(rect->x) + uv.x * static_cast<float>(rect->width)) / static_cast<float>(width()),
                       (static_cast<float>(rect->y) + uv.y * static_cast<float>(rect->height)) / static_cast<float>(height())};
    };
    if (!quad.texture) {
        // The white slot's centre: every texel around it is white.
        placed.uvMin = placed.uvMax = inAtlas({0.5f, 0.5f});
        return placed;
    }
    placed.uvMin = inAtlas(quad.uvMin);
    placed.uvMax = inAtlas(quad.uvMax);
    return placed;
}

}  // namespace engine

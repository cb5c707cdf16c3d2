#include "platform/render/UiAtlas.h"

#include <algorithm>

namespace engine {

namespace {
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
    if (!texture || texture->Pixels().size() != expected) return slot;
    const std::vector<std::uint8_t>& source = texture->Pixels();
    for (int y = 0; y < slot.height; ++y) {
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
    white_ = Allocate(kWhiteSide, kWhiteSide).value_or(AtlasRect{});
}

std::optional<AtlasRect> UiAtlas::Allocate(int width, int height) {
    if (width <= 0 || height <= 0 || width % kGutter != 0 || height % kGutter != 0) return std::nullopt;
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
    if (slotWidth > this->width() || rowY_ + slotHeight > this->height()) return std::nullopt;
    const AtlasRect rect{cursorX_ + kGutter, rowY_ + kGutter, width, height};
    cursorX_ += slotWidth;
    rowHeight_ = std::max(rowHeight_, slotHeight);
    return rect;
}

void UiAtlas::FreeExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        free_.push_back(it->second.rect);
        it = entries_.erase(it);
    }
}

std::vector<AtlasUpload> UiAtlas::Place(const UiDrawList& list) {
    FreeExpired();
    std::vector<AtlasUpload> uploads;
    if (!whiteUploaded_ && white_.width > 0) uploads.push_back({nullptr, white_});
    whiteUploaded_ = true;
    for (const UiQuad& quad : list.quads) {
        if (!quad.texture) continue;
        const auto found = entries_.find(quad.texture.get());
        if (found != entries_.end() && found->second.version == quad.texture->version) continue;
        if (found != entries_.end()) {
            // Changed pixels: the slot is kept when the size is.
            found->second.version = quad.texture->version;
            uploads.push_back({quad.texture, found->second.rect});
            continue;
        }
        if (const std::optional<AtlasRect> rect = Allocate(quad.texture->width, quad.texture->height)) {
            entries_.emplace(quad.texture.get(), Entry{quad.texture, quad.texture->version, *rect});
            uploads.push_back({quad.texture, *rect});
        }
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

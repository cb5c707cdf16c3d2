/*
 * Tests how UI textures are packed into one shared atlas. Place takes the quads of a frame, gives
 * their textures slots and returns the uploads still to be copied; Remap then points a quad at the
 * atlas, or leaves it on its own texture when it has no usable slot. Slots persist between calls
 * to Place, so the order of calls within a test matters. SlotPixels builds the block of pixels for
 * one upload, gutters included.
 */
#include "platform/render/UiAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// An opaque texture with green and blue at 255. Only every fourth byte, the red one, takes the
// argument, so the default is white.
TexturePtr Plain(int width, int height, std::uint8_t red = 255) {
    auto texture = std::make_shared<Texture>();
    texture->name = "plain";
    texture->width = width;
    texture->height = height;
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
    return texture;
}

// A null texture stands for a plain coloured quad. The default uvs cover the whole texture; other
// values let a test mirror it or read past its edge.
UiQuad Drawn(TexturePtr texture, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
    UiQuad quad;
    quad.max = {10, 10};
    quad.texture = std::move(texture);
    quad.uvMin = uvMin;
    quad.uvMax = uvMax;
    return quad;
}

}  // namespace

TEST(UiAtlas, PlacedTexturesAndPlainColoursAreDrawnFromTheAtlasInTheirOwnSlots) {
    UiAtlas atlas(256, 128);
    const TexturePtr icon = Plain(32, 16);
    const TexturePtr other = Plain(64, 64);
    const std::vector<AtlasUpload> uploads = atlas.Place({{Drawn(icon), Drawn(nullptr), Drawn(other), Drawn(icon)}});
    ASSERT_EQ(uploads.size(), 3u) << "white, then each texture once";
    EXPECT_EQ(uploads[0].texture, nullptr);
    // A texture without an upload gives an empty rect, so the size checks below fail instead of
    // reading past the end of the list.
    const auto slotOf = [&](const TexturePtr& texture) {
        const auto found = std::find_if(uploads.begin(), uploads.end(), [&](const AtlasUpload& u) { return u.texture == texture; });
        return found == uploads.end() ? AtlasRect{} : found->rect;
    };
    const AtlasRect iconRect = slotOf(icon);
    const AtlasRect otherRect = slotOf(other);
    EXPECT_EQ(iconRect.width, 32);
    EXPECT_EQ(iconRect.height, 16);
    // True when b lies wholly to the right of a or wholly below it. Two gutters must fit between
    // them, one belonging to each slot. It is tried both ways round because the packing order is
    // not fixed here.
    const auto before = [](const AtlasRect& a, const AtlasRect& b) {
        return b.x >= a.x + a.width + 2 * UiAtlas::kGutter || b.y >= a.y + a.height + 2 * UiAtlas::kGutter;
    };
    EXPECT_TRUE(before(iconRect, otherRect) || before(otherRect, iconRect)) << "slots and their gutters do not overlap";
    for (const AtlasRect& r : {iconRect, otherRect}) {
        EXPECT_EQ(r.x % UiAtlas::kGutter, 0);
        EXPECT_EQ(r.y % UiAtlas::kGutter, 0);
    }

    // Mirrored uvs stay mirrored, mapped into the slot.
    const UiQuad mirrored = atlas.Remap(Drawn(icon, {1, 0}, {0, 1}));
    EXPECT_EQ(mirrored.texture, atlas.texture());
    // A u of 1 lands on the slot's right edge, (x + 32) / 256, and a u of 0 on its left edge, x /
    // 256, so the larger value stays in uvMin.
    EXPECT_FLOAT_EQ(mirrored.uvMin.x, static_cast<float>(iconRect.x + 32) / 256.0f);
    EXPECT_FLOAT_EQ(mirrored.uvMax.x, static_cast<float>(iconRect.x) / 256.0f);
    EXPECT_FLOAT_EQ(mirrored.uvMax.y, static_cast<float>(iconRect.y + 16) / 128.0f);

    const UiQuad plain = atlas.Remap(Drawn(nullptr));
    EXPECT_EQ(plain.texture, atlas.texture());
    // Both corners share one uv, so the whole quad samples a single point of the atlas and cannot
    // stray into a neighbouring slot.
    EXPECT_EQ(plain.uvMin, plain.uvMax);
    EXPECT_TRUE(atlas.Place({{Drawn(icon), Drawn(other)}}).empty()) << "nothing new, nothing to copy";
}

TEST(UiAtlas, TallTexturesArePlacedFirstSoSmallOnesDoNotSplitTheirRow) {
    // Two glyph sets fit beside the white slot in one row, and the icon below them; placed in
    // the order drawn, the icon would push the second set into a row the atlas has no room for.
    UiAtlas atlas(160, 96);
    const TexturePtr icon = Plain(16, 16);
    const TexturePtr glyphs = Plain(48, 48);
    const TexturePtr halos = Plain(48, 48);
    atlas.Place({{Drawn(icon), Drawn(glyphs), Drawn(halos)}});
    // The returned texture tells whether a slot was found: a quad without one would come back with
    // its own texture.
    for (const TexturePtr& texture : {icon, glyphs, halos}) EXPECT_EQ(atlas.Remap(Drawn(texture)).texture, atlas.texture());
}

TEST(UiAtlas, TexturesItCannotHoldKeepTheirOwn) {
    UiAtlas atlas(128, 64);
    const TexturePtr odd = Plain(12, 16);      // a side that the gutter's alignment does not divide
    const TexturePtr tooLarge = Plain(128, 16);  // wider than the atlas with its gutters
    const TexturePtr held = Plain(16, 16);
    atlas.Place({{Drawn(odd), Drawn(tooLarge), Drawn(held)}});
    for (const TexturePtr& own : {odd, tooLarge}) EXPECT_EQ(atlas.Remap(Drawn(own)).texture, own);
    // Read past its edge, it would sample a neighbour in the atlas instead of its own clamped edge.
    EXPECT_EQ(atlas.Remap(Drawn(held, {0, 0}, {2, 1})).texture, held);
    // The same texture with uvs inside 0 to 1 does use the atlas, so the refusal above concerns
    // that one quad and not the texture.
    EXPECT_EQ(atlas.Remap(Drawn(held)).texture, atlas.texture());

    // Full: a texture that does not fit any more keeps its own too.
    const TexturePtr late = Plain(64, 32);
    atlas.Place({{Drawn(late)}});
    EXPECT_EQ(atlas.Remap(Drawn(late)).texture, late);
}

TEST(UiAtlas, ChangedPixelsAreCopiedAgainAndAGoneTexturesSlotIsReused) {
    UiAtlas atlas(128, 64);
    TexturePtr first = Plain(32, 32);
    // The first call also uploads white, ahead of the textures, so the slot wanted here is the
    // last one.
    const AtlasRect slot = atlas.Place({{Drawn(first)}}).back().rect;
    ++first->version;
    {
        // The inner scope ends this list before the texture is let go, so no upload in it can keep
        // the texture alive.
        const std::vector<AtlasUpload> again = atlas.Place({{Drawn(first)}});
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].rect.x, slot.x);
    }

    // Drops the test's last reference. The slot can only be free for the next texture if the atlas
    // does not hold the old one itself.
    first.reset();
    const TexturePtr second = Plain(32, 32);
    const std::vector<AtlasUpload> reused = atlas.Place({{Drawn(second)}});
    ASSERT_EQ(reused.size(), 1u);
    EXPECT_EQ(reused[0].rect.x, slot.x);
    EXPECT_EQ(reused[0].rect.y, slot.y);
    EXPECT_FLOAT_EQ(atlas.Remap(Drawn(second)).uvMin.x, static_cast<float>(slot.x) / 128.0f);
}

TEST(UiAtlas, WhenFullATextureNotDrawnNowGivesItsSlotToOneOfItsSize) {
    UiAtlas atlas(96, 80);  // the white slot and one 32-pixel slot
    const TexturePtr loading = Plain(32, 32);
    const TexturePtr game = Plain(32, 32);
    const AtlasRect slot = atlas.Place({{Drawn(loading)}}).back().rect;
    // The loading texture still exists but is not among these quads, so its slot may be taken.
    // Drawn again later, it falls back to its own texture.
    const std::vector<AtlasUpload> uploads = atlas.Place({{Drawn(game)}});
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].texture, game);
    EXPECT_EQ(uploads[0].rect.x, slot.x);
    EXPECT_EQ(atlas.Remap(Drawn(loading)).texture, loading);

    // Both at once: the one drawn last frame keeps the slot.
    EXPECT_TRUE(atlas.Place({{Drawn(loading), Drawn(game)}}).empty());
    EXPECT_EQ(atlas.Remap(Drawn(game)).texture, atlas.texture());
    EXPECT_EQ(atlas.Remap(Drawn(loading)).texture, loading);
}

TEST(UiAtlas, ASlotsGutterRepeatsTheTexturesEdgesAndBadPixelsAreWhite) {
    auto texture = Plain(8, 8);
    // A red left column and a green bottom row; the rest blue.
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &rgba[static_cast<size_t>((y * 8 + x) * 4)];
            p[0] = x == 0 ? 255 : 0;
            p[1] = y == 7 ? 255 : 0;
            p[2] = x != 0 && y != 7 ? 255 : 0;
        }
    }
    // The rect is the texture's place in the atlas, but the returned image is local to the slot:
    // texture pixel (x, y) is at (g + x, g + y), with a gutter on all four sides.
    const PixelImage slot = SlotPixels({texture, {8, 8, 8, 8}});
    constexpr int g = UiAtlas::kGutter;
    ASSERT_EQ(slot.width, 8 + 2 * g);
    const auto at = [&](int x, int y) { return &slot.rgba[static_cast<size_t>((y * slot.width + x) * 4)]; };
    // Row g + 3 is the texture's row 3, well away from the green bottom row, so only the left
    // column's red can reach this gutter pixel.
    EXPECT_EQ(at(0, g + 3)[0], 255) << "left of the red column: red";
    EXPECT_EQ(at(slot.width - 1, g + 3)[2], 255) << "right of the blue: blue";
    EXPECT_EQ(at(g + 4, slot.height - 1)[1], 255) << "below the green row: green";
    EXPECT_EQ(at(g + 4, g + 4)[2], 255) << "inside: the texture itself";

    // An 8 by 8 texture needs 256 bytes. With only 10, the whole slot turns white, gutters and
    // alpha included, instead of being read past the end of the buffer.
    texture->EditPixels().resize(10);
    const PixelImage bad = SlotPixels({texture, {8, 8, 8, 8}});
    EXPECT_TRUE(std::all_of(bad.rgba.begin(), bad.rgba.end(), [](std::uint8_t v) { return v == 255; }));
}

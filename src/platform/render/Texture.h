#pragma once
// A texture: generated pixels (RGBA8), uploaded by the renderer when first drawn.
// A texture may be made with a painter instead of pixels: it is run on the first ask for the
// pixels (an upload, a pixel reader), so pictures that nothing draws — every one in headless
// play — cost nothing. Its size is known from the start, for layout.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Texture {
    // Returns width * height * 4 bytes.
    using Painter = std::function<std::vector<std::uint8_t>()>;

    std::string name;
    int width = 0;
    int height = 0;
    int version = 0;  // bumped when the pixels change

    static TexturePtr Painted(std::string name, int width, int height, Painter painter);

    // width * height * 4 bytes; row 0 is sampled at v = 0. Both run a pending painter first.
    const std::vector<std::uint8_t>& Pixels() const {
        if (painter_) Paint();
        return rgba_;
    }
    std::vector<std::uint8_t>& EditPixels() {
        if (painter_) Paint();
        return rgba_;
    }

private:
    void Paint() const;

    // Painting once on first ask does not change what the texture shows, hence mutable.
    mutable std::vector<std::uint8_t> rgba_;
    mutable Painter painter_;
};

}  // namespace engine

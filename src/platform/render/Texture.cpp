#include "platform/render/Texture.h"

namespace engine {

TexturePtr Texture::Painted(std::string name, int width, int height, Painter painter) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->painter_ = std::move(painter);
    return texture;
}

void Texture::Paint() const {
    // Moved out first: the painter and what it holds are freed once it has run.
    const Painter paint = std::move(painter_);
    painter_ = nullptr;
    rgba_ = paint();
}

}  // namespace engine

#pragma once
// An image whose generated picture is painted the first time it shows rather than when its screen
// is built, so panels that start hidden (the ad overlay) keep their painting off the start-up path.
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <functional>

class PaintedSprite : public engine::Cloneable<PaintedSprite> {
public:
    std::function<engine::TexturePtr()> paint;  // scene data; the painters cache what they make

    // Gives the object's Image its sprite, unless it has one.
    void OnEnable() override;
};

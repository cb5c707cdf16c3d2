#pragma once
// Shared surface settings. Materials are assets: many renderers share one, so re-theming a
// material re-themes everything that draws with it.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

enum class BlendMode { Opaque, Transparent };

struct Material {
    std::string name;
    Color color = Color::white();
    TexturePtr mainTexture;
    BlendMode blend = BlendMode::Opaque;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

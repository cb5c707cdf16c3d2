#pragma once
// Shop pictures drawn from the meshes themselves: a small software rasteriser paints a figure
// in a three-quarter front view, lit from the upper left, with a dark outline, on a clear
// background. Rows run top first, like every UI picture.
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <string>
#include <vector>

namespace Art {

struct PortraitLayer {
    engine::MeshPtr mesh;
    engine::TexturePtr palette;  // sampled at each face's texture coordinates
};

struct Portraits {
    engine::TexturePtr painted;
    engine::TexturePtr silhouette;  // the same outline filled with shadow: a costume still locked
};

// The layers in their rest pose, fitted into a `size` square; the textures are named `name`
// and `name` + "_locked". They are painted when either is first asked for its pixels, so the
// layers are held until then and must not change.
Portraits PaintPortraits(const std::string& name, std::vector<PortraitLayer> layers, int size);

}  // namespace Art

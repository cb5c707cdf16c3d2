#pragma once
// A costume's drawable parts, as the catalogue hands them to the renderers.
//
// How a costume maps onto the runner: the model has two skinned renderers on the same bones,
// "BaseBody" (the base body mesh) and "Costume". A costume is one skinned mesh of its pieces and
// one material whose texture is the costume's palette. Costumes 0-5 are worn over the base body,
// so their mesh holds only the clothes and gear; costumes 6-11 hide the base body, so their mesh
// is a whole figure. GameManager.ShowCharacter therefore only swaps the costume renderer's mesh
// and material and shows the base body for ids below 6.
#include "scenes/art/CostumeDesigns.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <string_view>

namespace Art {

inline constexpr int kCostumeIconSize = 128;

struct CostumeArt {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    engine::TexturePtr icon;
    engine::TexturePtr lockedIcon;
};

constexpr bool WearsBaseBody(int costumeId) { return costumeId < kFirstFullBodyCostume; }

// Meshes, materials and icons are named "costume_" + `name`. An id without a design logs and
// gets costume 0's look.
CostumeArt MakeCostumeArt(int costumeId, std::string_view name);

}  // namespace Art

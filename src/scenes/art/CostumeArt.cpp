/*
 * Turns a costume id into its mesh, material and two icons. The id is first forced into range,
 * then used to pick a design, whose pieces become one mesh and whose paints become one palette
 * material. That mesh and palette also feed the portraits, so the icons show the same look as the
 * model.
 */
#include "scenes/art/CostumeArt.h"

#include "platform/log/Log.h"
#include "scenes/art/MeshPortrait.h"
#include "scenes/art/RunnerBody.h"

#include <string>

namespace Art {

namespace {

int KnownCostume(int costumeId) {
    if (costumeId >= 0 && costumeId < kCostumeCount) return costumeId;
    engine::Log::Info("CostumeArt: no costume {}; showing costume 0", costumeId);
    return 0;
}

// Needs an id that KnownCostume has passed, as `at` throws on a bad index. Id 8 reads figure 8 - 6
// = 2.
CostumeDesign DesignOf(int knownId) {
    if (WearsBaseBody(knownId)) return OutfitDesigns().at(static_cast<size_t>(knownId));
    return FigureDesigns().at(static_cast<size_t>(knownId - kFirstFullBodyCostume));
}

}  // namespace

CostumeArt MakeCostumeArt(int costumeId, std::string_view name) {
    const int id = KnownCostume(costumeId);
    const CostumeDesign design = DesignOf(id);
    const std::string label = "costume_" + std::string(name);
    CostumeArt art;
    art.mesh = AssembleFigure(label, design.pieces);
    art.material = PaletteMaterial(label, Repainted(BasePalette(), design.paints));

    std::vector<PortraitLayer> layers{{art.mesh, art.material->mainTexture}};
    // The base cells are the same in every costume palette, so one palette paints both meshes.
    if (WearsBaseBody(id)) layers.push_back({BaseBodyMesh(), art.material->mainTexture});
    Portraits pictures = PaintPortraits(label, std::move(layers), kCostumeIconSize);
    art.icon = std::move(pictures.painted);
    art.lockedIcon = std::move(pictures.silhouette);
    return art;
}

}  // namespace Art

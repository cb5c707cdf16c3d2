#pragma once
// What each costume is made of. Costumes 0-5 are outfits: pieces worn over the base body, which
// stays visible. Costumes 6-11 are whole figures that replace the base body.
#include "scenes/art/Figure.h"

#include <vector>

namespace Art {

inline constexpr int kCostumeCount = 12;
inline constexpr int kFirstFullBodyCostume = 6;

struct CostumeDesign {
    std::vector<PaintColour> paints;  // over the base palette
    std::vector<Piece> pieces;
};

// Indexed by costume id - 0 and by costume id - kFirstFullBodyCostume.
std::vector<CostumeDesign> OutfitDesigns();
std::vector<CostumeDesign> FigureDesigns();

}  // namespace Art

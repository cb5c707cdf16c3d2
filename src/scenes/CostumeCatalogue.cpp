/*
 * Builds the costume catalogue that the game scene hands to its data objects, shop and reward
 * screens. A table of names and descriptions is walked once, each row is joined with the art
 * generated for its id, and the finished list is kept in a function-local static. Later scene
 * loads get the same list back.
 */
#include "scenes/CostumeCatalogue.h"

#include "scenes/art/CostumeArt.h"

#include <array>

namespace {

struct CostumeText {
    const char* name;
    const char* description;
};

// A row's position is the costume's id and its index in the catalogue, so a new order changes
// which art a name gets. One row too many fails to compile, but a missing row leaves null pointers
// for the names.
constexpr std::array<CostumeText, Art::kCostumeCount> kCostumes{{
    {"Runner", "Fresh sneakers, no fear."},
    {"Sprinter", "Built for the straight line."},
    {"Climber", "Chalked hands, sticky soles."},
    {"Tracer", "Every wall is a door."},
    {"Roller", "Lands rolling, every time."},
    {"Glider", "Barely touches the ground."},
    {"Ninja", "Seen only when it wants."},
    {"Robot", "Steel frame, spring legs."},
    {"Pirate", "Boards rooftops, not ships."},
    {"Astronaut", "Low gravity, high jumps."},
    {"Knight", "Armour that somehow vaults."},
    {"Dragon", "Tail first over every wall."},
}};

DataCharacterPtr MakeCatalogue() {
    auto catalogue = std::make_shared<DataCharacter>();
    for (int id = 0; id < static_cast<int>(kCostumes.size()); ++id) {
        const CostumeText& text = kCostumes[static_cast<size_t>(id)];
        Art::CostumeArt art = Art::MakeCostumeArt(id, text.name);
        Character c;
        c.Id_Character = id;
        c.Name_Character = text.name;
        c.Description = text.description;
        c.mesh_skin = std::move(art.mesh);
        c.material = std::move(art.material);
        c.spIcon = std::move(art.icon);
        c.spLock = std::move(art.lockedIcon);
        catalogue->characters.push_back(std::move(c));
    }
    return catalogue;
}

}  // namespace

DataCharacterPtr BuildCostumeCatalogue() {
    // Drawing the shop pictures takes a while, and scene 1 is rebuilt for every level: the
    // catalogue's meshes, materials and pictures are made once and shared by every load.
    static const DataCharacterPtr catalogue = MakeCatalogue();
    // This copies the pointer, not the catalogue, so a change made to a costume through it is
    // still there at the next load.
    return catalogue;
}

#include "scenes/CostumeCatalogue.h"

#include <array>

namespace {

struct CostumeLook {
    const char* name;
    const char* description;
    engine::Color color;
};

constexpr std::array<CostumeLook, 12> kCostumes{{
    {"Runner", "Fresh sneakers, no fear.", {0.95f, 0.55f, 0.15f}},
    {"Sprinter", "Built for the straight line.", {0.2f, 0.6f, 0.95f}},
    {"Climber", "Chalked hands, sticky soles.", {0.35f, 0.8f, 0.35f}},
    {"Tracer", "Every wall is a door.", {0.85f, 0.25f, 0.3f}},
    {"Roller", "Lands rolling, every time.", {0.7f, 0.4f, 0.85f}},
    {"Glider", "Barely touches the ground.", {0.95f, 0.85f, 0.2f}},
    {"Ninja", "Seen only when it wants.", {0.15f, 0.15f, 0.2f}},
    {"Robot", "Steel frame, spring legs.", {0.65f, 0.7f, 0.75f}},
    {"Pirate", "Boards rooftops, not ships.", {0.55f, 0.3f, 0.15f}},
    {"Astronaut", "Low gravity, high jumps.", {0.92f, 0.92f, 0.95f}},
    {"Knight", "Armour that somehow vaults.", {0.5f, 0.55f, 0.65f}},
    {"Dragon", "Tail first over every wall.", {0.2f, 0.7f, 0.55f}},
}};

}  // namespace

DataCharacterPtr BuildCostumeCatalogue() {
    auto catalogue = std::make_shared<DataCharacter>();
    for (int id = 0; id < static_cast<int>(kCostumes.size()); ++id) {
        const CostumeLook& look = kCostumes[static_cast<size_t>(id)];
        Character c;
        c.Id_Character = id;
        c.Name_Character = look.name;
        c.Description = look.description;
        c.mesh_skin = std::make_shared<engine::Mesh>();
        c.mesh_skin->name = std::string("costume_") + look.name;
        c.material = std::make_shared<engine::Material>();
        c.material->name = c.mesh_skin->name;
        c.material->color = look.color;
        catalogue->characters.push_back(std::move(c));
    }
    return catalogue;
}

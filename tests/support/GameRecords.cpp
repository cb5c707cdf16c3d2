/*
 * Makes level and costume records in memory for scene tests, setting a few fields and leaving the
 * others at their types' defaults.
 */
#include "support/GameRecords.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <string>

namespace test_kit {

DataLevel LevelRecord(int map, int seconds) {
    DataLevel record;
    record.Map = map;
    record.Time_LV = seconds;
    record.Mission_Enemy = "Enemy";
    return record;
}

std::shared_ptr<DataCharacter> CostumeCatalogue(int count) {
    auto catalogue = std::make_shared<DataCharacter>();
    for (int id = 0; id < count; ++id) {
        Character costume;
        costume.Id_Character = id;
        // Fresh objects for each costume let a test tell costumes apart by address; the id also
        // equals the index in the catalogue.
        costume.mesh_skin = std::make_shared<engine::Mesh>();
        costume.material = std::make_shared<engine::Material>();
        costume.material->name = "costume" + std::to_string(id);
        costume.material->mainTexture = std::make_shared<engine::Texture>();
        catalogue->characters.push_back(costume);
    }
    return catalogue;
}

}  // namespace test_kit

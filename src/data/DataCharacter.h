#pragma once
// The costume catalogue, indexed by costume id. Icons are plain textures.
#include "data/TypeUnlock.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

struct Character {
    int Id_Character = 0;
    std::string Name_Character;  // shown by the unlock dialog
    std::string Description;
    engine::MeshPtr mesh_skin;  // the costume's skinned mesh
    engine::MaterialPtr material;
    engine::TexturePtr spIcon;
    engine::TexturePtr spLock;  // icon while locked
    TypeUnlock typeUnlock = TypeUnlock::rewardVideo;
};

struct DataCharacter {
    std::vector<Character> characters;
};

using DataCharacterPtr = std::shared_ptr<const DataCharacter>;

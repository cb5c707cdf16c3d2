// Pictures for the README and for reviewing art: every map from above in a theme of its own, the
// skyline of each theme, the nine pickups side by side, and the twelve costumes in a row, dressed by the game's own
// ShowCharacter.
//   xvfb-run -a ./build/tools/showcase --out docs/screenshots
#include "data/PlayerprefSave.h"
#include "flow/GameManager.h"
#include "flow/PlayFraming.h"
#include "platform/render/Camera.h"
#include "scenes/GameScenes.h"
#include "scenes/templates/PickupTemplates.h"
#include "shots/PictureTool.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

using namespace engine;
constexpr float kFrame = 1 / 60.0f;

void ApplyTheme(GameManager& manager, size_t theme) {
    manager.materialMap->mainTexture = manager.textureMap[theme];
    manager.materialAlpha->mainTexture = manager.textureMap[theme];
    manager.materialGround->color = manager.colorsGround[theme];
    if (Camera* camera = Camera::main()) camera->backgroundColor = manager.colorsCamera[theme];
}

// High above the map's south edge, looking down at its middle.
void FrameFromAbove(Camera& camera) {
    camera.transform()->SetPosition({0, 6.5f, -5.0f});
    camera.transform()->LookAt({0, 0, 0.2f});
    camera.fieldOfView = 45;
}

// Clones of the player in two rows of six, facing the camera, each wearing one costume.
void DressLineUp(GameManager& manager, Camera& camera) {
    const int count = static_cast<int>(manager.dataCharacter->characters.size());
    for (int id = 0; id < count; ++id) {
        GameObject* runner = Instantiate(manager.player.get());
        const float column = static_cast<float>(id % 6) - 2.5f;
        const float row = static_cast<float>(id / 6);
        runner->transform()->SetPosition({column * 0.12f, 0, 10.0f + row * 0.45f});
        runner->transform()->SetEulerAngles({0, 180, 0});
        auto skins = runner->GetComponentsInChildren<SkinnedMeshRenderer>(true);
        manager.baseCharacter = skins[0]->gameObject();
        manager.skinnedMeshPlayer = skins[1];
        PlayerprefSave::SetCurrentCostume(id);
        manager.ShowCharacter();
    }
    camera.transform()->SetPosition({0, 1.1f, 7.8f});
    camera.transform()->LookAt({0, 0.1f, 10.25f});
    camera.fieldOfView = 40;
}

// From the south edge of the playfield over the hidden maps to the skyline, one theme a picture.
bool SaveSkylines(GameManager& manager, Camera& camera, PictureTool& tool, World& world) {
    camera.transform()->SetPosition({0, 1.6f, -4.0f});
    camera.transform()->LookAt({0, 1.2f, 6.0f});
    camera.fieldOfView = PlayFraming::kFieldOfView;
    for (size_t theme = 0; theme < manager.textureMap.size(); ++theme) {
        ApplyTheme(manager, theme);
        world.Frame(kFrame);  // the backdrop picks the theme's skyline
        if (!tool.Save(world, fmt::format("skyline{}.png", theme + 1), false)) return false;
    }
    return true;
}

// The nine pickups in three rows, in the game's own templates, seen as from the play camera.
void LayOutPickups(Camera& camera) {
    constexpr float kSpacing = 0.45f;
    constexpr Vector3 kCentre{0, 0, 0};  // the maps are hidden: an open floor
    for (int kind = 1; kind < static_cast<int>(kItemTypeNames.size()); ++kind) {
        GameObject* pickup = Instantiate(BuildPickupTemplate(static_cast<ItemType>(kind)));
        const float column = static_cast<float>((kind - 1) % 3) - 1;
        const float row = static_cast<float>((kind - 1) / 3) - 1;
        pickup->transform()->SetPosition(kCentre + Vector3{column * kSpacing, 0, -row * kSpacing});
    }
    camera.transform()->SetPosition(kCentre + PlayFraming::EyeOffset());
    camera.transform()->LookAt(kCentre + Vector3{0, PlayFraming::kTrackedHeight, 0});
    camera.fieldOfView = PlayFraming::kFieldOfView;
}

}  // namespace

int main(int argc, char** argv) {
    PictureCommandLine command{"Renders every map from above, each in a theme, as PNG files"};
    CLI11_PARSE(command.app, argc, argv);

    auto tool = PictureTool::Start("showcase", command.out);
    if (!tool) return PictureTool::kExitCannotStart;

    World world;
    StartGame(world);
    for (int i = 0; i < 240; ++i) world.Frame(kFrame);
    GameManager* manager = GameManager::Instance();
    Camera* camera = Camera::main();
    if (!manager || !camera) {
        std::fprintf(stderr, "showcase: the game scene did not load\n");
        return 1;
    }
    // The follow rig would take the camera back to the player.
    for (auto* component : camera->gameObject()->GetComponentsInChildren<Component>(true)) {
        if (component != camera && component->gameObject() != camera->gameObject()) component->SetEnabled(false);
    }
    for (size_t map = 0; map < manager->maps.size(); ++map) {
        for (auto& m : manager->maps) m->SetActive(false);
        manager->maps[map]->SetActive(true);
        ApplyTheme(*manager, map % manager->textureMap.size());
        // Framed first: the badges turn to (and show for) the camera of the picture.
        FrameFromAbove(*camera);
        for (int i = 0; i < 90; ++i) world.Frame(kFrame);  // items placed, effects settled
        if (!tool->Save(world, fmt::format("map{}.png", map + 1), false)) return PictureTool::kExitNotSaved;
    }
    for (auto& m : manager->maps) m->SetActive(false);
    if (!SaveSkylines(*manager, *camera, *tool, world)) return PictureTool::kExitNotSaved;
    ApplyTheme(*manager, 0);
    LayOutPickups(*camera);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    if (!tool->Save(world, "pickups.png", false)) return PictureTool::kExitNotSaved;
    DressLineUp(*manager, *camera);
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    if (!tool->Save(world, "costumes.png", false)) return PictureTool::kExitNotSaved;
    return 0;
}

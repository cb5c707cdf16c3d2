// Pictures for the README and for reviewing art: every map from above in a theme of its own.
//   xvfb-run -a ./build/tools/showcase --out docs/screenshots
#include "flow/GameManager.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/SettingsStore.h"
#include "platform/window/PngFile.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace engine;
constexpr int kWidth = 540, kHeight = 960;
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders every map from above, each in a theme, as PNG files"};
    std::filesystem::path out = "docs/screenshots";
    app.add_option("--out", out, "Folder for the PNG files");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(out);

    std::string error;
    auto window = Window::Open({{kWidth, kHeight}, "showcase", true}, &error);
    auto renderer = window ? Renderer::Create(&error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "showcase: %s\n", error.c_str());
        return 4;
    }
    Screen::width = kWidth;
    Screen::height = kHeight;
    auto store = MakeMemorySettingsStore();
    PlayerPrefs::Use(store.get());
    RemoteConfig::Instance().Reset();

    World world;
    RegisterGameScenes(world);
    world.scenes().LoadScene(0);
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
        for (int i = 0; i < 90; ++i) world.Frame(kFrame);  // items placed, effects settled
        FrameFromAbove(*camera);
        renderer->DrawScene(world, kWidth, kHeight);
        const auto path = out / fmt::format("map{}.png", map + 1);
        if (!WritePng(path, renderer->ReadPixels(), &error)) {
            std::fprintf(stderr, "showcase: %s\n", error.c_str());
            return 5;
        }
        std::printf("%s\n", path.c_str());
    }
    PlayerPrefs::Use(nullptr);
    return 0;
}

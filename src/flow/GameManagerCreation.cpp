// Creation of the game scene: first-run seeding, level choice, theme, map and costume.
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "data/UtilsLevelData.h"
#include "flow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "runners/PlayerController.h"


namespace {

// Progress of a fresh install.
constexpr int kStartHitPoints = 150;
constexpr int kStartDiamonds = 100;
constexpr int kStartTimeSpin = 300;  // seconds; the first free spin is ready at once
constexpr int kStartCostume = 0;
// The base body is worn under costumes 0-5 only.
constexpr int kFirstCostumeWithoutBase = 6;

// Element `index` of a theme list, or null (with a log line) when the list is too short.
template <typename T>
const T* ThemeEntry(const std::vector<T>& list, int index, std::string_view listName) {
    // Only the upper end is checked, so callers must pass a non-negative index, as ThemeScene
    // does.
    if (index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    engine::Log::Info("GameManager: {} has no theme {}; left as it is", listName, index);
    return nullptr;
}

}  // namespace

// The order matters. Seeding comes before PickLevel, which reads the saved Level, and PickLevel
// before the mission check and LoadMapLevel, which read DataLevel. Both hosts are registered
// before LoadMapLevel activates a map, so code that wakes with the map can already reach them.
void GameManager::OnSingletonAwake() {
    LevelHost::Register(this);
    MapHost::Register(this);
    SeedFirstRun();
    // The time scale is global, so a value left by an earlier run would carry over into this one.
    engine::Time::timeScale = 1.0f;
    PickLevel();
    isMapChase = IsCatchMission(DataLevel);
    playerController = player ? player->GetComponent<PlayerController>() : nullptr;
    if (!playerController) engine::Log::Info("GameManager: the player has no PlayerController");
    ThemeScene();
    LoadMapLevel();
    ShowCharacter();
    CamZoomIn();
}

// One batch: a stop part-way must not leave `firtRunapp` set without the starting values, or
// the next start would never seed them.
void GameManager::SeedFirstRun() {
    if (!PlayerPrefsController::firtApp()) return;
    engine::SettingsBatch batch;
    // The wipe has to come before the setters: run after them, it would erase the starting values
    // and the firtRunapp mark, and the next start would seed again.
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsController::setFirtApp(1);
    PlayerPrefsController::SetLevel(0);
    PlayerprefSave::UnlockCostume(kStartCostume);
    PlayerPrefsController::SetHPPlayer(kStartHitPoints);
    PlayerPrefsController::SetDiamond(kStartDiamonds);
    PlayerprefSave::SetTimeSpin(kStartTimeSpin);
    PlayerprefSave::SetTimeStartSpin(0);
}

void GameManager::PickLevel() {
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (!tables || tables->levelData.empty()) {
        engine::Log::Info("GameManager: no level table; playing an empty level record");
        DataLevel = {};
        return;
    }
    const int count = static_cast<int>(tables->levelData.size());
    // Asked once per scene: past the table's end each call may draw another record, so the chosen
    // one is kept in DataLevel for the steps that follow.
    int index = Utils::LevelDataMap();
    // A draw past the table's end starts at 5, which a table of 3 records does not reach; an index
    // of 5 would become 2 here.
    if (index < 0 || index >= count) {
        engine::Log::Info("GameManager: level index {} is outside the {} records; playing the last", index, count);
        index = count - 1;
    }
    DataLevel = tables->levelData[static_cast<size_t>(index)];
}

void GameManager::ThemeScene() {
    if (textureMap.empty()) {
        engine::Log::Info("GameManager: no map themes; the scene keeps its look");
        return;
    }
    // One index picks the texture, ground and sky, so they match. Its range comes from textureMap;
    // a shorter colour list just leaves its colour unchanged.
    const int theme = engine::Random::Range(0, static_cast<int>(textureMap.size()));
    for (const engine::MaterialPtr& material : {materialMap, materialAlpha}) {
        if (material) material->mainTexture = textureMap[static_cast<size_t>(theme)];
    }
    if (const engine::Color* ground = ThemeEntry(colorsGround, theme, "colorsGround"); ground && materialGround) {
        materialGround->color = *ground;
    }
    engine::Camera* camera = engine::Camera::main();
    if (const engine::Color* sky = ThemeEntry(colorsCamera, theme, "colorsCamera"); sky && camera) {
        camera->backgroundColor = *sky;
    }
}

void GameManager::LoadMapLevel() {
    for (const auto& map : maps) {
        if (map) map->SetActive(false);
    }
    // Map counts from 1, so Map 3 is maps[2]. Map 0 gives -1, fails the range check below and
    // falls back to index 0.
    idmap = DataLevel.Map - 1;
    engine::Log::Info("LoadMapLevel() {}", idmap);
    if (idmap < 0 || idmap >= static_cast<int>(maps.size()) || !maps[static_cast<size_t>(idmap)]) {
        engine::Log::Info("GameManager: level Map {} names no map object; using the first map", DataLevel.Map);
        idmap = 0;
    }
    if (engine::GameObject* map = getMapLevel()) map->SetActive(true);
}

void GameManager::ShowCharacter() {
    int costume = PlayerprefSave::CurrentCostume();
    const int catalogueSize = dataCharacter ? static_cast<int>(dataCharacter->characters.size()) : 0;
    if (costume < 0 || costume >= catalogueSize) {
        engine::Log::Info("GameManager: costume {} is not in the catalogue of {}; showing costume {}", costume,
                          catalogueSize, kStartCostume);
        // Only the local value changes; the saved costume is left as it is.
        costume = kStartCostume;
    }
    if (baseCharacter) baseCharacter->SetActive(costume < kFirstCostumeWithoutBase);
    // The fallback costume 0 is itself out of range when the catalogue is empty, so the bound is
    // tested again before indexing. The base body, if there is one, is already switched on by
    // then.
    if (costume >= catalogueSize || !skinnedMeshPlayer) return;
    const Character& character = dataCharacter->characters[static_cast<size_t>(costume)];
    skinnedMeshPlayer->sharedMesh = character.mesh_skin;
    skinnedMeshPlayer->material = character.material;
}

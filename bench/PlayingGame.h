#pragma once
// The busiest level of the default table (six gems, every booster and trap kind) on a fresh
// install that has completed the levels before it, with the bot playing and three chasers.
#include "bot/Autoplay.h"
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/scene/World.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/GameScenes.h"

#include <memory>
#include <string>

struct PlayingGame {
    static constexpr float kFrame = 1 / 60.0f;
    static constexpr int kBusiestLevel = 30;  // record index
    static constexpr int kChasers = 3;

    PlayingGame() {
        engine::PlayerPrefs::Use(store.get());
        engine::RemoteConfig::Instance().Reset();
        engine::Random::Seed(7);
        PlayerPrefsController::SetLevel(kBusiestLevel);
        StartGame(world);
        StartAutoplay(0, [](const std::string&) {});
    }
    ~PlayingGame() { engine::PlayerPrefs::Use(nullptr); }

    GameManager* PlayingLevel() const {
        GameManager* manager = GameManager::Instance();
        return manager && manager->gameState == GameState::GameStart ? manager : nullptr;
    }

    // Frames until a level is being played, with every chaser the level can have.
    GameManager& UntilPlaying() {
        GameManager* manager = nullptr;
        while (!(manager = PlayingLevel())) world.Frame(kFrame);
        for (int added = static_cast<int>(manager->enemys.size()); added < kChasers; ++added) {
            manager->InstanceEnemy(true);
        }
        return *manager;
    }

    std::unique_ptr<engine::SettingsStore> store = engine::MakeMemorySettingsStore();
    engine::World world;
};

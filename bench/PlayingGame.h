#pragma once
// The busiest level of the default table (six gems, every booster and trap kind) on a fresh
// install that has completed the levels before it, with the bot playing and three chasers.
#include "bot/Autoplay.h"
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/scene/World.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <string>

struct PlayingGame {
    static constexpr float kFrame = 1 / 60.0f;
    static constexpr int kBusiestLevel = 30;  // record index
    static constexpr int kChasers = 3;

    // `levels` autoplayed runs, then the app is asked to quit; 0 plays on.
    explicit PlayingGame(int levels = 0) {
        GameManager::SeedFirstRun();  // first, or it would wipe the level set below
        PlayerPrefsController::SetLevel(kBusiestLevel);
        StartGame(world);
        autoplay = StartAutoplay(levels, [](const std::string&) {});
    }

    GameManager* PlayingLevel() const {
        GameManager* manager = GameManager::Instance();
        return manager && manager->gameState == GameState::GameStart ? manager : nullptr;
    }

    // A frame as the front ends run it: the ad network first, or a video the bot asked for
    // would never end.
    void Frame() {
        engine::AdSdk::Instance().Update(kFrame);
        world.Frame(kFrame);
    }

    // Frames until a level is being played, with every chaser the level can have.
    GameManager& UntilPlaying() {
        GameManager* manager = nullptr;
        while (!(manager = PlayingLevel())) Frame();
        for (int added = static_cast<int>(manager->enemys.size()); added < kChasers; ++added) {
            manager->InstanceEnemy(true);
        }
        return *manager;
    }

    RunServices services{RunOptions::Seeded(7)};
    engine::World world;
    AutoplayDirector* autoplay = nullptr;
};

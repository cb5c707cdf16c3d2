#pragma once
// Whole level runs, headless: the loading scene hands over to the real game scene, which plays
// the saved level on the layouts in fixtures/maps/flow. Map 1 ("Flow course") is a straight lane
// ahead of the player's start: a 0.55 wall to climb and run along, the drop off its end, a jump
// zone before a 0.15 wall, then a slide zone. Its pickups lie in a patch beside the start, off
// the lane, and the chaser starts a few units away. Map 5 ("Flow hunt") is an open yard with one
// low block, for the "Catch" level.
#include "flow/GameManager.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/physics/Bounds.h"
#include "support/SceneTest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Enemy;
class PlayerController;
class Runner;

// The folder of the flow layouts: map1.json and map5.json.
std::filesystem::path FlowMapsDir();

class LevelFlowScene : public test_kit::SceneTest {
protected:
    // Index into the default level table: level 5, a "Catch" level on map 5.
    static constexpr int kLevel5Catch = 4;

    LevelFlowScene();

    // Saves progress past the first run at table index `levelIndex`; without this call the game
    // starts as a fresh install, which plays level 1: map 1, three gems, chasers that deal 10.
    void SaveLevel(int levelIndex);
    // Loads scene 0 and waits for the hand-over to the game scene, whose level is then on the menu.
    void OpenLevel();
    // Presses play (the UI's start sequence) and waits until the run has begun.
    void StartRun();
    GameManager& manager() const;
    PlayerController& player() const;
    Enemy& firstEnemy() const;
    // The world box of a part of the active map, by the map builder's names: group "Walls" with
    // "Wall<i>", group "Zones" with "Jump<i>", "Slide<i>" or "Bound<i>".
    engine::Bounds MapPart(std::string_view group, std::string_view name) const;
    // The animator state a runner is in, on layer 0.
    static std::string AnimState(const Runner& runner);
    // How many times the analytics event `name` was sent.
    int EventCount(std::string_view name) const;

    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();
};

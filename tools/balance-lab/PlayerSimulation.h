#pragma once
// One simulated player: its sessions played by the game one after another on one data directory,
// then everything the game wrote read back.
#include <atomic>
#include <filesystem>
#include <string>

#include "PlayerRecord.h"
#include "RunPlan.h"
#include "TablesPayload.h"

namespace lab {

struct SimulationSetup {
    std::filesystem::path game;
    std::string ads;
    const TablesPayload* payload = nullptr;
};

// `levelRunsDone` grows by each session's level runs as they end (for the progress bar).
PlayerRecord SimulatePlayer(const SimulationSetup& setup, const PlayerPlan& plan, const std::filesystem::path& dataDir,
                            std::atomic<int>& levelRunsDone);

}  // namespace lab

#pragma once
// Simulates every planned player, `jobs` at a time, with a progress bar on stderr. An interrupt
// (see RequestStop) kills the running games and returns at once with nothing.
#include <optional>
#include <vector>

#include "PlayerSimulation.h"

namespace lab {

std::optional<std::vector<PlayerRecord>> SimulatePlayers(const SimulationSetup& setup,
                                                         const std::vector<PlayerPlan>& plans,
                                                         const std::filesystem::path& workDir, int jobs,
                                                         bool showProgress);

// Safe from a signal handler: asks the running pool to stop.
void RequestStop();

}  // namespace lab

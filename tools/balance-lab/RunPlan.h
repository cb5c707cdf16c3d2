#pragma once
// Who plays what: one simulated player per seed, each a list of game sessions on one data
// directory (one session, or several a day on successive days for a life), and the argv of each.
#include <filesystem>
#include <string>
#include <vector>

namespace lab {

struct LifeShape {
    int days = 1;
    int playsPerDay = 1;
};

struct PlanOptions {
    int firstSeed = 1;
    int lastSeed = 1;
    int levels = 10;           // level runs per player, over its whole life
    std::string ads = "none";  // "none", "grant" or "fail"
    LifeShape life;
};

struct Session {
    std::string clock;  // YYYY-MM-DDTHH:MM:SS
    int levels = 0;
    unsigned long long seed = 0;
};

struct PlayerPlan {
    int seed = 0;
    std::vector<Session> sessions;  // played in order on the same data directory
};

std::vector<PlayerPlan> PlanPlayers(const PlanOptions& options);

// The game's command line for one session (argv[0] is `game`), recorded into `recording`; never
// passed through a shell.
std::vector<std::string> SessionArgv(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                                     const std::string& ads, const Session& session,
                                     const std::filesystem::path& recording);

}  // namespace lab

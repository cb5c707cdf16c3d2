#pragma once
// Reads the game's `run=` summary lines (one per autoplayed level run) back into their fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct RunLine {
    int run = 0;
    int levelLabel = 0;
    int savedLevel = 0;
    int map = 0;
    std::string mission;
    bool won = false;
    std::string reason;  // "time_up", "unbloody" or "cut_off" on a loss
    int gems = 0;
    int secondsLeft = 0;
    bool x5 = false;
    int continues = 0;
    int upgrades[3] = {0, 0, 0};       // hit points, damage, booster
    std::vector<std::string> rewards;  // "wheel:gems+50", "daily:gems+100", "chest:coins+45", ...
};

// Empty for a line that is not a summary line or lacks one of its fields.
std::optional<RunLine> ParseRunLine(std::string_view line);

// Every summary line of a game's stdout, in order.
std::vector<RunLine> ParseRunLines(std::string_view output);

// The amount of a reward won before a run ("wheel:gems+50" with prefix "wheel:gems+" is 50), or 0.
int RewardAmount(const std::string& reward, std::string_view prefix);

}  // namespace lab

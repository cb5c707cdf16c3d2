#pragma once
// One line per autoplayed level run, for people and scripts alike: key=value fields.
#include <string>
#include <vector>

struct RunSummary {
    int run = 0;          // 1 for the first run of the process
    int levelLabel = 0;   // the record's Level field
    int savedLevel = 0;   // the saved progress the run was played at
    int map = 0;
    std::string mission;  // "Catch" or the gem mission's name
    bool won = false;
    std::string reason;   // why a run was lost: "time_up", "unbloody" or "cut_off"
    int gems = 0;         // gems the player took
    int secondsLeft = 0;  // whole seconds on the level timer
    bool x5 = false;      // the win's five-fold video was asked for
    int continues = 0;    // times the attempt was continued by video
    // The saved upgrade levels the run was played with: hit points, damage, booster.
    int upgradeHitpoint = 0;
    int upgradeDamage = 0;
    int upgradeBooster = 0;
    std::vector<std::string> rewards;  // won on the reward screens before the run ("wheel:gems+50")
};

// "run=1 level=1 saved_level=0 map=1 mission=Collect result=win gems=3 seconds_left=41 x5=yes
// continues=0 upgrades=1/0/2" (hit points/damage/booster levels); a loss adds its reason after the
// result ("result=lose reason=time_up"), and rewards won before the run follow at the end
// ("won=wheel:gems+50,wheel:upgrade"). The mission, a table's text, is written as one token:
// spaces, control bytes and backslashes as \xNN.
std::string FormatRunSummary(const RunSummary& summary);

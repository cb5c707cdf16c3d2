#pragma once
// The page's sections, each computed from the played runs alone. Sections that find something
// a designer must look at add a line to `flags`.
#include <string>
#include <vector>

#include "PlayedRuns.h"
#include "Report.h"

namespace lab {

// Per level: attempts, wins, win %, first-try %, the timer against play time. Flags a level
// never won, a level far off its neighbours' win rate and a timer that never binds.
ReportSection LevelSection(const PlayedRuns& played, std::vector<std::string>& flags);
// Losses by reason: time up with k gems short, hit points gone, cut off.
ReportSection LossSection(const PlayedRuns& played);
// Per map and quarter turn, and per mission.
ReportSection GroupSection(const PlayedRuns& played);
// Per band of levels: the win rate, and hits to lose and hits to catch at the band's median
// upgrade levels.
ReportSection HitsSection(const PlayedRuns& played);
// Income by source, purchases, balances, upgrades maxed, wheel prizes wasted, coins. Flags
// income with nothing left to buy.
ReportSection EconomySection(const PlayedRuns& played, std::vector<std::string>& flags);
// Games that failed, runs cut off, sessions that stopped early, time-outs one gem short.
ReportSection BotHealthSection(const PlayedRuns& played);

}  // namespace lab

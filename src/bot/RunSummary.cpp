/*
 * Settles the result text first, so a loss carries its reason right behind the result, then
 * formats the whole line; the reason of a won run is ignored.
 */
#include "bot/RunSummary.h"

#include <fmt/format.h>

std::string FormatRunSummary(const RunSummary& s) {
    const std::string result = s.won ? "win" : fmt::format("lose reason={}", s.reason);
    return fmt::format("run={} level={} saved_level={} map={} mission={} result={} gems={} seconds_left={} x5={} continues={} "
                       "upgrades={}/{}/{}",
                       s.run, s.levelLabel, s.savedLevel, s.map, s.mission, result, s.gems, s.secondsLeft,
                       s.x5 ? "yes" : "no", s.continues, s.upgradeHitpoint, s.upgradeDamage, s.upgradeBooster);
}

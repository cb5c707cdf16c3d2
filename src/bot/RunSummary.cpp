#include "bot/RunSummary.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string_view>

namespace {

// A value from the tables as one token of the line: a space, a line break or a NUL (a remote
// "\u0000") would split the fields or cut the line, so those bytes read as \xNN.
std::string AsToken(std::string_view text) {
    std::string token;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '\\') {
            token += fmt::format("\\x{:02x}", byte);
        } else {
            token += c;
        }
    }
    return token;
}

}  // namespace

std::string FormatRunSummary(const RunSummary& s) {
    const std::string won = s.rewards.empty() ? "" : fmt::format(" won={}", fmt::join(s.rewards, ","));
    const std::string result = s.won ? "win" : fmt::format("lose reason={}", s.reason);
    return fmt::format("run={} level={} saved_level={} map={} mission={} result={} gems={} seconds_left={} x5={} continues={} "
                       "upgrades={}/{}/{}{}",
                       s.run, s.levelLabel, s.savedLevel, s.map, AsToken(s.mission), result, s.gems, s.secondsLeft,
                       s.x5 ? "yes" : "no", s.continues, s.upgradeHitpoint, s.upgradeDamage, s.upgradeBooster, won);
}

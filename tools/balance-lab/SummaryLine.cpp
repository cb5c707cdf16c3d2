/*
 * Turns the text a game printed into typed run records. The output is cut into lines and each line
 * into key=value tokens, whose map then feeds the readers for numbers, upgrades and rewards. A
 * line yields a whole record or nothing, and lines that yield nothing are skipped. The map holds
 * views into the input, so the record copies what it keeps into strings of its own.
 */
#include "SummaryLine.h"

#include <charconv>
#include <map>

namespace lab {

namespace {

// A missing key, an empty value, a number out of range and trailing text such as "12x" all give no
// value.
std::optional<int> Number(const std::map<std::string_view, std::string_view>& fields, std::string_view key) {
    const auto it = fields.find(key);
    if (it == fields.end()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    if (error != std::errc() || end != it->second.data() + it->second.size()) return std::nullopt;
    return value;
}

// Drops empty parts, so "a,,b" gives a and b, and doubled spaces or blank lines do no harm.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        if (at != 0) parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

// Wants three whole numbers, as in "2/0/1". On failure some of `levels` may already be set; the
// caller then discards the record.
bool ReadUpgrades(std::string_view text, int (&levels)[3]) {
    const auto parts = Split(text, '/');
    if (parts.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [end, error] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), levels[i]);
        if (error != std::errc() || end != parts[i].data() + parts[i].size()) return false;
    }
    return true;
}

}  // namespace

std::optional<RunLine> ParseRunLine(std::string_view line) {
    if (!line.starts_with("run=")) return std::nullopt;
    std::map<std::string_view, std::string_view> fields;
    for (const std::string_view token : Split(line, ' ')) {
        const std::size_t equals = token.find('=');
        // One token without an equals sign rejects the whole line, so no value may contain a
        // space.
        if (equals == std::string_view::npos) return std::nullopt;
        fields[token.substr(0, equals)] = token.substr(equals + 1);
    }
    RunLine r;
    const auto run = Number(fields, "run"), label = Number(fields, "level"), saved = Number(fields, "saved_level"),
               map = Number(fields, "map"), gems = Number(fields, "gems"), left = Number(fields, "seconds_left"),
               continues = Number(fields, "continues");
    if (!run || !label || !saved || !map || !gems || !left || !continues) return std::nullopt;
    if (!fields.contains("mission") || !fields.contains("result") || !fields.contains("x5") ||
        !fields.contains("upgrades") || !ReadUpgrades(fields["upgrades"], r.upgrades)) {
        return std::nullopt;
    }
    r.run = *run;
    r.levelLabel = *label;
    r.savedLevel = *saved;
    r.map = *map;
    r.mission = fields["mission"];
    // Any result other than "win" counts as a loss.
    r.won = fields["result"] == "win";
    if (!r.won) r.reason = fields.contains("reason") ? fields["reason"] : "unknown";
    r.gems = *gems;
    r.secondsLeft = *left;
    r.x5 = fields["x5"] == "yes";
    r.continues = *continues;
    // Optional, unlike the fields above: "wheel:gems+50,chest:coins+45" becomes two rewards, and
    // no field leaves the list empty.
    if (fields.contains("won")) {
        for (const std::string_view reward : Split(fields["won"], ',')) r.rewards.emplace_back(reward);
    }
    return r;
}

std::vector<RunLine> ParseRunLines(std::string_view output) {
    std::vector<RunLine> lines;
    for (const std::string_view line : Split(output, '\n')) {
        if (auto parsed = ParseRunLine(line)) lines.push_back(std::move(*parsed));
    }
    return lines;
}

int RewardAmount(const std::string& reward, std::string_view prefix) {
    if (!reward.starts_with(prefix)) return 0;
    int amount = 0;
    // When no digits follow the prefix, `amount` keeps its 0.
    std::from_chars(reward.data() + prefix.size(), reward.data() + reward.size(), amount);
    return amount;
}

}  // namespace lab

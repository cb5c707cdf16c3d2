/*
 * Reads the level table once, then takes each map file through name, parsing and layout checks,
 * and gathers the results as printable lines with one overall verdict. A bad map file adds its
 * problems and the run goes on to the next; an unreadable level table ends the run, since no map
 * can be checked without it.
 */
#include "scenes/maps/MapChecker.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

std::optional<int> MapIdOf(const std::filesystem::path& file) {
    static const std::regex kName(R"(map([0-9]+)\.json)");
    std::smatch match;
    // The match holds iterators into this string, so it has to be a named local that outlives the
    // match.
    const std::string name = file.filename().string();
    // The whole name must fit: "map12.json" gives 12, while "oldmap12.json" gives no id.
    if (!std::regex_match(name, match, kName)) return std::nullopt;
    return std::stoi(match[1]);
}

engine::JsonResult<ListDataLevel> ReadLevels(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return engine::Json::Parse<ListDataLevel>(text.str());
}

// Each stage needs the one before it, so a file with a bad name or bad JSON reports that single
// problem and never reaches CheckMap.
std::vector<std::string> CheckOneFile(const std::filesystem::path& file, const std::vector<DataLevel>& levels) {
    const std::optional<int> mapId = MapIdOf(file);
    if (!mapId) return {"the name is not map<id>.json, so the map id is unknown"};
    const MapFileResult map = ReadMapFile(file);
    if (!map) return {map.error};
    return CheckMap(*map, *mapId, levels);
}

}  // namespace

MapCheckSummary CheckMapFiles(const std::filesystem::path& levelsFile,
                              const std::vector<std::filesystem::path>& mapFiles) {
    MapCheckSummary summary;
    const auto levels = ReadLevels(levelsFile);
    if (!levels) {
        summary.lines.push_back(fmt::format("{}: {}", levelsFile.string(), levels.error));
        summary.ok = false;
        return summary;
    }
    for (const std::filesystem::path& file : mapFiles) {
        const std::vector<std::string> problems = CheckOneFile(file, levels->ListDataLevels);
        if (problems.empty()) summary.lines.push_back(fmt::format("{}: ok", file.string()));
        for (const std::string& problem : problems)
            summary.lines.push_back(fmt::format("{}: {}", file.string(), problem));
        // Once false it stays false, whatever later files give.
        summary.ok = summary.ok && problems.empty();
    }
    return summary;
}

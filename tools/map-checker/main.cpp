// map-checker: checks map files against the level table; prints one line per problem (or "ok"
// per map) and exits with 1 when any map has a problem.
//
//   map-checker [--levels FILE] [MAP_FILE...]
//
// Without map files it checks the shipped maps; without --levels it uses the shipped table.
#include "data/GameTables.h"
#include "scenes/maps/MapChecker.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    const std::filesystem::path assets = VAULTER_ASSET_DIR;
    std::filesystem::path levels = assets / "tables" / "levels.json";
    std::vector<std::filesystem::path> maps;

    CLI::App app{"Checks that Vaulter maps are playable with the level table"};
    app.add_option("--levels", levels, "level table (JSON)");
    app.add_option("maps", maps, "map files named map<id>.json");
    CLI11_PARSE(app, argc, argv);

    if (maps.empty()) {
        for (int id = 1; id <= kMapCount; ++id) maps.push_back(MapFilePath(assets / "maps", id));
    }
    const MapCheckSummary summary = CheckMapFiles(levels, maps);
    for (const std::string& line : summary.lines) std::cout << line << '\n';
    return summary.ok ? 0 : 1;
}

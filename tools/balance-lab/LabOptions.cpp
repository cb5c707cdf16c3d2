/*
 * Turns the command line into LabOptions using CLI11. Defaults are put in place before parsing,
 * and options given by the user overwrite them. Seeds and life have their own small grammars, read
 * by helpers that return an error text, or an empty string on success. The option callbacks turn
 * such a text into a ValidationError, which ends in the same catch as CLI11's own errors.
 */
#include "LabOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <thread>

namespace lab {

namespace {

// The number must fill the whole text: "10" is read, while "10a", " 10", an empty text and a
// number too large for int are refused.
bool ReadInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "A-B" with 0 <= A <= B, or a single seed "A".
std::string ReadSeeds(const std::string& text, PlanOptions& plan) {
    // "3-7" splits at the first dash into 3 and 7, and "5" sets both ends to 5. "-5" fails because
    // the part before its dash is empty. In "3--1" the last seed reads as -1, which the range
    // check refuses.
    const std::size_t dash = text.find('-');
    const std::string_view view = text;
    const bool read = dash == std::string::npos ? ReadInt(view, plan.firstSeed) && ReadInt(view, plan.lastSeed)
                                                : ReadInt(view.substr(0, dash), plan.firstSeed) &&
                                                      ReadInt(view.substr(dash + 1), plan.lastSeed);
    if (!read || plan.firstSeed < 0 || plan.lastSeed < plan.firstSeed) return "--seeds: expected A-B with 0 <= A <= B";
    return {};
}

// "DAYS" or "DAYSxPLAYS", both at least 1.
std::string ReadLife(const std::string& text, LifeShape& life) {
    const std::size_t cross = text.find('x');
    const std::string_view view = text;
    // Set first, because the form without an "x" leaves it untouched: "7" means 7 days of 1 play,
    // "7x3" means 7 days of 3.
    life.playsPerDay = 1;
    const bool read = cross == std::string::npos ? ReadInt(view, life.days)
                                                 : ReadInt(view.substr(0, cross), life.days) &&
                                                       ReadInt(view.substr(cross + 1), life.playsPerDay);
    if (!read || life.days < 1 || life.playsPerDay < 1) return "--life: expected DAYS or DAYSxPLAYS, each at least 1";
    return {};
}

}  // namespace

std::optional<int> ParseLabOptions(int argc, char** argv, LabOptions& o) {
    CLI::App app{
        "Balance lab: the bot plays the game on many seeds with a table payload, and a report shows what "
        "the tables do to difficulty and the economy."};
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Goes up two steps from the program's own path: build/tools/balance-lab leads to
    // build/vaulter.
    o.game = std::filesystem::path(argv[0]).parent_path().parent_path() / "vaulter";
    app.add_option("--game", o.game, "The game to run (default: the vaulter beside tools/)")->check(CLI::ExistingFile);
    app.add_option_function<std::string>(
           "--seeds",
           [&o](const std::string& text) {
               if (auto e = ReadSeeds(text, o.plan); !e.empty()) throw CLI::ValidationError(e);
           },
           "Simulated players, one per seed: A-B (default 1-10)")
        ->type_name("A-B");
    // The --seeds callback runs only inside parse, so setting the default here, after the option
    // is declared, cannot overwrite the user's choice.
    o.plan.lastSeed = 10;
    app.add_option("--levels", o.plan.levels, "Level runs per player (default 10)")->check(CLI::Range(1, 100000));
    app.add_option("--ads", o.plan.ads, "Ad fill the game runs with")
        ->check(CLI::IsMember({"none", "grant", "fail"}))
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--life",
           [&o](const std::string& text) {
               if (auto e = ReadLife(text, o.plan.life); !e.empty()) throw CLI::ValidationError(e);
           },
           "Spread each player's level runs over DAYS successive days, PLAYS sessions a day, on one data directory")
        ->type_name("DAYS[xPLAYS]");
    CLI::Option* tables =
        app.add_option("--tables", o.tables, "Remote-configuration payload (JSON object of table texts) to simulate")
            ->check(CLI::ExistingFile);
    // Paths are not checked for existence here, since the word "shipped" is a valid value that
    // names no file.
    app.add_option("--compare", o.compare,
                   "Simulate two payloads on the same seeds and show them side by side; \"shipped\" names the "
                   "shipped tables")
        ->expected(2)
        ->excludes(tables)
        ->type_name("A.json B.json");
    app.add_option("-j,--jobs", o.jobs, "Games run at once (default: the cores)")->check(CLI::Range(1, 256));
    app.add_option("-o,--out", o.outDir, "Output directory: report.html, one CSV per table, the players' data")
        ->capture_default_str();
    // The leading "!" makes the flag store false, so giving --no-progress turns progress off.
    app.add_flag("!--no-progress", o.progress, "No progress bar on stderr");
    app.add_flag("--keep-recordings", o.keepRecordings,
                 "Keep every session's recording (default: only those holding a flagged run)");
    try {
        // A request for help also leaves parse as an exception. app.exit prints the fitting text
        // and returns the exit code to pass on.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}

}  // namespace lab

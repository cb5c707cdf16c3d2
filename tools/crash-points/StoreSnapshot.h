#pragma once
// What a settings store's files hold, as the next start would find them.
#include <filesystem>
#include <map>
#include <string>

namespace crash_points {

// key -> "type value"; an absent key has no entry.
using StoreState = std::map<std::string, std::string>;

struct StoreSnapshot {
    bool intact = false;    // the file passes SQLite's integrity check
    std::string problem;    // why not, when not
    StoreState state;
};

// Opens <dir>/prefs.sqlite read-write (so a left-over WAL is recovered, as at a start), runs the
// integrity check and reads every row. A missing or empty file holds the empty state.
StoreSnapshot ReadStore(const std::filesystem::path& dir);

// "key: before -> after" lines for the keys whose values differ.
std::string Difference(const StoreState& from, const StoreState& to);

}  // namespace crash_points

/*
 * Opens the settings database a run left behind, lets SQLite check it and loads its rows into an
 * ordered map. Such maps can be compared directly, and Difference spells out where two of them
 * disagree. Rows are read only after the integrity check has passed, so a damaged store yields a
 * problem text and an empty state.
 */
#include "StoreSnapshot.h"

#include <sqlite3.h>

#include <set>
#include <system_error>

namespace crash_points {

namespace {

// Copies the text at once, since SQLite's pointer is valid only until the statement moves on. SQL
// NULL becomes a visible marker.
std::string Text(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "<null>";
}

}  // namespace

StoreSnapshot ReadStore(const std::filesystem::path& dir) {
    StoreSnapshot snapshot;
    const std::filesystem::path file = dir / "prefs.sqlite";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0) {
        snapshot.intact = true;
        return snapshot;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        snapshot.problem = std::string("cannot open: ") + sqlite3_errmsg(db);
        // SQLite usually hands out a handle even when opening fails, so it is closed here too,
        // after its message has been read.
        sqlite3_close_v2(db);
        return snapshot;
    }
    sqlite3_stmt* stmt = nullptr;
    std::string verdict;
    // A sound database gives the single row "ok"; otherwise the rows describe problems and are
    // joined into one text.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) verdict += Text(stmt, 0);
    } else {
        verdict = sqlite3_errmsg(db);
    }
    // Harmless after a failed prepare, which leaves the statement null.
    sqlite3_finalize(stmt);
    snapshot.intact = verdict == "ok";
    if (!snapshot.intact) snapshot.problem = "integrity check: " + verdict;

    if (snapshot.intact &&
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) snapshot.state[Text(stmt, 0)] = Text(stmt, 1) + " " + Text(stmt, 2);
        sqlite3_finalize(stmt);
    }  // no prefs table yet: the empty state
    sqlite3_close_v2(db);
    return snapshot;
}

std::string Difference(const StoreState& from, const StoreState& to) {
    std::set<std::string> keys;
    for (const auto& [key, value] : from) keys.insert(key);
    for (const auto& [key, value] : to) keys.insert(key);
    std::string lines;
    // The set holds each key of either state once, in sorted order. A key only in the second
    // state, with value "x 1", is listed as "(absent) -> x 1".
    for (const std::string& key : keys) {
        const auto a = from.find(key), b = to.find(key);
        const std::string before = a == from.end() ? "(absent)" : a->second;
        const std::string after = b == to.end() ? "(absent)" : b->second;
        if (before != after) lines += "  " + key + ": " + before + " -> " + after + "\n";
    }
    return lines;
}

}  // namespace crash_points

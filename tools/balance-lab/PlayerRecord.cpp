/*
 * Fills a PlayerRecord from what the game left behind: balances from its SQLite store, and runs
 * made by pairing summary lines with analytics slices by position.
 */
#include "PlayerRecord.h"

#include <sqlite3.h>

namespace lab {

std::string ReadStoredBalances(const std::filesystem::path& dataDir, PlayerRecord& player) {
    const std::filesystem::path file = dataDir / "prefs.sqlite";
    sqlite3* db = nullptr;
    // Read-only, so a missing store is reported as an error and not created empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the message, which
        // is copied before the handle is closed.
        const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return file.string() + ": " + error;
    }
    sqlite3_stmt* query = nullptr;
    std::string error;
    if (sqlite3_prepare_v2(db, "select key, value from prefs where key in ('Diamond', 'coin')", -1, &query, nullptr) !=
        SQLITE_OK) {
        error = file.string() + ": " + sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(query) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            (key == "Diamond" ? player.storedDiamonds : player.storedCoins) = sqlite3_column_int(query, 1);
        }
    }
    // Does nothing on the null statement of a failed prepare. It has to come before the close.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return error;
}

void AddSession(int session, std::vector<RunLine> lines, const std::vector<RunAnalytics>& slices,
                PlayerRecord& player) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line without a slice gets an empty RunAnalytics, and slices beyond the last line are
        // dropped. The line is moved out here, so the comparison below reads it from the record.
        RunRecord record{std::move(lines[i]), i < slices.size() ? slices[i] : RunAnalytics{}, session,
                         static_cast<int>(i) + 1, false};
        const RunAnalytics& a = record.analytics;
        record.analyticsAgree = a.ended && a.won == record.line.won && a.diamondCollect == record.line.gems &&
                                a.timePlay == record.line.secondsLeft;
        player.runs.push_back(std::move(record));
    }
}

}  // namespace lab

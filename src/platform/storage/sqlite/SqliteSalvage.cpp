/*
 * Recovers the rows that still read from a damaged prefs database and builds a fresh one from them
 * beside it. The rows pass in memory from the reading half to the writing half, and the caller
 * then moves the damaged file aside and renames the copy into its place. FinishInterruptedSalvage
 * has to run before the store file is opened, since opening creates a missing file and a finished
 * copy would then be taken for a half-written one and deleted.
 */
#include "platform/storage/sqlite/SqliteSalvage.h"

#include "platform/log/Log.h"
#include "platform/storage/sqlite/SqliteSchema.h"

#include <sqlite3.h>

#include <set>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// A row of ours: a text key, a known type and a number (never NULL, text or a blob).
bool ReadRow(sqlite3_stmt* stmt, SalvagedRow& row) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_TEXT) return false;
    row.key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    row.type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // The new table's CHECK refuses other types, and one refused row would fail the whole copy.
    if (row.type != "int" && row.type != "float") return false;
    switch (sqlite3_column_type(stmt, 2)) {
        // The stored value picks the variant's alternative, not the type label: a 'float' row
        // holding the integer 3 stays an int64.
        case SQLITE_INTEGER: row.value = std::int64_t{sqlite3_column_int64(stmt, 2)}; return true;
        case SQLITE_FLOAT: row.value = sqlite3_column_double(stmt, 2); return true;
        default: return false;
    }
}

// Scans the table itself (not its index, which may be the damaged part), adding keys not yet
// seen; true when the scan reached the table's end.
bool Scan(sqlite3* db, const char* sql, std::set<std::string>& seen, std::vector<SalvagedRow>& rows) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    int rc = SQLITE_OK;
    SalvagedRow row;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // ReadRow goes first so that a rejected row does not claim its key. Both passes share
        // `seen`: with rows 1 to 10 and damage at 5 and 6, the first adds 1 to 4 and the second 10
        // down to 7. A repeated key would break the new table's primary key.
        if (ReadRow(stmt, row) && seen.insert(row.key).second) rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    // Any other code is an error that stopped the scan early; rows gathered before it stay in
    // `rows`.
    return rc == SQLITE_DONE;
}

bool Exec(sqlite3* db, const char* sql, std::string& why) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    return false;
}

bool InsertAll(sqlite3* db, const std::vector<SalvagedRow>& rows, std::string& why) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr) !=
        SQLITE_OK) {
        why = sqlite3_errmsg(db);
        sqlite3_finalize(insert);
        return false;
    }
    bool ok = true;
    for (const SalvagedRow& row : rows) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because `rows`
        // outlives the statement.
        sqlite3_bind_text(insert, 1, row.key.c_str(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, row.type.c_str(), static_cast<int>(row.type.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int64_t>(&row.value)) {
            sqlite3_bind_int64(insert, 3, *i);
        } else {
            sqlite3_bind_double(insert, 3, std::get<double>(row.value));
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
        // A stepped statement must be reset before it can be bound again; after a failed step the
        // reset leaves the error message readable.
        sqlite3_reset(insert);
        if (!ok) {
            why = sqlite3_errmsg(db);
            break;
        }
    }
    sqlite3_finalize(insert);
    return ok;
}

// A leftover journal could be rolled back into a new database of the same name, so both go
// together. A missing file is no error.
void RemoveWithJournal(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(file.string() + "-journal", ec);
}

}  // namespace

SalvagedRows ReadSalvageableRows(const fs::path& file) {
    SalvagedRows salvaged;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle that needs closing.
        sqlite3_close_v2(db);
        salvaged.unreadable = true;
        return salvaged;
    }
    // Reads a schema whose index points past a file cut short (harmless on a read-only connection).
    sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    std::set<std::string> seen;
    // Forwards up to the damage, then backwards from the end up to it: the rows on either side.
    if (!Scan(db, "SELECT key, type, value FROM prefs NOT INDEXED", seen, salvaged.rows)) {
        // Stays set even if the backward pass gets through, as its result is not needed.
        salvaged.unreadable = true;
        Scan(db, "SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid DESC", seen, salvaged.rows);
    }
    sqlite3_close_v2(db);
    return salvaged;
}

// Staying in the same directory lets a plain rename put the copy in place.
fs::path SalvageFileOf(const fs::path& file) { return file.string() + ".salvage"; }

bool WriteSalvagedStore(const fs::path& to, const std::vector<SalvagedRow>& rows, std::string& why) {
    RemoveWithJournal(to);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(to.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (!ok) why = db ? sqlite3_errmsg(db) : "out of memory";
    // The first failure skips the rest and leaves its message in `why`. One transaction covers all
    // the inserts, so a partial set of rows is never committed.
    ok = ok && Exec(db, sqlite_store::kCreateTable, why) && Exec(db, "BEGIN", why) && InsertAll(db, rows, why) &&
         Exec(db, "COMMIT", why);
    sqlite3_close_v2(db);
    if (!ok) RemoveWithJournal(to);
    return ok;
}

void FinishInterruptedSalvage(const fs::path& file) {
    const fs::path copy = SalvageFileOf(file);
    std::error_code ec;
    if (!fs::exists(copy, ec)) return;
    if (fs::exists(file, ec)) {
        RemoveWithJournal(copy);
        return;
    }
    // The damaged file is moved aside only after the copy was committed and closed, so a copy
    // standing alone is complete.
    fs::rename(copy, file, ec);
    Log::Info("SettingsStore: put the salvaged copy {} in place of {}{}", copy.string(), file.string(),
              ec ? " failed: " + ec.message() : std::string());
}

}  // namespace engine

#pragma once
// Private to the SQLite store: the save format's one table.
namespace engine::sqlite_store {

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float')), "
    "value NOT NULL)";

}  // namespace engine::sqlite_store

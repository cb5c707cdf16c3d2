#pragma once
// Private to the SQLite store: saving the rows of a damaged store file. A flipped byte in an index
// page, or a file cut short, fails the integrity check although the table's rows may all still
// read; they are copied into a fresh file rather than the player's progress thrown away.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct SalvagedRow {
    std::string key;
    std::string type;  // "int" or "float", as it was saved
    std::variant<std::int64_t, double> value;
};

struct SalvagedRows {
    std::vector<SalvagedRow> rows;
    bool unreadable = false;  // the table's scan met damage: rows on the damaged pages are lost
};

// Every row of the prefs table that still reads and is a value of ours (one per key).
SalvagedRows ReadSalvageableRows(const std::filesystem::path& file);

// Where the copy is built before it takes the damaged file's place.
std::filesystem::path SalvageFileOf(const std::filesystem::path& file);

// Writes the rows into a new store file at `to` (replacing one left there); false with `why` set.
bool WriteSalvagedStore(const std::filesystem::path& to, const std::vector<SalvagedRow>& rows, std::string& why);

// A stop between moving the damaged file aside and putting its copy in place leaves the copy
// alone: it is put in place. A copy left while the damaged file is still there is half written:
// it is removed, and the salvage runs again.
void FinishInterruptedSalvage(const std::filesystem::path& file);

}  // namespace engine

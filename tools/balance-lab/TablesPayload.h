#pragma once
// A remote-configuration payload to simulate: read, and judged by the game's own table rules
// against the game's default texts and maps, so a payload the game would refuse is refused here
// with the game's reason before a single player is simulated.
#include <filesystem>
#include <optional>
#include <string>

#include "data/GameTables.h"
#include "platform/remote/RemoteConfigTypes.h"

namespace lab {

struct TablesPayload {
    std::string name;             // "shipped" or the file's stem, for headings
    engine::RemoteValues values;  // empty for the shipped tables
    GameTables tables;            // what the game will play with
};

struct PayloadResult {
    std::optional<TablesPayload> payload;
    std::string error;
};

// The name that stands for the shipped tables where a payload file may be given.
inline constexpr const char* kShipped = "shipped";

// No file (or kShipped): the shipped tables.
PayloadResult LoadPayload(const std::optional<std::filesystem::path>& file);

// Hands the payload to a game started on `dataDir`, as its last activated remote values.
void InstallPayload(const TablesPayload& payload, const std::filesystem::path& dataDir);

}  // namespace lab

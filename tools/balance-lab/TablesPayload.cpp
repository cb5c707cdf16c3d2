/*
 * Prepares the tables a simulation plays with and passes them to the games. Loading reads the
 * optional file into remote values and puts them, with the default texts and map limits, through
 * the game's table parser; a failure on the way returns a message and no payload. Installing saves
 * those same values in a data directory.
 */
#include "TablesPayload.h"

#include <fstream>
#include <sstream>

#include "data/RemoteDataFetcher.h"
#include "platform/remote/RemoteConfigFile.h"
#include "platform/remote/RemoteValuesJson.h"
#include "scenes/maps/MapTableLimits.h"

namespace lab {

PayloadResult LoadPayload(const std::optional<std::filesystem::path>& file) {
    TablesPayload payload{"shipped", {}, {}};
    // A file really called "shipped" must be given with a directory, as in "./shipped".
    if (file && *file != kShipped) {
        std::ifstream in(*file, std::ios::binary);
        if (!in) return {std::nullopt, file->string() + ": cannot be read"};
        std::ostringstream text;
        text << in.rdbuf();
        auto values = engine::ParseRemoteValues(text.str());
        if (!values) return {std::nullopt, file->string() + ": " + values.error};
        payload.name = file->stem().string();
        payload.values = *values;
    }
    const std::filesystem::path assets = VAULTER_ASSET_DIR;
    GameTablesResult tables =
        ParseRemoteTables(payload.values, LoadDefaultTableTexts(assets), MapTableLimits(assets / "maps"));
    // Without values there may be no file to name, so the message speaks of the shipped tables.
    if (!tables)
        return {std::nullopt,
                (payload.values.empty() ? std::string("shipped tables") : file->string()) + ": " + tables.error};
    payload.tables = std::move(*tables.tables);
    return {std::move(payload), {}};
}

void InstallPayload(const TablesPayload& payload, const std::filesystem::path& dataDir) {
    if (!payload.values.empty()) engine::RemoteConfigFile(dataDir).Save(payload.values);
}

}  // namespace lab

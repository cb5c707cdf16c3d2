// The map file loader with its layout checks: any text is a map or a reason it is none, and a
// map, however odd, is checked (built in a world of its own) without a crash.
#include "FuzzInput.h"
#include "scenes/maps/MapChecker.h"
#include "scenes/maps/MapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietLog quiet;
    static const std::vector<DataLevel> levels = [] {
        auto parsed = engine::Json::Parse<ListDataLevel>(fuzz::ShippedTables().levels);
        return parsed ? parsed->ListDataLevels : std::vector<DataLevel>{};
    }();
    const MapFileResult map = ParseMapFile(fuzz::Text(data, size));
    if (!map) return 0;
    (void)CheckMap(*map, 1, levels);
    return 0;
}

#pragma once
// Shared by the fuzz targets: the input as text, the shipped tables and maps they check against,
// and a log kept off the terminal (each input's lines are dropped).
#include "data/GameTables.h"
#include "data/RemoteDataFetcher.h"
#include "platform/log/Log.h"
#include "scenes/maps/MapTableLimits.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const DefaultTableTexts& ShippedTables() {
    static const DefaultTableTexts texts = LoadDefaultTableTexts(VAULTER_ASSET_DIR);
    return texts;
}

inline const GameTableLimits& ShippedMapLimits() {
    static const GameTableLimits limits = MapTableLimits(std::filesystem::path(VAULTER_ASSET_DIR) / "maps");
    return limits;
}

// Swallows the log lines of one input.
class QuietLog {
public:
    ~QuietLog() { capture().Clear(); }

private:
    static engine::Log::Capture& capture() {
        static engine::Log::Capture lines;
        return lines;
    }
    engine::Log::Capture& lines_ = capture();
};

}  // namespace fuzz

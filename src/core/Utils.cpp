#include "core/Utils.h"

#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerMonth = 30 * kSecondsPerDay;  // every month counts as 30 days

}  // namespace

int Utils::timeNow() {
    const engine::LocalDateTime now = engine::Device::Now();
    return now.month * kSecondsPerMonth + now.day * kSecondsPerDay + now.hour * 3600 + now.minute * 60 +
           now.second;
}

int Utils::LevelDataMap() {
    const int level = PlayerPrefsController::Level();
    if (level < 0) {
        engine::Log::Info("LevelDataMap: saved Level {} is negative, playing level 0", level);
        return 0;
    }
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (!tables) {
        engine::Log::Write("LevelDataMap: no level table is loaded, playing level 0");
        return 0;
    }
    const int count = static_cast<int>(tables->levelData.size());
    if (level > count - 1) return engine::Random::Range(kFirstReplayLevel, count);
    return level;
}

std::string_view Utils::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

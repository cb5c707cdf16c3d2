#include "app/PlatformServices.h"

#include "app/DataDirectory.h"
#include "data/SavedValueRanges.h"
#include "platform/analytics/JsonlAnalyticsSink.h"
#include "platform/device/Device.h"

#include <cstdio>
#include <random>

namespace {

std::optional<engine::LocalDateTime> ParseClock(const std::string& text) {
    engine::LocalDateTime t;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                    &tail) != 6)
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

}  // namespace

std::unique_ptr<PlatformServices> PlatformServices::Open(const AppOptions& options, std::string* error, bool* inUse) {
    std::unique_ptr<PlatformServices> services(new PlatformServices());
    services->dataDir_ = ResolveDataDirectory(options.dataDir);
    const auto locked = engine::DataDirectoryLock::Take(services->dataDir_, services->lock_, *error);
    *inUse = locked == engine::DataDirectoryLock::Result::InUse;
    if (locked != engine::DataDirectoryLock::Result::Owned) return nullptr;

    RunOptions run;
    if (!options.clock.empty()) {
        run.clock = ParseClock(options.clock);
        if (!run.clock) {
            *error = "--clock wants YYYY-MM-DDTHH:MM:SS, got \"" + options.clock + "\"";
            return nullptr;
        }
        run.clockRunning = true;
    }
    run.seed = options.seedGiven ? options.seed : std::random_device{}();
    run.store = engine::OpenSqliteSettingsStore(services->dataDir_, error);
    if (!run.store) return nullptr;
    run.remoteConfigUrl = options.remoteConfigUrl;
    run.remoteConfigDir = services->dataDir_;
    run.adFill = engine::ParseAdFill(options.ads).value_or(engine::AdFill::Grant);
    run.adAppKeys.android = options.adAppKey;
    services->run_ = std::make_unique<RunServices>(std::move(run));
    ClampSavedValues(services->run_->store());

    if (auto analytics = engine::JsonlAnalyticsSink::Open(services->dataDir_)) {
        services->run_->AddAnalyticsSink(std::move(analytics));
    }

    // Headless runs never touch a sound device; sounds still keep their timing.
    services->audio_ = std::make_unique<engine::AudioEngine>(options.headless ? engine::AudioEngine::Output::Silent
                                                                              : engine::AudioEngine::Output::Speakers);
    return services;
}

/*
 * Sets up what a run needs around the game: the data directory and its lock, the settings store,
 * the RunServices that take it over, analytics and sound. The lock comes before the store is
 * opened, so a second copy stops without touching the saved values. A failed lock or store gives
 * null, while a run goes on without its analytics file.
 */
#include "app/PlatformServices.h"

#include "app/DataDirectory.h"
#include "data/SavedValueRanges.h"
#include "platform/analytics/JsonlAnalyticsSink.h"
#include "platform/device/Device.h"

#include <random>

std::unique_ptr<PlatformServices> PlatformServices::Open(const AppOptions& options, std::string* error, bool* inUse) {
    std::unique_ptr<PlatformServices> services(new PlatformServices());
    services->dataDir_ = ResolveDataDirectory(options.dataDir);
    const auto locked = engine::DataDirectoryLock::Take(services->dataDir_, services->lock_, *error);
    *inUse = locked == engine::DataDirectoryLock::Result::InUse;
    if (locked != engine::DataDirectoryLock::Result::Owned) return nullptr;

    RunOptions run;
    run.clock = options.clock;
    run.clockRunning = options.clock.has_value();
    run.seed = options.seed ? *options.seed : std::random_device{}();
    // Kept separately because run is moved away below, and a random seed could not be drawn again.
    services->seed_ = run.seed;
    run.store = engine::OpenSqliteSettingsStore(services->dataDir_, error);
    if (!run.store) return nullptr;
    run.remoteConfigUrl = options.remoteConfigUrl;
    run.remoteConfigDir = services->dataDir_;
    run.adFill = engine::ParseAdFill(options.ads).value_or(engine::AdFill::Grant);
    run.adAppKeys.android = options.adAppKey;
    services->run_ = std::make_unique<RunServices>(std::move(run));
    // Done before the services are handed out, so callers start from the clamped values.
    ClampSavedValues(services->run_->store());

    if (auto analytics = engine::JsonlAnalyticsSink::Open(services->dataDir_)) {
        services->run_->AddAnalyticsSink(std::move(analytics));
    }

    // Nobody hears a headless run: it has no audio engine, so its sources stay silent and the game's
    // sounds are never synthesised.
    if (!options.headless) {
        services->audio_ = std::make_unique<engine::AudioEngine>(engine::AudioEngine::Output::Speakers);
    }
    return services;
}

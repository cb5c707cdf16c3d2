#include "app/PlatformServices.h"

#include "app/DataDirectory.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonlAnalyticsSink.h"
#include "platform/device/Device.h"
#include "platform/remote/RemoteConfig.h"
#include "scenes/art/GameSounds.h"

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

std::unique_ptr<PlatformServices> PlatformServices::Open(const AppOptions& options, std::string* error) {
    std::unique_ptr<PlatformServices> services(new PlatformServices());
    services->dataDir_ = ResolveDataDirectory(options.dataDir);

    if (!options.clock.empty()) {
        auto at = ParseClock(options.clock);
        if (!at) {
            *error = "--clock wants YYYY-MM-DDTHH:MM:SS, got \"" + options.clock + "\"";
            return nullptr;
        }
        engine::Device::SetClock(*at, true);
    }
    engine::Random::Seed(options.seedGiven ? options.seed : std::random_device{}());

    services->store_ = engine::OpenSqliteSettingsStore(services->dataDir_, error);
    if (!services->store_) return nullptr;
    engine::PlayerPrefs::Use(services->store_.get());

    services->analytics_ = engine::JsonlAnalyticsSink::Open(services->dataDir_);
    if (services->analytics_) engine::Analytics::Instance().AddSink(services->analytics_);

    engine::RemoteConfig::Instance().Configure(options.remoteConfigUrl, services->dataDir_);

    engine::AdSdkConfig ads;
    ads.fill = engine::ParseAdFill(options.ads).value_or(engine::AdFill::Grant);
    services->ads_ = std::make_unique<engine::AdSdk>(ads);
    engine::AdSdk::Install(services->ads_.get());

    // Headless runs never touch a sound device; sounds still keep their timing.
    services->audio_ = std::make_unique<engine::AudioEngine>(options.headless ? engine::AudioEngine::Output::Silent
                                                                              : engine::AudioEngine::Output::Speakers);
    engine::PrepareGameClips();
    return services;
}

PlatformServices::~PlatformServices() {
    engine::RemoteConfig::Instance().Reset();
    if (analytics_) engine::Analytics::Instance().RemoveSink(*analytics_);
    engine::PlayerPrefs::Use(nullptr);
}

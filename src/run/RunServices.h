#pragma once
// The process-wide state one run of the game uses, owned in one place: the settings store behind
// PlayerPrefs, the ad agent behind AdSdk::Instance() and the app keys, RemoteConfig::Instance(), the analytics
// sinks, the random seed, the local clock, the screen size, and the frame clock, input, pools
// and gem count the game keeps in statics.
//
// The app, the tools, the benches and every test that touches any of those create exactly one
// RunServices. It starts them from their start-up values and applies its options; when it ends,
// every one of them is back at its start-up value, so nothing one run did is seen by the next.
// Nobody else installs or clears these globals.
#include "platform/ads/AdFill.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "services/AdAppKeys.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class AdSdk;
class AnalyticsSink;
}  // namespace engine

struct RunOptions {
    // The defaults but for the seed.
    static RunOptions Seeded(std::uint64_t seed);

    // The store behind PlayerPrefs; null: a fresh in-memory store.
    std::unique_ptr<engine::SettingsStore> store;
    // Same seed, same inputs: the same run. The default is the generator's unseeded start.
    std::uint64_t seed = std::mt19937_64::default_seed;
    // The drawing surface, in pixels.
    int screenWidth = 540;
    int screenHeight = 960;
    // A set local clock (running on with the wall clock when `clockRunning`); none: the wall clock.
    std::optional<engine::LocalDateTime> clock;
    bool clockRunning = false;
    // How the ad network answers, and the app keys the game starts it with.
    engine::AdFill adFill = engine::AdFill::Grant;
    AdAppKeys adAppKeys;
    // Remote config: configured with this server and data folder when `remoteConfigDir` is set;
    // otherwise it stays offline with nothing saved.
    std::string remoteConfigUrl;
    std::optional<std::filesystem::path> remoteConfigDir;
};

class RunServices {
public:
    explicit RunServices(RunOptions options = {});
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    engine::SettingsStore& store() { return *store_; }
    engine::AdSdk& ads() { return *ads_; }
    // A fresh ad agent answering with `fill`, from now on (the current one is dropped).
    void SetAdFill(engine::AdFill fill);
    // Receives every analytics event until the run ends.
    void AddAnalyticsSink(std::shared_ptr<engine::AnalyticsSink> sink);

private:
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::AdSdk> ads_;
    std::vector<std::shared_ptr<engine::AnalyticsSink>> sinks_;
};

/*
 * Sets up the process-wide services for one run and puts them back when the run ends. The
 * constructor clears the shared state, then applies the options; the destructor detaches what the
 * run installed and clears again, so the next run starts from the same values. Settings store, ad
 * agent and analytics sinks are held here while the services use them, so they must be detached
 * before the members are destroyed. Only one RunServices may live at a time, tracked by the active
 * pointer.
 */
#include "run/RunServices.h"

#include "core/Utils.h"
#include "data/FirstLoginDataManager.h"
#include "data/PlayerprefSave.h"
#include "map/SCR_Pool.h"
#include "platform/ads/AdSdk.h"
#include "platform/analytics/Analytics.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/time/Time.h"
#include "platform/window/Screen.h"
#include "rewards/FortuneWheelController.h"

#include <cstdlib>

namespace {

// The frame clock and screen as the program starts. Their initialisers are constants, so they
// hold before any dynamic initialisation, and this copy of them is taken then.
struct FrameStatics {
    float deltaTime, unscaledDeltaTime, fixedDeltaTime, timeScale, time, unscaledTime, maximumDeltaTime;
    int frameCount;
    int screenWidth, screenHeight;

    static FrameStatics Read() {
        using engine::Time;
        // The values are matched to the fields by position, so this list must keep the order of
        // the declarations above.
        return {Time::deltaTime, Time::unscaledDeltaTime, Time::fixedDeltaTime, Time::timeScale, Time::time,
                Time::unscaledTime, Time::maximumDeltaTime, Time::frameCount, engine::Screen::width,
                engine::Screen::height};
    }
    void Write() const {
        using engine::Time;
        Time::deltaTime = deltaTime;
        Time::unscaledDeltaTime = unscaledDeltaTime;
        Time::fixedDeltaTime = fixedDeltaTime;
        Time::timeScale = timeScale;
        Time::time = time;
        Time::unscaledTime = unscaledTime;
        Time::maximumDeltaTime = maximumDeltaTime;
        Time::frameCount = frameCount;
        engine::Screen::width = screenWidth;
        engine::Screen::height = screenHeight;
    }
};

const FrameStatics kStartUp = FrameStatics::Read();

RunServices* active = nullptr;

// Everything a run may have changed, back to how the program started.
void ClearRunState() {
    kStartUp.Write();
    engine::Input::Reset();
    SCR_Pool::Flush();
    Utils::DiamondGameplay = 0;
    engine::RemoteConfig::Instance().Reset();
    // Draws made between runs start from the same fixed seed; a run puts its own seed over it.
    engine::Random::Seed(std::mt19937_64::default_seed);
    engine::Device::ClearClock();
    engine::Device::OverrideMemoryMB(std::nullopt, std::nullopt);
    engine::Application::ResetQuit();
    AdAppKeys::Use({});
    // The reward screens' state of one app run: a second run in the process is a new app run.
    FirstLoginDataManager::Instance().firstLogin = false;
    FirstLoginDataManager::Instance().tutorialAfterDailyReward = false;
    // An empty table makes the next run build its prizes anew.
    FortuneWheelController::ArrPrizes.reset();
    PlayerprefSave::keyOpenRewards = 0;
    // 0 lies outside the box delays of 1 to 5 s, so it rules out no first draw.
    PlayerprefSave::rdAnimBox = 0.0f;
    PlayerprefSave::idTemp = 0;
}

}  // namespace

RunOptions RunOptions::Seeded(std::uint64_t seed) {
    RunOptions options;
    options.seed = seed;
    return options;
}

RunServices::RunServices(RunOptions options)
    : store_(options.store ? std::move(options.store) : engine::MakeMemorySettingsStore()) {
    // Two owners would each clear what the other still uses.
    if (active) {
        engine::Log::Info("RunServices: a second run opened while one is live");
        std::abort();
    }
    active = this;
    // Has to come before the options are applied: it would put back the start-up screen size, the
    // default seed and empty ad keys over them.
    ClearRunState();

    engine::Screen::width = options.screenWidth;
    engine::Screen::height = options.screenHeight;
    engine::Random::Seed(options.seed);
    // Without a clock in the options the device clock stays cleared, as ClearRunState left it.
    if (options.clock) engine::Device::SetClock(*options.clock, options.clockRunning);
    engine::PlayerPrefs::Use(store_.get());
    if (options.remoteConfigDir) {
        engine::RemoteConfig::Instance().Configure(options.remoteConfigUrl, *options.remoteConfigDir);
    }
    SetAdFill(options.adFill);
    AdAppKeys::Use(std::move(options.adAppKeys));
}

RunServices::~RunServices() {
    // The services hold on to this run's objects, so sinks, ad agent and store are all detached
    // before the members go.
    for (const auto& sink : sinks_) engine::Analytics::Instance().RemoveSink(*sink);
    engine::AdSdk::Install(nullptr);
    engine::PlayerPrefs::Use(nullptr);
    // The run's store is detached by now, so a reset added to ClearRunState must not count on
    // saved settings.
    ClearRunState();
    active = nullptr;
}

void RunServices::SetAdFill(engine::AdFill fill) {
    engine::AdSdkConfig config;
    config.fill = fill;
    auto agent = std::make_unique<engine::AdSdk>(config);
    // The new agent is installed before the assignment below frees the old one, so a change of
    // fill in mid-run never leaves the SDK pointing at a destroyed agent.
    engine::AdSdk::Install(agent.get());
    ads_ = std::move(agent);
}

void RunServices::AddAnalyticsSink(std::shared_ptr<engine::AnalyticsSink> sink) {
    // Passed as a copy, because the pointer is moved into sinks_ next, where the destructor finds
    // it for removal.
    engine::Analytics::Instance().AddSink(sink);
    sinks_.push_back(std::move(sink));
}

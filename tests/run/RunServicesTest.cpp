// A run owns the process-wide state: it applies its options, and whatever the run did to that
// state is gone when it ends.
#include "run/RunServices.h"

#include "core/Utils.h"
#include "map/SCR_Pool.h"
#include "platform/ads/AdSdk.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/input/Input.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/window/Screen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Eight draws from a wide range stand in for the generator's state: two equal lists mean the same
// starting point.
std::vector<int> Draws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 1000000));
    return draws;
}

}  // namespace

TEST(RunServices, AppliesItsOptions) {
    RunOptions options = RunOptions::Seeded(9);
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.clock = LocalDateTime{2025, 6, 1, 12, 0, 0};
    // Declared outside the block, so the numbers outlive the run that drew them.
    std::vector<int> first;
    {
        // The block ends this run before the next one is built, so two runs never hold the shared
        // state at once.
        RunServices services(std::move(options));
        EXPECT_EQ(Screen::width, 1080);
        EXPECT_EQ(Screen::height, 1920);
        EXPECT_EQ(Device::Now(), (LocalDateTime{2025, 6, 1, 12, 0, 0}));
        EXPECT_EQ(&PlayerPrefs::Store(), &services.store());
        EXPECT_EQ(&AdSdk::Instance(), &services.ads());
        first = Draws();
    }
    RunServices again(RunOptions::Seeded(9));
    EXPECT_EQ(Draws(), first) << "the same seed, the same numbers";
}

TEST(RunServices, LeavesNothingBehindWhenItEnds) {
    auto sink = std::make_shared<MemoryAnalyticsSink>();
    // Kept only to compare addresses; the run owns the object, so it must not be dereferenced
    // after the block.
    const AdSdk* agent = nullptr;
    {
        RunServices services;
        agent = &services.ads();
        services.AddAnalyticsSink(sink);
        PlayerPrefs::SetInt("Level", 4);
        RemoteConfig::Instance().SetDefaults({{"speed", "2"}});
        Device::SetClock({2030, 1, 1, 0, 0, 0});
        Application::Quit();
        Utils::DiamondGameplay = 5;
        // Declared after services and therefore destroyed before it, while the run's state is
        // still in place.
        World world;
        Time::timeScale = 0.25f;
        Screen::width = 100;
        Input::PointerDown({10, 10});
        Input::BeginFrame();
        // Proves that the press really registered; without it the matching check after the run
        // could pass for nothing.
        ASSERT_TRUE(Input::GetPointer());
        SCR_Pool::GetFreeObject(GameObject::CreateTemplate("Gem"));
        ASSERT_FALSE(SCR_Pool::entries.empty());
    }
    // Drawn between two runs, to be compared with the first draws of the run below.
    const std::vector<int> afterRun = Draws();
    // The test still holds the sink, so it could record this event if it were still attached.
    Analytics::Instance().LogEvent("after_the_run");

    EXPECT_TRUE(sink->Events().empty()) << "the run's sink is detached";
    EXPECT_NE(&AdSdk::Instance(), agent);
    EXPECT_EQ(RemoteConfig::Instance().GetString("speed"), "");
    EXPECT_FALSE(Device::ClockIsSet());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Utils::DiamondGameplay, 0);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Screen::width, 540);
    // A new frame is begun first, as in the run, so a press left over would show up.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(SCR_Pool::entries.empty());

    RunServices next;
    EXPECT_FALSE(PlayerPrefs::HasKey("Level")) << "each run has its own store";
    EXPECT_EQ(Draws(), afterRun) << "the generator is back at its unseeded start";
}

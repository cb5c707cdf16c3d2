/*
 * Runs the loading hand-over, the low-memory check and the DataGame instance inside a real
 * engine::World. Time moves only through world.Frame, so each test sets up objects, steps frames
 * by hand and then looks at the result. The memory override and the event listeners are reached
 * through static calls and not through the test's world, which is why they are reset explicitly.
 */
#include "core/CheckDevice.h"
#include "core/EventDispatcher.h"
#include "core/LoadingController.h"
#include "core/ObjectDontDestroy.h"
#include "data/DataGame.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/render/Light.h"

#include "EventProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 0.02f;

std::vector<std::string> RootNames(const engine::World& world) {
    std::vector<std::string> names;
    for (auto* object : world.RootObjects()) names.push_back(object->name());
    return names;
}

class CoreServicesScenes : public ::testing::Test {
protected:
    // Builds the loading scene with the given delay and returns the seconds from the loader's
    // first frame (its Start) to the frame in which the game scene replaced it.
    double SecondsUntilGameScene(std::optional<float> timeDelayLoad) {
        // With an empty optional the loader keeps its own default delay, and that default is what
        // the three-second test measures.
        world.scenes().Register(0, [timeDelayLoad] {
            auto* loader = engine::GameObject::Create("loader")->AddComponent<LoadingController>();
            if (timeDelayLoad) loader->timeDelayLoad = *timeDelayLoad;
            engine::GameObject::Create("tables")->AddComponent<ObjectDontDestroy>();
        });
        world.scenes().Register(1, [] { engine::GameObject::Create("game"); });
        world.scenes().LoadScene(0);
        world.Frame(kFrame);  // builds the loading scene at its end
        world.Frame(kFrame);
        // The clock is read after the loader's first frame; read before it, the result would be
        // 0.02 s longer and miss the 1e-3 tolerance. The loop below stops after 10 game seconds,
        // so a hand-over that never comes fails the expectation and does not hang the run.
        const double start = world.timeSeconds();
        while (world.scenes().activeSceneIndex() == 0 && world.timeSeconds() < start + 10.0) world.Frame(kFrame);
        return world.timeSeconds() - start;
    }

    engine::World world;
};

class CoreServicesCheckDevice : public ::testing::Test {
protected:
    // Two empty values take the override away again; otherwise the memory sizes of the last case
    // would still apply to later tests in the same process.
    void TearDown() override { engine::Device::OverrideMemoryMB(std::nullopt, std::nullopt); }

    engine::World world;
};

}  // namespace

TEST_F(CoreServicesScenes, LoadingSceneHandsOverToTheGameSceneAfterThreeSeconds) {
    EXPECT_NEAR(SecondsUntilGameScene(std::nullopt), 3.0, 1e-3);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
    // ObjectDontDestroy kept its object; the loader went with the loading scene.
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"tables", "game"}));
}

TEST_F(CoreServicesScenes, TheSceneDataDelayIsHonoured) {
    EXPECT_NEAR(SecondsUntilGameScene(0.5f), 0.5, 1e-3);
}

TEST_F(CoreServicesCheckDevice, LowEndMeansBothMemoriesAtMostFourThousand) {
    struct Case {
        int systemMB;
        int graphicsMB;
        bool lower;
    };
    // The limit is inclusive and both sizes must meet it: 4000 / 4000 is low-end, while 4001 on
    // either side is not. A 0 means unknown and rules low-end out even when the other size is
    // small.
    const Case cases[] = {
        {4000, 4000, true}, {4001, 4000, false}, {4000, 4001, false}, {512, 256, true}, {8000, 8000, false},
        // A browser that does not tell its memory is no low-end device.
        {0, 0, false}, {0, 2000, false}, {2000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.systemMB) + " / " + std::to_string(c.graphicsMB));
        engine::Device::OverrideMemoryMB(c.systemMB, c.graphicsMB);
        std::vector<std::string> heard;
        auto* listener = engine::GameObject::Create("listener")->AddComponent<EventProbe>(&heard, "off");
        EventDispatcher::Instance()->RegisterListener(EventID::OffShadow, listener->HearCallback());

        auto* light = engine::GameObject::Create("sun")->AddComponent<engine::Light>();
        // Soft is neither of the two expected outcomes, None and Hard, so either one proves that
        // the check has set the light.
        light->shadows = engine::LightShadows::Soft;
        engine::GameObject* holder = engine::GameObject::Create("check");
        holder->SetActive(false);  // scene data is set before creation
        auto* check = holder->AddComponent<CheckDevice>();
        check->light = light;
        holder->SetActive(true);

        // The sizes and the verdict must be there right after activation, before any frame; the
        // light and the event are looked at one frame later.
        EXPECT_EQ(check->devicesystemMem, c.systemMB);
        EXPECT_EQ(check->graphicsMem, c.graphicsMB);
        EXPECT_EQ(check->isDeviceLower(), c.lower);
        world.Frame(kFrame);
        EXPECT_EQ(light->shadows, c.lower ? engine::LightShadows::None : engine::LightShadows::Hard);
        // EventProbe would write "off:" and a value if the event had a parameter, so a single bare
        // "off" shows that it was sent once and without one.
        EXPECT_EQ(heard, c.lower ? std::vector<std::string>{"off"} : std::vector<std::string>{});

        // The world outlives each case but heard does not. A probe left registered would write
        // through its pointer into a list that is gone as soon as a later case sends OffShadow.
        EventDispatcher::Instance()->ClearAllListener();
    }
}

TEST_F(CoreServicesCheckDevice, AMissingLightIsLoggedAndTheEventStillGoesOut) {
    // 2000 / 2000 counts as low-end, so the check has shadows to turn off but was given no light.
    engine::Device::OverrideMemoryMB(2000, 2000);
    std::vector<std::string> heard;
    auto* listener = engine::GameObject::Create("listener")->AddComponent<EventProbe>(&heard, "off");
    EventDispatcher::Instance()->RegisterListener(EventID::OffShadow, listener->HearCallback());
    engine::Log::Capture log;

    engine::GameObject::Create("check")->AddComponent<CheckDevice>();
    world.Frame(kFrame);
    EXPECT_TRUE(log.Contains("no main light"));
    EXPECT_EQ(heard, std::vector<std::string>{"off"});
}

TEST(CoreServicesDataGame, InstanceIsTheLatestCreatedUntilItIsDestroyed) {
    engine::World world;
    auto catalogue = std::make_shared<DataCharacter>();
    Character runner;
    runner.Name_Character = "Runner";
    catalogue->characters.push_back(runner);
    auto* data = engine::GameObject::Create("data")->AddComponent<DataGame>();
    data->dataCharacter = catalogue;
    EXPECT_EQ(DataGame::Instance.get(), data);
    EXPECT_EQ(DataGame::Instance->dataCharacter->characters.at(0).Name_Character, "Runner");

    // Instance is read one frame after Destroy, so the test does not demand that it empties at
    // once.
    engine::Destroy(data->gameObject());
    world.Frame(kFrame);
    EXPECT_FALSE(DataGame::Instance);
}

// On the menu a tap anywhere starts the level, as the play button will.
#include "flow/GameManager.h"
#include "platform/input/Input.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/storage/SettingsStore.h"
#include "platform/window/Screen.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TapToPlay, ATapOnTheMenuStartsTheLevelAndThePromptGoes) {
    auto store = MakeMemorySettingsStore();
    PlayerPrefs::Use(store.get());
    RemoteConfig::Instance().Reset();
    Input::Reset();
    Screen::width = 540;
    Screen::height = 960;
    {
        World world;
        StartGame(world);
        for (int frame = 0; frame < 300; ++frame) world.Frame(1 / 60.0f);
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->gameState, GameState::GameReady);
        GameObject* prompt = world.Find("TapToPlay");
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->activeSelf());

        Input::PointerDown({270, 700});
        world.Frame(1 / 60.0f);
        Input::PointerUp({270, 700});
        for (int frame = 0; frame < 300 && manager->gameState == GameState::GameReady; ++frame) {
            world.Frame(1 / 60.0f);
        }
        EXPECT_EQ(manager->gameState, GameState::GameStart);
        EXPECT_FALSE(prompt->activeSelf());
    }
    PlayerPrefs::Use(nullptr);
}

// On the menu a tap anywhere starts the level, as the play button will.
#include "flow/GameManager.h"
#include "platform/input/Input.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TapToPlay, ATapOnTheMenuStartsTheLevelAndThePromptGoes) {
    // Declared outside the inner block so that it outlives the world, which is destroyed at that
    // block's end.
    RunServices services;
    {
        World world;
        StartGame(world);
        // 300 frames of 1/60 s give the game five seconds to reach the menu.
        for (int frame = 0; frame < 300; ++frame) world.Frame(1 / 60.0f);
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->gameState, GameState::GameReady);
        GameObject* prompt = world.Find("TapToPlay");
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->activeSelf());

        Input::PointerDown({270, 700});
        // A frame runs between press and release, so the world sees the pointer held down.
        world.Frame(1 / 60.0f);
        Input::PointerUp({270, 700});
        // Stops at the first state other than GameReady, or after five seconds.
        for (int frame = 0; frame < 300 && manager->gameState == GameState::GameReady; ++frame) {
            world.Frame(1 / 60.0f);
        }
        EXPECT_EQ(manager->gameState, GameState::GameStart);
        EXPECT_FALSE(prompt->activeSelf());
    }
}

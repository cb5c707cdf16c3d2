/*
 * Checks when a scene change takes effect and what lives through it. SetUp registers two builder
 * functions by index, loads scene 0 and runs one frame, so each test begins with "keeper" and
 * "loader" in place. A load request is only noted when made: the running frame finishes with the
 * old objects, then these are destroyed and the builder of the new scene runs. The tests read the
 * result from the root object names, the journal and the async operation.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr float kFrame = 0.02f;

class SceneLoad : public ::testing::Test {
protected:
    World world;
    Journal journal;
    // Counts runs of scene 1's builder, which tells a real rebuild from a reload that leaves the
    // old objects standing.
    int builds1 = 0;
    void SetUp() override {
        world.scenes().Register(0, [this] {
            GameObject* keeper = GameObject::Create("keeper");
            keeper->AddComponent<Recorder>(&journal, "keeper");
            DontDestroyOnLoad(keeper);
            GameObject::Create("loader")->AddComponent<Recorder>(&journal, "loader");
        });
        world.scenes().Register(1, [this] {
            ++builds1;
            GameObject* game = GameObject::Create("game");
            auto* r = game->AddComponent<Recorder>(&journal, "game");
            GameObject* child = GameObject::Create("child", game->transform());
            r->link = child->transform();  // set after creation: Awake still sees it
        });
        world.scenes().LoadScene(0);
        // Carries out the load. The objects are built at the end of this frame, so they are awake
        // but have not started when a test body begins.
        world.Frame(kFrame);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (auto* o : world.RootObjects()) names.push_back(o->name());
        return names;
    }
};
}  // namespace

TEST_F(SceneLoad, LoadReplacesAllButSurvivors) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"keeper", "loader"}));
    EXPECT_EQ(world.scenes().activeSceneIndex(), 0);
    world.scenes().LoadScene(1);
    EXPECT_EQ(Names().size(), 2u);  // loads happen at the end of the frame
    journal.Clear();
    world.Frame(kFrame);
    EXPECT_EQ(Names(), (std::vector<std::string>{"keeper", "game"}));
    // The old scene still gets a full frame, its Start calls included, before loader is torn down.
    // The keeper has no OnDisable or OnDestroy, and game has woken but will start only in the next
    // frame.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"keeper.Start", "loader.Start", "keeper.FixedUpdate", "loader.FixedUpdate", "keeper.Update", "loader.Update",
                                        "keeper.LateUpdate", "loader.LateUpdate", "loader.OnDisable",
                                        "loader.OnDestroy", "game.Awake", "game.OnEnable"}));
}

TEST_F(SceneLoad, ReloadBuildsTheActiveSceneAgain) {
    world.scenes().LoadScene(1);
    world.Frame(kFrame);
    world.scenes().ReloadActiveScene();
    world.Frame(kFrame);
    EXPECT_EQ(builds1, 2);
    // Still a single "game": the reload removed the first one before building the second.
    EXPECT_EQ(Names(), (std::vector<std::string>{"keeper", "game"}));
}

TEST_F(SceneLoad, AsyncLoadReportsProgressAndDone) {
    auto operation = world.scenes().LoadSceneAsync(1);
    bool completed = false;
    // Set after the request is made, which works because completion comes with the next frame and
    // not inside LoadSceneAsync.
    operation->completed = [&] { completed = true; };
    EXPECT_FALSE(operation->isDone);
    EXPECT_LT(operation->progress, 1.0f);
    world.Frame(kFrame);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 1);

    // Nothing is registered under 7. The operation comes back already done, so a caller waiting on
    // it does not hang, and the active scene stays 1.
    auto missing = world.scenes().LoadSceneAsync(7);
    EXPECT_TRUE(missing->isDone);
    world.Frame(kFrame);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
}

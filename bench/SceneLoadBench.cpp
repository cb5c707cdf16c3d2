// Loading scene 1 (menu, level, shop): every level attempt reloads it, so its reload cost is paid
// once per run by the player's retries and the autoplay bot alike. Headless, no GL.
//   SceneLoadFirst    the first load in a fresh process: each iteration runs in a child process
//   SceneLoadReload   loading it again over itself, as a retry does (target: a few ms)
//   HeadlessStart     a fresh process from its start-up (settings, the world; the sounds start after
//                     its first frame, as in the game) to the end of its first frame, as the app's
//                     main() does it headless
// Both start from the loading scene, whose tables survive into scene 1, and cover tearing down
// the previous scene, building the new one and its first frame (Awake and Start).
#include "platform/scene/World.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;
constexpr float kFrame = 1 / 60.0f;
// Set in a child process of a cold-start benchmark: where it writes the seconds it measured.
constexpr char kChildResultVariable[] = "VAULTER_BENCH_CHILD_RESULT";

struct SceneWorld {
    SceneWorld() {
        RegisterGameScenes(world);
        Load(kLoadingScene);
    }

    void Load(int scene) {
        world.scenes().LoadScene(scene);
        world.scenes().ProcessPendingLoad();
        world.Frame(kFrame);
    }

    // Seconds to replace the world's objects with scene 1 and run its first frame.
    double LoadGameScene() {
        const auto start = std::chrono::steady_clock::now();
        Load(kGameScene);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    RunServices services;
    engine::World world;
};

// Runs benchmark `name` alone in a fresh copy of this process; the seconds it measured there, or
// a negative number if the child failed.
double SecondsInChild(const std::string& name) {
    const std::string binary = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::filesystem::path resultFile =
        std::filesystem::temp_directory_path() / ("vaulter-cold-start-" + std::to_string(getpid()));
    std::vector<std::string> args{binary, "--benchmark_filter=^" + name + "/"};
    std::vector<std::string> variables{std::string(kChildResultVariable) + "=" + resultFile.string()};
    for (char** v = environ; *v; ++v) variables.emplace_back(*v);

    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    const bool ran = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), envp.data()) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&quiet);

    double seconds = -1;
    if (ran) std::ifstream(resultFile) >> seconds;
    std::filesystem::remove(resultFile);
    return seconds;
}

void BM_SceneLoadFirst(benchmark::State& state) {
    if (const char* resultFile = std::getenv(kChildResultVariable)) {
        // In the child: its one cold load is the measurement; the loop is only the library's due.
        SceneWorld scene;
        std::ofstream(resultFile) << scene.LoadGameScene();
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        const double seconds = SecondsInChild("BM_SceneLoadFirst");
        if (seconds < 0) {
            state.SkipWithError("the child process did not load the scene");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_SceneLoadFirst)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_HeadlessStart(benchmark::State& state) {
    if (const char* resultFile = std::getenv(kChildResultVariable)) {
        const auto start = std::chrono::steady_clock::now();
        RunServices services;
        engine::World world;
        StartGame(world);
        world.Frame(0.0f);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::ofstream(resultFile) << seconds;
        for (auto _ : state) {
        }
        std::fflush(nullptr);
        std::_Exit(0);  // what happens after the first frame is not this figure's
    }
    for (auto _ : state) {
        const double seconds = SecondsInChild("BM_HeadlessStart");
        if (seconds < 0) {
            state.SkipWithError("the child process did not start");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_SceneLoadReload(benchmark::State& state) {
    SceneWorld scene;
    scene.LoadGameScene();
    for (auto _ : state) scene.LoadGameScene();
}
BENCHMARK(BM_SceneLoadReload)->Unit(benchmark::kMillisecond);

}  // namespace

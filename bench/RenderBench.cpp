// Rendering cost of a full level: a ground, 40 walls of their own sizes, 4 runners of 14 parts,
// 30 pickups, a laser and a dust puff, under a shadow-casting sun.
//   RenderFramePlan     gathering and batching one frame on the CPU, no GL (target ≤ 1 ms)
//   RenderFrameSubmit   the same plus its GL submission (needs a display: run under xvfb-run)
//   RenderStartToFirstFrame   launching the game until its first frame is drawn (≤ 200 ms; display)
// And the game's own scene, the busiest level with three chasers while the bot plays (backdrop,
// feedback effects and all):
//   RenderGameFramePlan     its frame plan on the CPU (target ≤ 150 µs)
//   RenderGameFrameSubmit/0 its GL submission with the image effects off (no multisampling, one
//                           shadow tap, no fog); /1 with them on: the ratio of the two is their
//                           cost; /2 all but the multisampling
// Each reports the frame's draw calls (target ≤ 150).
#include "BenchWindow.h"
#include "PlayingGame.h"
#include "platform/render/Camera.h"
#include "platform/render/FramePlanner.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"
#include "run/RunServices.h"
#include "scenes/art/PrimitiveMeshes.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace engine;

constexpr int kWalls = 40;
constexpr int kRunners = 4;
constexpr int kPartsPerRunner = 14;
constexpr int kPickups = 30;
constexpr int kPickupKinds = 6;

MaterialPtr Colour(float r, float g, float b) {
    auto material = std::make_shared<Material>();
    material->color = {r, g, b, 1};
    return material;
}

// A box mesh of its own, as a map builder makes one per wall size.
MeshPtr SizedBox(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>(*PrimitiveMeshes::Box());
    for (Vector3& p : mesh->positions) p = Vector3::Scale(p, size);
    return mesh;
}

Transform* AddPart(const MeshPtr& mesh, const MaterialPtr& material, const Vector3& position, const Vector3& scale,
                   Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(mesh->name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = material;
    return object->transform();
}

// The level, and the transforms that move each frame (runner limbs, spinning pickups).
struct Level {
    RunServices services;
    World world;
    std::vector<Transform*> moving;

    Level() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 1.95f, -1.7f});
        camera->transform()->LookAt({0, 0.15f, 0});
        camera->AddComponent<Camera>()->fieldOfView = 70;
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<Light>();

        AddPart(PrimitiveMeshes::Quad(), Colour(0.55f, 0.75f, 0.45f), {0, 0, 0}, {12, 1, 12});
        const MaterialPtr brick = Colour(0.8f, 0.42f, 0.3f);
        for (int i = 0; i < kWalls; ++i) {
            const float f = static_cast<float>(i);
            AddPart(SizedBox({0.2f + 0.01f * f, 0.3f + 0.02f * f, 1.0f + 0.05f * f}), brick,
                    {-5.0f + 0.25f * f, 0.2f, -5.0f + 0.25f * static_cast<float>(i % 7) * 1.5f}, Vector3::one());
        }
        const MeshPtr shapes[3] = {PrimitiveMeshes::Box(), PrimitiveMeshes::Sphere(), PrimitiveMeshes::Cylinder()};
        for (int r = 0; r < kRunners; ++r) {
            GameObject* root = GameObject::Create("Runner");
            root->transform()->SetPosition({-1.5f + static_cast<float>(r), 0, 0.5f});
            const MaterialPtr costume = Colour(0.2f * static_cast<float>(r), 0.5f, 0.9f);
            for (int p = 0; p < kPartsPerRunner; ++p) {
                moving.push_back(AddPart(shapes[p % 3], costume, {0, 0.02f * static_cast<float>(p), 0},
                                         {0.05f, 0.05f, 0.05f}, root->transform()));
            }
        }
        MaterialPtr kinds[kPickupKinds];
        for (int k = 0; k < kPickupKinds; ++k) kinds[k] = Colour(1, 0.15f * static_cast<float>(k), 0.2f);
        for (int i = 0; i < kPickups; ++i) {
            moving.push_back(AddPart(PrimitiveMeshes::Sphere(), kinds[i % kPickupKinds],
                                     {-4.0f + 0.3f * static_cast<float>(i), 0.1f, 2.0f}, {0.1f, 0.1f, 0.1f}));
        }
        auto* laser = GameObject::Create("Laser")->AddComponent<LineRenderer>();
        laser->positions = {{-2, 0.1f, 1}, {2, 0.1f, 1}};
        GameObject::Create("Dust")->AddComponent<ParticleSystem>()->loop = true;
        world.Frame(1 / 60.0f);
    }

    void Animate() {
        for (Transform* t : moving) t->Rotate({0, 3, 0});
    }
};

void BM_RenderFramePlan(benchmark::State& state) {
    Level level;
    FramePlanner planner;
    FramePlan plan;
    for (auto _ : state) {
        level.Animate();
        planner.Build(level.world, plan);
        benchmark::DoNotOptimize(plan.instances.data());
    }
    state.counters["draw_calls"] = plan.DrawCallCount();
}
BENCHMARK(BM_RenderFramePlan)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameSubmit(benchmark::State& state) {
    const auto picture = OpenBenchWindow(state);
    if (!picture) return;
    Level level;
    for (auto _ : state) {
        level.Animate();
        picture->Draw(level.world, false);
        // The GPU's own work (llvmpipe threads) is not the frame's CPU cost; finish it off the clock.
        state.PauseTiming();
        picture->window().Present();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = picture->renderer().stats().drawCalls;
    state.counters["triangles"] = picture->renderer().stats().triangles;
}
BENCHMARK(BM_RenderFrameSubmit)->Unit(benchmark::kMicrosecond);

void BM_RenderGameFramePlan(benchmark::State& state) {
    PlayingGame game;
    game.UntilPlaying();
    FramePlanner planner;
    FramePlan plan;
    for (auto _ : state) {
        planner.Build(game.world, plan);
        benchmark::DoNotOptimize(plan.instances.data());
        // The next frame moves the runners; it is not the plan's cost.
        state.PauseTiming();
        game.Frame();
        if (!game.PlayingLevel()) game.UntilPlaying();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = plan.DrawCallCount();
}
BENCHMARK(BM_RenderGameFramePlan)->Unit(benchmark::kMicrosecond);

void BM_RenderGameFrameSubmit(benchmark::State& state) {
    const auto picture = OpenBenchWindow(state);
    if (!picture) return;
    // Multisampling asked for outright: the automatic choice leaves it off on a software renderer.
    const RenderQuality qualities[] = {{0, false, false}, {4, true, true}, {0, true, true}};
    picture->renderer().SetQuality(qualities[state.range(0)]);
    PlayingGame game;
    game.UntilPlaying();
    for (auto _ : state) {
        picture->Draw(game.world, false);
        // The GPU's own work and the next game frame are not the submission's cost.
        state.PauseTiming();
        picture->window().Present();
        game.Frame();
        if (!game.PlayingLevel()) game.UntilPlaying();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = picture->renderer().stats().drawCalls;
    state.counters["triangles"] = picture->renderer().stats().triangles;
}
BENCHMARK(BM_RenderGameFrameSubmit)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

std::filesystem::path GameBinary() {
    if (const char* path = std::getenv("VAULTER_BINARY")) return path;
    // The benchmarks are built in <build>/bench, the game in <build>.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "vaulter";
}

// Wall time from launching the game until it exits after drawing and showing one frame.
void BM_RenderStartToFirstFrame(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const std::string binary = GameBinary().string();
    const std::string dataDir = (std::filesystem::temp_directory_path() / "vaulter-bench-start").string();
    std::vector<std::string> args{binary, "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("cannot run " + binary).c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_RenderStartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

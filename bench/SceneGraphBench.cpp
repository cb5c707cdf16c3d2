// Scene-graph reads that game code makes many times a frame: world values of a runner's skeleton
// (standing still, and after its root moved) and the main camera in a scene of a level's size.
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// A root with three chains of ten bones, each bone offset and turned from its parent.
struct Skeleton {
    Skeleton() {
        root = GameObject::Create("runner")->transform();
        for (int chain = 0; chain < 3; ++chain) {
            Transform* parent = root;
            for (int i = 0; i < 10; ++i) {
                Transform* bone = GameObject::Create("bone" + std::to_string(i), parent)->transform();
                bone->SetLocalPosition({0.01f * static_cast<float>(chain), 0.02f, 0});
                bone->SetLocalEulerAngles({5, 10.0f * static_cast<float>(chain), 0});
                bones.push_back(bone);
                parent = bone;
            }
        }
    }
    float ReadAll() const {
        float sum = 0;
        for (const Transform* bone : bones) sum += bone->position().y + bone->rotation().w + bone->lossyScale().x;
        return sum;
    }

    World world;
    Transform* root = nullptr;
    std::vector<Transform*> bones;
};

void BM_SkeletonReadsStandingStill(benchmark::State& state) {
    Skeleton skeleton;
    for (auto _ : state) benchmark::DoNotOptimize(skeleton.ReadAll());
}
BENCHMARK(BM_SkeletonReadsStandingStill);

void BM_SkeletonReadsAfterTheRootMoved(benchmark::State& state) {
    Skeleton skeleton;
    float x = 0;
    for (auto _ : state) {
        skeleton.root->SetPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(skeleton.ReadAll());
    }
}
BENCHMARK(BM_SkeletonReadsAfterTheRootMoved);

// 600 objects in 60 hierarchies, the camera in the last one.
void BM_MainCameraInALevelSizedScene(benchmark::State& state) {
    World world;
    Transform* last = nullptr;
    for (int root = 0; root < 60; ++root) {
        last = GameObject::Create("group")->transform();
        for (int child = 0; child < 9; ++child) GameObject::Create("item", last);
    }
    GameObject* eye = GameObject::Create("Main Camera", last);
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    for (auto _ : state) benchmark::DoNotOptimize(Camera::main());
}
BENCHMARK(BM_MainCameraInALevelSizedScene);

}  // namespace

// The frame loop's own overhead: 1,000 active objects, each with a component that has an Update.
#include "platform/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Cloneable<Spinner> {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_FrameLoop1000Objects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    world.Frame(1 / 60.0f);
    for (auto _ : state) world.Frame(1 / 60.0f);
}
BENCHMARK(BM_FrameLoop1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

// A frame's drawing cost split by pass (shadow map, opaque, backdrop, transparent, particles, UI)
// at the seeded moments of DrawMoments.h: /0 the main screen, /1 the busiest level; /-1 at the
// renderer's defaults, /3 at the step a software rasteriser starts at. Each pass's
// draw calls, triangles, fragments shaded (counted overdraw view) and milliseconds until the GPU
// finished it, over measured frames; the total's time includes the waits between passes, so it
// is not a frame's cost (DrawFrame is). Run as DrawFrame says:
//   ... ./build/bench/vaulter_bench --benchmark_filter=DrawPasses
#include "DrawMoments.h"
#include "platform/render/DrawBudget.h"

#include <array>

namespace {

using namespace draw_bench;
using engine::RenderPass;

constexpr int kFramesMeasured = 30;
// The second argument: the renderer's defaults (the full picture), or a step of the frame budget.
constexpr int kDefaults = -1;
const int kSoftwareStep = engine::DrawBudget::FirstStep(true);

void BM_DrawPasses(benchmark::State& state) {
    Drawing drawing(state);
    if (!drawing.renderer) return;
    if (state.range(1) >= 0) {
        const engine::DrawBudget budget(static_cast<int>(state.range(1)));
        drawing.renderer->SetQuality(budget.Quality({}));
        state.SetLabel(engine::DrawBudget::Describe(budget.current()));
    }
    auto moment = MakeMoment(static_cast<int>(state.range(0)));
    std::array<double, engine::kRenderPassCount> seconds{};
    engine::RenderStats last;
    int stillCastersDrawn = 0;
    for (auto _ : state) {
        moment->Advance();
        drawing.renderer->MeasureNextFrame();
        drawing.Frame(moment->world());
        last = drawing.renderer->stats();
        stillCastersDrawn += last.stillShadowCastersDrawn ? 1 : 0;
        for (int p = 0; p < engine::kRenderPassCount; ++p) seconds[p] += last.passes[p].seconds;
    }
    std::int64_t fragments = 0;
    for (int p = 0; p < engine::kRenderPassCount; ++p) {
        const std::string name = engine::RenderPassName(static_cast<RenderPass>(p));
        const engine::PassStats& pass = last.passes[p];
        state.counters[name + " calls"] = pass.drawCalls;
        state.counters[name + " tris"] = pass.triangles;
        state.counters[name + " frags"] = static_cast<double>(pass.fragments);
        state.counters[name + " ms"] = 1000.0 * seconds[p] / kFramesMeasured;
        fragments += pass.fragments;
    }
    state.counters["still casters drawn"] = stillCastersDrawn;
    state.counters["frags per pixel"] = static_cast<double>(fragments) / (kWidth * kHeight);
}
BENCHMARK(BM_DrawPasses)
    ->ArgsProduct({{kMainScreen, kLevel}, {kDefaults, kSoftwareStep}})
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);

}  // namespace

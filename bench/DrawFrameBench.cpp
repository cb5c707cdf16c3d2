// The CPU a whole drawn frame costs (scene, UI and present) at the seeded moments of
// DrawMoments.h: /0 the main screen, /1 the busiest level; DrawFrame at the renderer's defaults
// (the full picture), DrawFrameAtStep/<moment>/<step> at a step of the frame budget (3: where a
// software rasteriser starts). Each iteration runs one game frame off
// the clock and draws it, for a fixed number of frames. Process CPU time: on a software
// rasteriser its threads' work is the frame's cost. As a weak phone GPU, pin one software core:
//   LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0 taskset -c 0 xvfb-run -a
//     ./build/bench/vaulter_bench --benchmark_filter=DrawFrame
#include "DrawMoments.h"
#include "platform/render/DrawBudget.h"

namespace {

using namespace draw_bench;

constexpr int kFramesDrawn = 120;

void DrawFrames(benchmark::State& state, Drawing& drawing) {
    auto moment = MakeMoment(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        moment->Advance();
        state.ResumeTiming();
        drawing.Frame(moment->world());
    }
    state.counters["draw_calls"] = drawing.renderer->stats().drawCalls;
    state.counters["triangles"] = drawing.renderer->stats().triangles;
}

void BM_DrawFrame(benchmark::State& state) {
    Drawing drawing(state);
    if (drawing.renderer) DrawFrames(state, drawing);
}
BENCHMARK(BM_DrawFrame)
    ->Arg(kMainScreen)
    ->Arg(kLevel)
    ->Iterations(kFramesDrawn)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_DrawFrameAtStep(benchmark::State& state) {
    Drawing drawing(state);
    if (!drawing.renderer) return;
    const engine::DrawBudget budget(static_cast<int>(state.range(1)));
    drawing.renderer->SetQuality(budget.Quality({}));
    state.SetLabel(engine::DrawBudget::Describe(budget.current()));
    DrawFrames(state, drawing);
}
BENCHMARK(BM_DrawFrameAtStep)
    ->ArgsProduct({{kMainScreen, kLevel}, {1, 3, 4}})
    ->Iterations(kFramesDrawn)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

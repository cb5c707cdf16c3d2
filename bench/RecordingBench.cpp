// What recording adds to a frame: the step and a pointer move coded, and every 256th frame a
// chunk written and flushed to the file (amortised here), as in a windowed run with a finger on
// the joystick, the busiest case. `of_frame_percent` is the share of a 60 fps frame's 16.7 ms; the target
// is at most 2 %.
#include "platform/input/Input.h"
#include "replay/RunRecorder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

void BM_RecordingPerFrame(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / ("vaulter-bench-" + std::to_string(::getpid()) + ".vrec");
    std::string error;
    auto recorder = RunRecorder::Open(path, {}, &error);
    if (!recorder) {
        state.SkipWithError(error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // A dragging thumb at fractional pixels (a touch screen's), and a window's jittery frames.
        engine::Input::PointerMove({270.0f + 0.37f * static_cast<float>(frame % 97), 800.0f - 0.21f * static_cast<float>(frame % 89)});
        recorder->BeforeFrame(RecordableFrameSeconds(1.0 / 60.0 + 0.0003 * (frame % 5)));
        ++frame;
    }
    // Seconds per frame over a percent of a frame's seconds: the percentage.
    state.counters["of_frame_percent"] = benchmark::Counter(
        (1.0 / 60.0) / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    recorder.reset();
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecordingPerFrame)->Unit(benchmark::kNanosecond);

}  // namespace

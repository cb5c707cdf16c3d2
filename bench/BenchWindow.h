#pragma once
// The hidden window the drawing benchmarks draw into. They need a display: run them under
// xvfb-run; without one they are skipped, not failed.
#include "shots/PictureWindow.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

inline bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run the benchmarks under xvfb-run");
    return false;
}

// Null, with the benchmark skipped, without a display or an OpenGL ES 3 context.
inline std::unique_ptr<PictureWindow> OpenBenchWindow(benchmark::State& state) {
    if (!HasDisplay(state)) return nullptr;
    std::string error;
    auto window = PictureWindow::Open("bench", &error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

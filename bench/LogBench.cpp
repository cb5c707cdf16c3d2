/*
 * Times one captured log write plus the clear that stops captures growing.
 */
#include "platform/log/Log.h"
#include <benchmark/benchmark.h>
static void BM_LogCaptured(benchmark::State& state) {
    engine::Log::Capture capture;
    for (auto _ : state) { engine::Log::Write("line"); capture.Clear(); }
}
BENCHMARK(BM_LogCaptured);

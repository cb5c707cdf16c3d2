// Settings store costs. A set on the SQLite store is one committed WAL transaction; the target is
// a median of at most 100 us. Besides Google Benchmark's mean, the set and get report the median
// and 99th percentile of single calls (counters median_us, p99_us).
#include "platform/storage/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A temporary data directory, in $VAULTER_BENCH_DIR when set (to measure another disk), else in
// the system's temporary directory.
class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("VAULTER_BENCH_DIR");
        std::string pattern = ((base && *base) ? fs::path(base) : fs::temp_directory_path()).string() +
                              "/vaulter-settings-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void ReportSpread(benchmark::State& state, std::vector<double>& samples) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

template <typename Op>
void Timed(benchmark::State& state, Op&& op) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        op(i++);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportSpread(state, samples);
}

// The store in `dir`, or null with the benchmark marked skipped.
std::unique_ptr<engine::SettingsStore> OpenOrSkip(benchmark::State& state, const BenchDir& dir) {
    std::string error;
    auto store = engine::OpenSqliteSettingsStore(dir.Path(), &error);
    if (!store) state.SkipWithError(error.c_str());
    return store;
}

void BM_SqliteSettingsSetInt(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenOrSkip(state, dir);
    if (!store) return;
    for (int k = 0; k < 50; ++k) store->SetInt("Key" + std::to_string(k), k);  // a save of typical size
    Timed(state, [&](int i) { store->SetInt("Gems", i); });
}
BENCHMARK(BM_SqliteSettingsSetInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteSettingsSetFloat(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenOrSkip(state, dir);
    if (!store) return;
    Timed(state, [&](int i) { store->SetFloat("Volume", static_cast<float>(i) * 0.001f); });
}
BENCHMARK(BM_SqliteSettingsSetFloat)->Unit(benchmark::kMicrosecond);

void BM_SqliteSettingsGetInt(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenOrSkip(state, dir);
    if (!store) return;
    for (int k = 0; k < 50; ++k) store->SetInt("Key" + std::to_string(k), k);
    store->SetInt("Gems", 12);
    Timed(state, [&](int) { benchmark::DoNotOptimize(store->GetInt("Gems")); });
}
BENCHMARK(BM_SqliteSettingsGetInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteSettingsOpen(benchmark::State& state) {
    BenchDir dir;
    {
        auto store = engine::OpenSqliteSettingsStore(dir.Path(), nullptr);
        for (int k = 0; k < 50; ++k) store->SetInt("Key" + std::to_string(k), k);
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::OpenSqliteSettingsStore(dir.Path(), nullptr));
}
BENCHMARK(BM_SqliteSettingsOpen)->Unit(benchmark::kMicrosecond);

void BM_MemorySettingsSetGet(benchmark::State& state) {
    auto store = engine::MakeMemorySettingsStore();
    int i = 0;
    for (auto _ : state) {
        store->SetInt("Gems", i++);
        benchmark::DoNotOptimize(store->GetInt("Gems"));
    }
}
BENCHMARK(BM_MemorySettingsSetGet);

}  // namespace

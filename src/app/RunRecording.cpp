/*
 * Gathers what the run starts from (build, seed, clock, saved store, remote config file) into a
 * RecordingStart, opens a recorder with it, and later closes that recorder with the run's digest.
 * StartRecording must come before the game changes the store, or the recording would begin from
 * the wrong entries.
 */
#include "app/RunRecording.h"

#include "platform/ads/AdFill.h"
#include "platform/log/Log.h"
#include "platform/remote/RemoteConfigFile.h"
#include "replay/BuildIdentity.h"
#include "replay/KeptRecordings.h"
#include "run/RunServices.h"

#include <fstream>
#include <iterator>

namespace {

// No file gives nullopt and an empty file an empty string, so the recording can tell the two
// apart.
std::optional<std::string> ReadRemoteConfigFile(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / engine::RemoteConfigFile::kFileName, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void FinishRecording(RunRecorder& recorder, engine::SettingsStore& store) {
    const RunDigest digest = recorder.Finish(store);
    engine::Log::Info("recording: {} frames, {} analytics events in {}", digest.frames, digest.analyticsEvents,
                      recorder.path().string());
}

std::string JoinCommandLine(int argc, char** argv) {
    std::string line;
    // Arguments are joined by single spaces without quoting, so one that contains a space reads as
    // two.
    for (int i = 0; i < argc; ++i) line += (i > 0 ? " " : "") + std::string(argv[i]);
    return line;
}

std::unique_ptr<RunRecorder> StartRecording(const AppOptions& options, const std::string& commandLine,
                                         std::uint64_t seed, const std::filesystem::path& dataDir,
                                         RunServices& run) {
    RecordingStart start;
    start.header.build = BuildIdentity();
    start.header.commandLine = commandLine;
    start.header.seed = seed;
    start.header.clock = engine::Device::Now();
    // A value that ParseAdFill does not accept is recorded as Grant.
    start.header.adFill = engine::ParseAdFill(options.ads).value_or(engine::AdFill::Grant);
    start.header.headless = options.headless;
    start.header.liveRemoteConfig = !options.remoteConfigUrl.empty();
    start.store = run.store().Entries();
    start.remoteConfigFile = ReadRemoteConfigFile(dataDir);
    // A wall clock would read other dates in a replay run at another pace.
    engine::Device::SetClock(start.header.clock, false);

    // The clock was set before this point, so a run that ends up unrecorded keeps it too.
    std::optional<std::filesystem::path> path;
    if (!options.recordPath.empty()) {
        path = options.recordPath;
    } else {
        path = KeptRecordings(dataDir).MakeRoom();
    }
    if (!path) return nullptr;
    std::string error;
    auto recorder = RunRecorder::Open(*path, start, &error);
    if (!recorder) {
        engine::Log::Info("recording: {}; this run is not recorded", error);
        return nullptr;
    }
    // The run's analytics reach the recorder from here on, so its digest can count them.
    run.AddAnalyticsSink(recorder->analytics());
    return recorder;
}

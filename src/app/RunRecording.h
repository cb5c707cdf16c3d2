#pragma once
// The recording of a run (--record FILE, else a kept one in the data folder): started before the
// game so it sees the saved store as the run found it, finished when the run ends.
#include "app/CommandLine.h"
#include "replay/RunRecorder.h"

#include <filesystem>
#include <memory>
#include <string>

class RunServices;
namespace engine {
class SettingsStore;
}

// Sets the local clock to move with the frames from now on, then opens the recording; null, with
// a log line, when it cannot be written (the run goes on unrecorded).
std::unique_ptr<RunRecorder> StartRecording(const AppOptions& options, const std::string& commandLine,
                                         std::uint64_t seed, const std::filesystem::path& dataDir,
                                         RunServices& run);
// Closes the recording with what the run produced, and says where it is.
void FinishRecording(RunRecorder& recorder, engine::SettingsStore& store);
// The command line as one text, for people reading a recording.
std::string JoinCommandLine(int argc, char** argv);

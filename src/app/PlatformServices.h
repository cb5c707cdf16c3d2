#pragma once
// The platform facilities one run of the game uses, opened from the command line.
#include "app/CommandLine.h"
#include "platform/audio/AudioEngine.h"
#include "platform/storage/DataDirectoryLock.h"
#include "run/RunServices.h"

#include <filesystem>
#include <memory>
#include <string>

class PlatformServices {
public:
    // Null with *error set when the data directory cannot hold the game's files; *inUse is set
    // when another process owns it.
    static std::unique_ptr<PlatformServices> Open(const AppOptions& options, std::string* error, bool* inUse);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    RunServices& run() { return *run_; }
    std::uint64_t seed() const { return seed_; }

private:
    PlatformServices() = default;

    std::filesystem::path dataDir_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<engine::DataDirectoryLock> lock_;  // outlives everything that writes the directory
    std::unique_ptr<RunServices> run_;
    std::unique_ptr<engine::AudioEngine> audio_;  // none when headless
};

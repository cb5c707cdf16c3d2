#pragma once
// <data-dir>/remote_config.json: the last activated remote values, so an offline start has them.
#include "platform/remote/RemoteConfigTypes.h"

#include <filesystem>

namespace engine {

class RemoteConfigFile {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit RemoteConfigFile(std::filesystem::path dataDir);

    // No file: no values. A corrupt file is logged and moved aside for inspection.
    RemoteValues Load() const;
    // Replaces the file atomically (temp file, flush to disk, rename); a failure is logged.
    void Save(const RemoteValues& values) const;

private:
    std::filesystem::path dataDir_;
    std::filesystem::path path_;
};

}  // namespace engine

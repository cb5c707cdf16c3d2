#pragma once
// The last few runs' recordings in <data-dir>/recordings/, for a bug report to carry: each run
// gets the next number (run-000001.vrec, ...); before a new one starts the oldest are dropped, so
// at most kCount stay, within kBudgetBytes with the new one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class KeptRecordings {
public:
    static constexpr const char* kFolder = "recordings";
    static constexpr int kCount = 5;
    static constexpr std::uintmax_t kBudgetBytes = 4 * 1024 * 1024;

    explicit KeptRecordings(std::filesystem::path dataDir) : folder_(std::move(dataDir) / kFolder) {}

    // Drops the oldest to make room and answers the new one's path; none, with a log line, when
    // the folder cannot be made.
    std::optional<std::filesystem::path> MakeRoom() const;
    // The kept recordings, oldest first.
    std::vector<std::filesystem::path> List() const;

private:
    std::filesystem::path folder_;
};

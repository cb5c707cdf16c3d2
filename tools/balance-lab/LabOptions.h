#pragma once
// The lab's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RunPlan.h"

namespace lab {

struct LabOptions {
    PlanOptions plan;
    std::filesystem::path game;
    std::optional<std::filesystem::path> tables;
    std::vector<std::filesystem::path> compare;  // empty, or the payloads A and B ("shipped": no payload)
    int jobs = 1;
    std::filesystem::path outDir = "balance-lab-report";
    bool progress = true;
    bool keepRecordings = false;  // also those of sessions without a flagged run
};

// Empty when the lab should go on; otherwise the exit code (help shown, or a bad command line).
std::optional<int> ParseLabOptions(int argc, char** argv, LabOptions& options);

}  // namespace lab

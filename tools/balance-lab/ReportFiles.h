#pragma once
// Writes report.html and one CSV per table into the output directory. Each file is written
// beside its place and renamed over it, so no reader ever sees half a report.
#include <filesystem>
#include <string>

#include "Report.h"

namespace lab {

// The first file that could not be written, with why; empty when all were.
std::string WriteReportFiles(const Report& report, const std::filesystem::path& dir);

}  // namespace lab

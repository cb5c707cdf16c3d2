#pragma once
// Tables as aligned text (for stdout) and as CSV.
#include "Report.h"

#include <string>

namespace lab {

std::string TableAsText(const LabTable& table);
std::string TableAsCsv(const LabTable& table);

}  // namespace lab

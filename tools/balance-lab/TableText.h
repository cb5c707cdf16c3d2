#pragma once
// Tables as aligned text (for stdout) and as CSV.
#include <string>

#include "Report.h"

namespace lab {

std::string TableAsText(const LabTable& table);
std::string TableAsCsv(const LabTable& table);

}  // namespace lab

#pragma once
// The report as one self-contained HTML page: inline style and SVG, no scripts, nothing fetched.
#include <string>

#include "Report.h"

namespace lab {

std::string ReportAsHtml(const Report& report);

}  // namespace lab

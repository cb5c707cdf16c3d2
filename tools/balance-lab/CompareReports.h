#pragma once
// Two reports of the same seeds side by side: every table cell as A, B and B - A, every chart
// with both runs' series, both runs' flags.
#include "Report.h"

namespace lab {

Report CompareReports(const Report& a, const Report& b);

}  // namespace lab

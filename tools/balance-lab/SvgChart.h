#pragma once
// A chart as inline SVG: lines for long series (per level), grouped bars for short ones.
#include <string>

#include "Report.h"

namespace lab {

std::string ChartAsSvg(const Chart& chart);

// Text made safe inside XML and HTML.
std::string EscapeXml(const std::string& text);

}  // namespace lab

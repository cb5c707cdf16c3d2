/*
 * Reduces samples to percentiles and shares and formats numbers for table cells, with NaN standing
 * for "no value" until it is written as a dash.
 */
#include "Stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lab {

double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    // Four values at 50 percent give rank 2, the second smallest; 0 percent gives rank 0, which
    // the clamp lifts to 1.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Percent(double part, double whole) {
    return whole == 0 ? std::numeric_limits<double>::quiet_NaN() : 100.0 * part / whole;
}

std::string Cell(double value) {
    if (std::isnan(value)) return "-";
    // The bound keeps the cast within long long.
    if (value == std::floor(value) && std::abs(value) < 1e15) return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{:.1f}", value);
}

std::string Cell(int value) { return std::to_string(value); }

}  // namespace lab

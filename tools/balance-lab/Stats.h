#pragma once
// Small numeric helpers of the aggregations, and how their numbers are written in the tables.
#include <string>
#include <vector>

namespace lab {

// Nearest-rank percentile (0-100) of `values`; NaN when there are none.
double Percentile(std::vector<double> values, double percent);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

// part / whole as a percentage; NaN when whole is 0.
double Percent(double part, double whole);

// One decimal, or "-" for NaN; whole numbers as integers.
std::string Cell(double value);
std::string Cell(int value);

}  // namespace lab

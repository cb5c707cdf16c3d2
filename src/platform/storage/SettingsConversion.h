#pragma once
// Private to platform/storage: the rules both settings stores share for values read with the
// other type than the one they were stored with. Keeping them in one place makes the memory
// store and the SQLite store answer alike, which the tests check.
//
//  - int read as float: the nearest float (exact for |v| <= 2^24).
//  - float read as int: rounded to the nearest integer, halves away from zero (2.5 -> 3,
//    -2.5 -> -3), saturated to [INT_MIN, INT_MAX] (so +inf -> INT_MAX); NaN reads the fallback.
//    Rounding rather than truncation, because a value such as 3 written as 2.9999998f means 3.
//  - float read as float: the stored float exactly (SQLite keeps it as a double, which holds
//    every float exactly, including -0, subnormals and infinities).
//  - int read as int: the stored int. A wider integer written into the file by another tool
//    saturates to [INT_MIN, INT_MAX].
// NaN is never stored: SQLite turns a NaN into NULL, so SetFloat(NaN) is refused (with a log
// line) and the key keeps what it had, in both stores.
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine::settings_detail {

inline int SaturateToInt(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline int RealToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

inline float IntToFloat(std::int64_t value) { return static_cast<float>(value); }

inline float RealToFloat(double value) { return static_cast<float>(value); }

}  // namespace engine::settings_detail

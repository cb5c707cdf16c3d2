/*
 * Float helpers for angles, interpolation and tolerant comparison.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance grows with the larger operand but never drops below 8e-6: near 1000 it is about
// 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Angle wrapped into [0, 360).
inline float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must become 0.
    return r >= 360.0f ? 0.0f : r;
}

}  // namespace engine::Mathf

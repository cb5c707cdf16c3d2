/*
 * Small value types for 2D and 3D vectors and RGBA colours, made of plain floats. Operators return
 * new values, and the compound operators of Vector3 are written in terms of the plain ones, so
 * each formula exists once. The length, distance, stepping and angle functions of Vector3 build on
 * sqrMagnitude. Equality compares components exactly, with no tolerance, so results of float
 * arithmetic may differ by rounding. Scalar division has no zero check; normalized and MoveTowards
 * test the length before they divide.
 */
#pragma once
#include "platform/math/Mathf.h"

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // At length 1e-5 or less the direction is mostly rounding noise, so the result is zero,
        // not a unit vector. A NaN length also fails this comparison and gives zero.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right() with up() gives (0, 0, 1), which is
    // forward(), and swapping them gives back().
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is not limited, so it can run past either end: from x = 0 to x = 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
        Vector3 d = to - from;
        float m = d.magnitude();
        // Returning `to` itself stops overshoot and lands exactly on the target. From x = 0 to x =
        // 10 a step of 3 gives 3, and a step of 12 gives 10. The m == 0 test guards the division
        // when maxStep is negative; a negative step otherwise moves away from the target.
        return (m <= maxStep || m == 0) ? to : from + d / m * maxStep;
    }
    // Unsigned angle in degrees; 0 when either vector is (near) zero.
    static float Angle(const Vector3& a, const Vector3& b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio just past 1 for parallel vectors, where acos would return
        // NaN, hence the clamp. For (1, 0, 0) and (0, 2, 0) the ratio is 0 / 2, which gives 90
        // degrees.
        return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

struct Color {
    // Alpha starts at 1, so a default Color equals black(), not clear().
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    // Alpha is blended like the other channels, and neither t nor the result is clamped: from 0 to
    // 1 with t = 2 a channel becomes 2.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

}  // namespace engine

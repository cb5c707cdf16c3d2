/*
 * Builds rotations from an axis and angle, Euler degrees or a look direction, and turns them back
 * into Euler degrees. Euler and eulerAngles rely on the same rotation order, so a change to one
 * needs the matching change in the other. Slerp leaves its work to RotationSpan.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/RotationSpan.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // A quaternion holds the half angle: 90 degrees about y gives y = w = 0.7071.
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    // The rightmost factor acts on a vector first, hence z, x, y.
    return AngleAxis(degrees.y, Vector3::up()) * AngleAxis(degrees.x, Vector3::right()) *
           AngleAxis(degrees.z, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A length this close to zero carries no direction, and dividing by it would give infinities
    // or NaN.
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    // Decomposition of R = Ry * Rx * Rz.
    Quaternion q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, y and z turn about nearly the same axis,
    // so only their combination can be recovered.
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    return {Mathf::Repeat360(ex), Mathf::Repeat360(ey), Mathf::Repeat360(ez)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking along `up`: any right vector orthogonal to forward will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f);
    }
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component known not to be small, since the trace equals
    // 4w² - 1. A half turn about y has trace -1 and m11 = 1, so the y branch runs with s = 4 and
    // gives y = 1, w = 0.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) { return RotationSpan(a, b).At(t); }

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. Keys 90 degrees
    // apart have a dot of 0.7071, and doubling its arc cosine gives 90.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    return 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace engine

#pragma once
// 4×4 float matrix in OpenGL's column-major layout, for the renderer and camera projection.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

#include <array>

namespace engine {

class Transform;

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Matrix4x4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    static Matrix4x4 Identity();
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Perspective onto GL clip space; the eye looks down -z.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float near, float far);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);
    // World to eye space of a viewer at `eye` whose forward (+z) is `rotation * forward`; the result
    // looks down -z, as GL projections expect.
    static Matrix4x4 View(const Vector3& eye, const Quaternion& rotation);

    float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;

    // Affine transform of a point (w = 1) and of a direction (w = 0).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;
    Vector3 translation() const { return {m[12], m[13], m[14]}; }
    const float* data() const { return m.data(); }
};

// The transform's local-to-world matrix, composed up its parents.
Matrix4x4 LocalToWorldMatrix(const Transform& transform);

}  // namespace engine

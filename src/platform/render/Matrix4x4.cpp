/*
 * Builds and multiplies the matrices that carry points from a transform's local space to world,
 * eye and clip space. They act on column vectors, so in a product the right-hand factor applies
 * first. MultiplyPoint3x4 and MultiplyVector go through the Vector4 product and drop w without
 * dividing by it, so they suit affine matrices, not a Perspective one.
 */
#include "platform/render/Matrix4x4.h"

#include "platform/scene/Transform.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// Each group of four in the initializer is a column: three rotated, scaled axes, then the
// position. A point is therefore scaled, then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
    const Vector3 x = q * Vector3::right() * s.x;
    const Vector3 y = q * Vector3::up() * s.y;
    const Vector3 z = q * Vector3::forward() * s.z;
    Matrix4x4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1};
    return r;
}

// Row 3 puts -z into w, so the later divide by w shrinks distant points. With near 1 and far 3, z
// = -1 gives (2 - 3) / 1 = -1 and z = -3 gives (6 - 3) / 3 = 1. Near and far must differ.
Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float near, float far) {
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (far + near) / (near - far);
    r(2, 3) = 2.0f * far * near / (near - far);
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (far - near);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(far + near) / (far - near);
    return r;
}

Matrix4x4 Matrix4x4::View(const Vector3& eye, const Quaternion& rotation) {
    // Rows are the eye's axes; z is negated so that forward becomes -z.
    const Vector3 x = rotation * Vector3::right();
    const Vector3 y = rotation * Vector3::up();
    const Vector3 z = -(rotation * Vector3::forward());
    Matrix4x4 r = Identity();
    const Vector3 axes[3] = {x, y, z};
    for (int row = 0; row < 3; ++row) {
        r(row, 0) = axes[row].x;
        r(row, 1) = axes[row].y;
        r(row, 2) = axes[row].z;
        // The eye's position measured along each axis, negated, so that the eye itself lands on
        // the origin.
        r(row, 3) = -Vector3::Dot(axes[row], eye);
    }
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
            r(row, c) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    auto row = [&](int i) { return (*this)(i, 0) * v.x + (*this)(i, 1) * v.y + (*this)(i, 2) * v.z + (*this)(i, 3) * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Vector4 r = *this * Vector4{v.x, v.y, v.z, 0.0f};
    return {r.x, r.y, r.z};
}

Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
    Matrix4x4 world = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    // Each parent multiplies from the left, so the transform's own placement applies first and the
    // root's last.
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        world = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * world;
    }
    return world;
}

}  // namespace engine

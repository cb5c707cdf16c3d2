/*
 * Sorts a pair of rotation keys into one of three cases on construction, then samples between them
 * by weight. Equal keys become a constant, nearly parallel ones a normalised straight blend, and
 * the rest an arc with its angle and sine stored. At depends on the constructor having negated the
 * second key where needed.
 */
#include "platform/animation/RotationSpan.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

// Slerp of a finite key with itself normalises it whatever the weight; a few weights confirm it.
bool FixedBetween(const Quaternion& from, const Quaternion& to) {
    if (!SameBits(from, to) || !std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(from.z) ||
        !std::isfinite(from.w)) {
        return false;
    }
    const Quaternion first = Quaternion::Slerp(from, to, 0.0f);
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        if (!SameBits(Quaternion::Slerp(from, to, t), first)) return false;
    }
    return true;
}

}  // namespace

RotationSpan::RotationSpan(const Quaternion& from, const Quaternion& to) : from_(from), target_(to) {
    if (FixedBetween(from, to)) {
        target_ = Quaternion::Slerp(from, to, 0.0f);
        return;
    }
    float d = Quaternion::Dot(from, to);
    // A quaternion and its negation are the same rotation, so a dot of -0.8 becomes 0.8 with the
    // second key's signs flipped.
    if (d < 0) {
        d = -d;
        target_ = {-to.x, -to.y, -to.z, -to.w};
    }
    // Past this the angle is below about 0.032 radians, and dividing by so small a sine in At
    // would lose precision.
    if (d > 0.9995f) {
        kind_ = Kind::Nlerp;
        return;
    }
    kind_ = Kind::Arc;
    theta_ = std::acos(d);
    sinTheta_ = std::sin(theta_);
}

Quaternion RotationSpan::At(float t) const {
    const Quaternion& a = from_;
    const Quaternion& target = target_;
    switch (kind_) {
        case Kind::Fixed:
            return target;
        case Kind::Nlerp:
            t = Mathf::Clamp01(t);
            return Quaternion{a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t,
                              a.w + (target.w - a.w) * t}
                .normalized();
        case Kind::Arc:
            break;
    }
    t = Mathf::Clamp01(t);
    const float sa = std::sin((1 - t) * theta_) / sinTheta_;
    const float sb = std::sin(t * theta_) / sinTheta_;
    return {a.x * sa + target.x * sb, a.y * sa + target.y * sb, a.z * sa + target.z * sb, a.w * sa + target.w * sb};
}

}  // namespace engine

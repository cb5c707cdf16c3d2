/*
 * Interpolates between two rotations in two stages. The constructor takes the shorter way round
 * and picks a blend or a true arc, then At applies the weight using those stored values.
 * BetweenKeys samples a finished span and turns it into a constant if the results agree bit for
 * bit.
 */
#include "platform/math/RotationSpan.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Unlike ==, this tells 0 from -0 and matches a NaN with itself, so BetweenKeys also asks for
// finite keys.
bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

RotationSpan::RotationSpan(const Quaternion& from, const Quaternion& to) : kind_(Kind::Arc), from_(from), target_(to) {
    float d = Quaternion::Dot(from, to);
    if (d < 0) {
        d = -d;
        target_ = {-to.x, -to.y, -to.z, -to.w};
    }
    // Below a half angle of about 1.8 degrees the sine nears zero and the arc's division loses
    // precision. theta_ and sinTheta_ stay 0, as Nlerp never reads them.
    if (d > 0.9995f) {
        kind_ = Kind::Nlerp;
        return;
    }
    theta_ = std::acos(d);
    sinTheta_ = std::sin(theta_);
}

// A finite key with itself comes out normalised whatever the weight; a few weights confirm it.
RotationSpan RotationSpan::BetweenKeys(const Quaternion& from, const Quaternion& to) {
    RotationSpan span(from, to);
    if (!SameBits(from, to) || !Finite(from)) return span;
    const Quaternion first = span.At(0.0f);
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        if (!SameBits(span.At(t), first)) return span;
    }
    span.kind_ = Kind::Fixed;
    // At returns target_ directly for a fixed span, so it must hold the sampled result, not the
    // raw key.
    span.target_ = first;
    return span;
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
    // The two weights need not sum to 1: halfway along a theta_ of 60 degrees both are 0.577.
    const float sa = std::sin((1 - t) * theta_) / sinTheta_;
    const float sb = std::sin(t * theta_) / sinTheta_;
    return {a.x * sa + target.x * sb, a.y * sa + target.y * sb, a.z * sa + target.z * sb, a.w * sa + target.w * sb};
}

}  // namespace engine

#pragma once
// The arc Quaternion::Slerp walks between two rotations, with what does not depend on the weight
// (the dot product, the shorter way round, the arc's angle and its sine) worked out once. Slerp is
// a span used once; an animation clip keeps one per pair of neighbouring keys and samples it every
// frame for the price of the weight's part alone.
#include "platform/math/Quaternion.h"

namespace engine {

class RotationSpan {
public:
    RotationSpan() = default;
    RotationSpan(const Quaternion& from, const Quaternion& to);
    // The same span, marked fixed when every weight gives the same bits (two equal finite keys).
    static RotationSpan BetweenKeys(const Quaternion& from, const Quaternion& to);

    // The rotation at weight t, clamped to 0..1.
    Quaternion At(float t) const;
    // True when every weight gives the same rotation: a bone still holding what this span wrote
    // needs no new write.
    bool fixed() const { return kind_ == Kind::Fixed; }

private:
    enum class Kind { Fixed, Nlerp, Arc };
    Kind kind_ = Kind::Fixed;
    Quaternion from_, target_;  // target_: the second key on the shorter way round; Fixed: the value
    float theta_ = 0, sinTheta_ = 0;
};

}  // namespace engine

#pragma once
// Quaternion::Slerp between two fixed keys, with what does not depend on the weight (the dot
// product, the shorter way round, the arc's angle and its sine) worked out once when the clip is
// built. At() gives Slerp's result bit for bit: the same operations on the same values.
#include "platform/math/Quaternion.h"

namespace engine {

class RotationSpan {
public:
    RotationSpan() = default;
    RotationSpan(const Quaternion& from, const Quaternion& to);

    Quaternion At(float t) const;
    // True when every weight gives the same rotation (two equal keys): a bone still holding what
    // this span wrote needs no new write.
    bool fixed() const { return kind_ == Kind::Fixed; }

private:
    enum class Kind { Fixed, Nlerp, Arc };
    Kind kind_ = Kind::Fixed;
    Quaternion from_, target_;  // target_: the second key on the shorter way round; Fixed: the value
    float theta_ = 0, sinTheta_ = 0;
};

}  // namespace engine

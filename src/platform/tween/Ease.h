#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutBounce,
    OutElastic,
};

// Maps progress t in [0, 1] to eased progress; every curve starts at 0 and ends at 1.
float EaseValue(Ease ease, float t);

}  // namespace engine

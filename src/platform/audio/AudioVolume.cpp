/*
 * Turns a requested volume into a usable gain, naming the owner in the log when it is NaN.
 */
#include "platform/audio/AudioVolume.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CheckedVolume(float volume, std::string_view owner) {
    // Comparisons with NaN are false, so clamp would let it through.
    if (std::isnan(volume)) {
        Log::Info("audio: volume for {} is not a number; using 0", owner);
        return 0.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine

#pragma once
// Frame time, written by the frame loop. During FixedUpdate deltaTime is fixedDeltaTime.

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float time = 0.0f;           // scaled seconds since the world started
    static inline float unscaledTime = 0.0f;
    static inline int frameCount = 0;
    // Frames longer than this are treated as this long, so a stall does not run a burst of fixed steps.
    static inline float maximumDeltaTime = 0.3333333f;
};

}  // namespace engine

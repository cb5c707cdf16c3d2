/*
 * Wraps steady_clock and sleep_for in plain double seconds; a NaN passed to SleepFor also returns
 * at once.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <thread>

namespace engine {

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine

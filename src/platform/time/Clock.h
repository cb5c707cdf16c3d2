#pragma once
// The clock of the frame loop: monotonic seconds for measuring frame times (never for
// dates, which come from Device::Now), and a sleep to hold a frame rate.

namespace engine {

// Seconds since an arbitrary start; never goes back.
double MonotonicSeconds();

// Blocks the calling thread for about `seconds`; returns at once for zero or less.
void SleepFor(double seconds);

}  // namespace engine

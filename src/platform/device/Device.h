#pragma once
// Device facts, the local clock, random numbers and quitting.
#include <cstdint>
#include <optional>

namespace engine {

// A local civil date and time (no time zone: whatever the device's local time reads).
struct LocalDateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // 1..366 (1 January is 1).
    int DayOfYear() const;
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;

    bool operator==(const LocalDateTime&) const = default;
};

class Device {
public:
    // Total memory (the system's MemTotal, else sysconf; in a browser navigator.deviceMemory),
    // read once; 0 if unknown.
    static int SystemMemoryMB();
    // There is no portable headless source for video memory, and phones share system memory
    // with the GPU, so this reports SystemMemoryMB() (including its override) unless overridden.
    static int GraphicsMemoryMB();
    // Tests and tools pretend to be another device; nullopt returns to the real value.
    static void OverrideMemoryMB(std::optional<int> system, std::optional<int> graphics);

    // The local wall clock (localtime_r), or the set clock. Safe from any thread.
    static LocalDateTime Now();
    // A set clock reads `at` (and runs on with the wall clock when `running`);
    // AdvanceClock moves it; ClearClock returns to the wall clock.
    // `at` is normalised like mktime (day 32 of January reads as 1 February); the set clock is
    // plain civil time, so no daylight-saving jumps. A running clock counts elapsed seconds on
    // the monotonic clock. AdvanceClock with no clock set starts a running clock at Now() +
    // seconds (seconds may be negative).
    static void SetClock(const LocalDateTime& at, bool running = false);
    static void AdvanceClock(int seconds);
    static void ClearClock();
    static bool ClockIsSet();
};

// Seedable random numbers, the same sequence for the same seed on every platform and standard
// library (std::mt19937_64, whose output the standard fixes, with the mapping to ranges done
// here). Unseeded, it starts from std::mt19937_64::default_seed; the app seeds it (--seed, or
// from the clock). Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    // Uniform (no modulo bias); a non-empty range uses one engine draw (rarely more).
    static int Range(int minInclusive, int maxExclusive);
    // Real in [minInclusive, maxInclusive], both ends reachable (2^24 evenly spaced steps of
    // the span, one engine draw). Reversed bounds give a value between them.
    static float Range(float minInclusive, float maxInclusive);
};

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace engine

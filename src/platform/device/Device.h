#pragma once
// Device facts, the local clock, random numbers and quitting.
#include <cstdint>
#include <optional>

namespace engine {

struct LocalDateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Device {
public:
    static int SystemMemoryMB();
    static int GraphicsMemoryMB();
    // Tests and tools pretend to be another device; nullopt returns to the real value.
    static void OverrideMemoryMB(std::optional<int> system, std::optional<int> graphics);

    static LocalDateTime Now();
    // A set clock reads `at` (and runs on with the wall clock when `running`);
    // AdvanceClock moves it; ClearClock returns to the wall clock.
    static void SetClock(const LocalDateTime& at, bool running = false);
    static void AdvanceClock(int seconds);
    static void ClearClock();
};

class Random {
public:
    static void Seed(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
};

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace engine

/*
 * Exercises the process-wide state behind Device and Application: memory figures, a clock that can
 * be set, and a quit flag. The calls are static, so what one call sets, the next one reads, and
 * the order of steps inside a test matters. Tests that compare with real time convert
 * LocalDateTime to plain seconds and allow a small gap, because time passes between two readings.
 * The calendar cases need no device state and work on date values alone.
 */
#include "platform/device/Device.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

using engine::Application;
using engine::Device;
using engine::LocalDateTime;

namespace {

// Every test runs in a run of its own, which leaves the device state as it found it.
class DeviceState : public testing::Test {
protected:
    RunServices services;
};

// The reference for an unset clock: local time broken down by the C library. tm counts years from
// 1900 and months from 0, so both are shifted to the calendar numbers LocalDateTime uses.
LocalDateTime WallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Runs from 0 at midnight to 86399 at 23:59:59; the date plays no part.
long long SecondsOfDay(const LocalDateTime& t) { return t.hour * 3600LL + t.minute * 60LL + t.second; }

// Plain civil seconds (timegm does calendar arithmetic without a time zone).
long long CivilSeconds(const LocalDateTime& t) {
    std::tm civil{};
    civil.tm_year = t.year - 1900;
    civil.tm_mon = t.month - 1;
    civil.tm_mday = t.day;
    civil.tm_hour = t.hour;
    civil.tm_min = t.minute;
    civil.tm_sec = t.second;
    return static_cast<long long>(timegm(&civil));
}

}  // namespace

// --- memory --------------------------------------------------------------------------------

using DeviceMemory = DeviceState;

TEST_F(DeviceMemory, RealSystemMemoryIsKnownAndStable) {
    const int megabytes = Device::SystemMemoryMB();
    EXPECT_GT(megabytes, 64);  // any machine that runs these tests
    EXPECT_EQ(Device::SystemMemoryMB(), megabytes);
    EXPECT_EQ(Device::GraphicsMemoryMB(), megabytes);  // documented: shared with the GPU
}

// Each call replaces both overrides at once. A nullopt drops the earlier override instead of
// keeping it, which is why the system figure is back to the real one after 4000.
TEST_F(DeviceMemory, OverridesReplaceAndReturn) {
    const int real = Device::SystemMemoryMB();
    Device::OverrideMemoryMB(4000, 4001);
    EXPECT_EQ(Device::SystemMemoryMB(), 4000);
    EXPECT_EQ(Device::GraphicsMemoryMB(), 4001);

    Device::OverrideMemoryMB(std::nullopt, 512);
    EXPECT_EQ(Device::SystemMemoryMB(), real);
    EXPECT_EQ(Device::GraphicsMemoryMB(), 512);

    // Graphics follows the system figure, overridden or not, unless it has its own override.
    Device::OverrideMemoryMB(3000, std::nullopt);
    EXPECT_EQ(Device::SystemMemoryMB(), 3000);
    EXPECT_EQ(Device::GraphicsMemoryMB(), 3000);

    // Zero is an override like any other number and does not mean "none"; only nullopt does that
    // here.
    Device::OverrideMemoryMB(0, 0);
    EXPECT_EQ(Device::SystemMemoryMB(), 0);
    EXPECT_EQ(Device::GraphicsMemoryMB(), 0);

    Device::OverrideMemoryMB(std::nullopt, std::nullopt);
    EXPECT_EQ(Device::SystemMemoryMB(), real);
    EXPECT_EQ(Device::GraphicsMemoryMB(), real);
}

// --- clock ---------------------------------------------------------------------------------

using DeviceClock = DeviceState;

// The second may tick over between readings, so Now() is bracketed by two wall readings and may
// equal either.
TEST_F(DeviceClock, UnsetClockReadsTheLocalWallClock) {
    EXPECT_FALSE(Device::ClockIsSet());
    const LocalDateTime before = WallClock();
    const LocalDateTime now = Device::Now();
    const LocalDateTime after = WallClock();
    EXPECT_TRUE(now == before || now == after);
}

TEST_F(DeviceClock, FixedClockReadsTheSetValue) {
    const LocalDateTime at{2024, 3, 2, 10, 0, 5};
    Device::SetClock(at);
    EXPECT_TRUE(Device::ClockIsSet());
    EXPECT_EQ(Device::Now(), at);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Device::Now(), at);
}

TEST_F(DeviceClock, AdvanceMovesTheSetClock) {
    Device::SetClock({2023, 12, 31, 23, 59, 30});
    Device::AdvanceClock(45);
    // 23:59:30 plus 45 seconds crosses minute, hour, day, month and year in one step.
    EXPECT_EQ(Device::Now(), (LocalDateTime{2024, 1, 1, 0, 0, 15}));
    // 1 January plus 59 days is day 60 of the year: 31 days of January and the 29th of February.
    Device::AdvanceClock(59 * 86400);  // 2024 is a leap year
    EXPECT_EQ(Device::Now(), (LocalDateTime{2024, 2, 29, 0, 0, 15}));
    // From 00:00:15, 16 seconds back lands one second before midnight, on the previous day.
    Device::AdvanceClock(-16);
    EXPECT_EQ(Device::Now(), (LocalDateTime{2024, 2, 28, 23, 59, 59}));
    Device::AdvanceClock(0);
    EXPECT_EQ(Device::Now(), (LocalDateTime{2024, 2, 28, 23, 59, 59}));
}

TEST_F(DeviceClock, SetValuesAreNormalised) {
    Device::SetClock({2023, 1, 32, 0, 0, 0});
    EXPECT_EQ(Device::Now(), (LocalDateTime{2023, 2, 1, 0, 0, 0}));
    // Month 13 of 2023 is January 2024; 24:60:60 adds up to 25 hours and 1 minute, giving 01:01:00
    // on the 2nd.
    Device::SetClock({2023, 13, 1, 24, 60, 60});
    EXPECT_EQ(Device::Now(), (LocalDateTime{2024, 1, 2, 1, 1, 0}));
    // Day 0 of March is 28 February, and second -1 then steps back into the 27th.
    Device::SetClock({2023, 3, 0, 0, 0, -1});
    EXPECT_EQ(Device::Now(), (LocalDateTime{2023, 2, 27, 23, 59, 59}));
}

TEST_F(DeviceClock, RunningClockRunsOnFromTheSetValue) {
    Device::SetClock({2024, 6, 30, 23, 59, 59}, /*running=*/true);
    EXPECT_EQ(Device::Now(), (LocalDateTime{2024, 6, 30, 23, 59, 59}));
    // Long enough to pass one full second but well short of two, so the clock should stand at
    // exactly 00:00:00 on 1 July.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const LocalDateTime later = Device::Now();
    EXPECT_EQ(later.month, 7);
    EXPECT_EQ(later.day, 1);
    EXPECT_EQ(SecondsOfDay(later), 0);
    Device::AdvanceClock(3600);
    EXPECT_EQ(Device::Now().hour, 1);
}

// With no clock set, advancing starts from the wall clock and counts as setting one. The two
// seconds of slack cover the time between the readings.
TEST_F(DeviceClock, AdvanceWithoutASetClockRunsAheadOfTheWallClock) {
    const LocalDateTime wall = WallClock();
    Device::AdvanceClock(86400);
    EXPECT_TRUE(Device::ClockIsSet());
    const long long ahead = CivilSeconds(Device::Now()) - CivilSeconds(wall);
    EXPECT_GE(ahead, 86400);
    EXPECT_LE(ahead, 86402);
}

TEST_F(DeviceClock, ClearReturnsToTheWallClock) {
    Device::SetClock({1999, 12, 31, 23, 59, 59});
    Device::ClearClock();
    EXPECT_FALSE(Device::ClockIsSet());
    const long long offWall = CivilSeconds(Device::Now()) - CivilSeconds(WallClock());
    EXPECT_LE(offWall, 0);
    EXPECT_GE(offWall, -2);
    Device::ClearClock();  // twice is harmless
    EXPECT_FALSE(Device::ClockIsSet());
}

// Days of the year count from 1, days of the week from 0 for Sunday to 6 for Saturday.
struct CalendarCase {
    LocalDateTime date;
    int dayOfYear;
    int dayOfWeek;
};

class DeviceCalendar : public testing::TestWithParam<CalendarCase> {};

TEST_P(DeviceCalendar, DayOfYearAndWeek) {
    EXPECT_EQ(GetParam().date.DayOfYear(), GetParam().dayOfYear);
    EXPECT_EQ(GetParam().date.DayOfWeek(), GetParam().dayOfWeek);
}

// 1900 is not a leap year, so 1 March is day 60 there, while in 2000 day 60 is 29 February. 32
// January 2024 is read as 1 February, a Thursday, and the 1969 case lies before the Unix epoch.
INSTANTIATE_TEST_SUITE_P(Dates, DeviceCalendar,
                         testing::Values(CalendarCase{{1970, 1, 1}, 1, 4}, CalendarCase{{2000, 2, 29}, 60, 2},
                                         CalendarCase{{2000, 12, 31}, 366, 0}, CalendarCase{{2023, 12, 31}, 365, 0},
                                         CalendarCase{{2024, 3, 2, 10, 0, 5}, 62, 6},
                                         CalendarCase{{2024, 1, 32}, 32, 4}, CalendarCase{{1900, 3, 1}, 60, 4},
                                         CalendarCase{{1969, 12, 31, 23, 59, 59}, 365, 3}));

// --- application ---------------------------------------------------------------------------

using DeviceApplication = DeviceState;

// Quit only raises a flag, so the test carries on after it. A second call changes nothing, and the
// flag stays up until ResetQuit.
TEST_F(DeviceApplication, QuitFlag) {
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
}

// Device: the local clock, and the civil-calendar arithmetic behind LocalDateTime.
#include "platform/device/Device.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 86400) is
// -1, not 0. Dates before 1970 depend on it.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so a leap day falls at the end; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Day within the March-based year, from 0: 1 March gives 0 and 1 January gives 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
constexpr CivilDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing: day 1460, the 29 February ending the
    // fourth year, gives 1459 / 365 = 3, where 1460 / 365 would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
// An era boundary: 11017 + 719468 is exactly 5 × 146097.
static_assert(DaysFromCivil(2000, 3, 1) == 11017);
static_assert(CivilFromDays(11017).year == 2000 && CivilFromDays(11017).month == 3);

// Seconds since 1970-01-01 00:00 of a civil date-time, normalising out-of-range fields.
std::int64_t ToCivilSeconds(const LocalDateTime& t) {
    // Counting in months carries an out-of-range month into the year: month 13 of 2023 is 24288
    // months, which reads back as January 2024.
    const std::int64_t months = static_cast<std::int64_t>(t.year) * 12 + (t.month - 1);
    const std::int64_t year = FloorDiv(months, 12);
    const int month = static_cast<int>(months - year * 12) + 1;
    // The day is added as an offset from the first of the month, so day 0 is the last day of the
    // month before.
    const std::int64_t days = DaysFromCivil(year, month, 1) + (static_cast<std::int64_t>(t.day) - 1);
    return days * kSecondsPerDay + static_cast<std::int64_t>(t.hour) * 3600 +
           static_cast<std::int64_t>(t.minute) * 60 + t.second;
}

LocalDateTime FromCivilSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // Flooring the days keeps this in 0 to 86399, so -1 second reads as 23:59:59 on 31 December
    // 1969.
    const auto inDay = static_cast<int>(seconds - days * kSecondsPerDay);
    const CivilDate date = CivilFromDays(days);
    return {static_cast<int>(date.year), date.month, date.day, inDay / 3600, inDay / 60 % 60, inDay % 60};
}

LocalDateTime WallNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec};
}

// The mutex guards all the other fields; baseSeconds and setAt belong together and are set under
// one lock.
struct ClockState {
    std::mutex mutex;
    bool set = false;
    bool running = false;
    std::int64_t baseSeconds = 0;  // civil seconds read at `setAt`
    std::chrono::steady_clock::time_point setAt;
};

ClockState& Clock() {
    static ClockState state;
    return state;
}

}  // namespace

// Normalises first, so the year subtracted is the one the date really falls in; 1 March 2024 gives
// 61.
int LocalDateTime::DayOfYear() const {
    const LocalDateTime normal = FromCivilSeconds(ToCivilSeconds(*this));
    return static_cast<int>(DaysFromCivil(normal.year, normal.month, normal.day) -
                            DaysFromCivil(normal.year, 1, 1)) + 1;
}

int LocalDateTime::DayOfWeek() const {
    const std::int64_t days = FloorDiv(ToCivilSeconds(*this), kSecondsPerDay);
    // The second step lifts negative remainders: day -5 gives -1, then 6, a Saturday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

LocalDateTime Device::Now() {
    ClockState& clock = Clock();
    std::lock_guard lock(clock.mutex);
    if (!clock.set) return WallNow();
    std::int64_t seconds = clock.baseSeconds;
    if (clock.running) {
        // Whole elapsed seconds only; a set clock that is not running keeps returning its base.
        seconds += std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - clock.setAt)
                       .count();
    }
    return FromCivilSeconds(seconds);
}

void Device::SetClock(const LocalDateTime& at, bool running) {
    ClockState& clock = Clock();
    std::lock_guard lock(clock.mutex);
    clock.set = true;
    clock.running = running;
    clock.baseSeconds = ToCivilSeconds(at);
    clock.setAt = std::chrono::steady_clock::now();
}

void Device::AdvanceClock(int seconds) {
    ClockState& clock = Clock();
    std::lock_guard lock(clock.mutex);
    if (!clock.set) {
        clock.set = true;
        clock.running = true;
        // Reads WallNow rather than Now, which would lock the same non-recursive mutex again.
        clock.baseSeconds = ToCivilSeconds(WallNow());
        clock.setAt = std::chrono::steady_clock::now();
    }
    // Only the base moves; setAt stays, so a running clock keeps the seconds already elapsed.
    clock.baseSeconds += seconds;
}

void Device::ClearClock() {
    ClockState& clock = Clock();
    std::lock_guard lock(clock.mutex);
    // The old base can stay: Now ignores it while unset, and setting the clock again overwrites
    // it.
    clock.set = false;
    clock.running = false;
}

bool Device::ClockIsSet() {
    ClockState& clock = Clock();
    std::lock_guard lock(clock.mutex);
    return clock.set;
}

}  // namespace engine

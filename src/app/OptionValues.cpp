/*
 * Checks and converts the text of command-line options, refusing what is not wholly a value. The
 * number, clock and size readers first look at the shape of the text and call WrongKind if it does
 * not fit, then at the value and call OutOfRange; the URL and non-empty readers use only
 * OutOfRange. Both throw CLI errors, so a reader that returns has a value the caller can use
 * without checking again.
 */
#include "app/OptionValues.h"

#include "platform/remote/RemoteFetch.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

[[noreturn]] void WrongKind(const std::string& option, const std::string& text, std::string_view wanted) {
    throw CLI::ConversionError(fmt::format("{}: wants {}, got \"{}\"", option, wanted, text),
                               CLI::ExitCodes::ConversionError);
}

[[noreturn]] void OutOfRange(const std::string& option, const std::string& text, std::string_view range) {
    throw CLI::ValidationError(option, fmt::format("\"{}\" is {}", text, range));
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An optional minus and digits, so "-1" reads as a number out of range, not as no number.
template <typename Int>
Int ReadInteger(const std::string& option, const std::string& text, Int low, Int high) {
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (!IsDigits(digits)) WrongKind(option, text, "a whole number");
    const std::string range = fmt::format("outside {}..{}", low, high);
    // Tested on the text, because "-0" would otherwise parse as 0 and pass for an option such as
    // --frames.
    if (text.starts_with('-') && low >= 0) OutOfRange(option, text, range);
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value at its initial 0, so the error has to be tested as well:
    // "99999999999" for an int from 0 to 2147483647 would otherwise be accepted as 0.
    if (error != std::errc{} || value < low || value > high) OutOfRange(option, text, range);
    return value;
}

// The month must be 1 to 12, since it indexes the table. 2024 and 2000 are leap years; 1900 is
// not, as it divides by 100 but not by 400.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Digits where the pattern has 'D', the pattern's own character elsewhere.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == 'D' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

// ReadClock has matched the pattern first, so the piece is two or four digits and stoi can neither
// throw nor overflow.
int Field(const std::string& text, std::size_t at, std::size_t length) {
    return std::stoi(text.substr(at, length));
}

}  // namespace

int ReadWholeNumber(const std::string& option, const std::string& text, int low, int high) {
    return ReadInteger(option, text, low, high);
}

std::uint64_t ReadSeed(const std::string& option, const std::string& text) {
    return ReadInteger(option, text, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
}

float ReadNumber(const std::string& option, const std::string& text, float low, float high) {
    // strtof skips leading blanks without complaint, so they are refused before it runs.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) WrongKind(option, text, "a number");
    char* end = nullptr;
    // strtof does not clear errno on success, so an ERANGE left by an earlier call would condemn a
    // good number.
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) WrongKind(option, text, "a number");
    // strtof also reads "nan", "inf" and hexadecimal; none of them is a decimal number in range.
    const bool decimal = text.find_first_not_of("0123456789+-.eE") == std::string::npos;
    // NaN compares false with both bounds, so the range tests alone would let it through.
    if (!decimal || errno == ERANGE || !std::isfinite(value) || value < low || value > high) {
        OutOfRange(option, text, fmt::format("not a number from {} to {}", low, high));
    }
    return value;
}

engine::LocalDateTime ReadClock(const std::string& option, const std::string& text) {
    if (!MatchesPattern(text, "DDDD-DD-DDTDD:DD:DD")) WrongKind(option, text, "YYYY-MM-DDTHH:MM:SS");
    const engine::LocalDateTime t{Field(text, 0, 4),  Field(text, 5, 2),  Field(text, 8, 2),
                                  Field(text, 11, 2), Field(text, 14, 2), Field(text, 17, 2)};
    // The month is tested before DaysInMonth uses it as an index. For 2023-02-29 that gives 28
    // days, so day 29 fails. The time fields need no lower bound, since the pattern leaves no room
    // for a minus.
    const bool exists = t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) &&
                        t.hour <= 23 && t.minute <= 59 && t.second <= 59;
    if (!exists) OutOfRange(option, text, "no date and time that exists");
    return t;
}

engine::WindowSize ReadWindowSize(const std::string& option, const std::string& text) {
    const std::size_t cross = text.find('x');
    const std::string_view view = text;
    // "540x" fails here on its empty right side and "540x960x2" on the second x, both as the wrong
    // kind of text.
    if (cross == std::string::npos || !IsDigits(view.substr(0, cross)) || !IsDigits(view.substr(cross + 1))) {
        WrongKind(option, text, "WxH such as 540x960");
    }
    const auto size = engine::ParseWindowSize(text);
    // Both sides are known to be digits by now, so a refusal is reported as a range error.
    if (!size) OutOfRange(option, text, fmt::format("not a size with both sides from 1 to {}", engine::kLargestWindowSide));
    return *size;
}

std::string ReadHttpUrl(const std::string& option, const std::string& text) {
    if (!engine::SplitHttpUrl(text)) OutOfRange(option, text, "not an http:// or https:// URL");
    return text;
}

std::string ReadNonEmpty(const std::string& option, const std::string& text) {
    if (text.empty()) OutOfRange(option, text, "empty; leave the option out for the default");
    return text;
}

/*
 * Manages a folder of numbered recordings under a limit on their count and on their total bytes.
 * The number in the name stands for age: List sorts by it, and MakeRoom picks the number after the
 * highest and deletes from the lowest up until both limits hold. It returns a path and does not
 * create the file.
 */
#include "replay/KeptRecordings.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "run-";
constexpr std::string_view kSuffix = ".vrec";

// The number in run-<number>.vrec; none for any other file.
std::optional<std::uint64_t> NumberOf(const fs::path& path) {
    const std::string name = path.filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    // The prefix ends in '-' and the suffix starts with '.', so the two cannot overlap in a short
    // name and the length cannot wrap below zero.
    const std::string_view digits = std::string_view(name).substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // All of the middle part must be digits, so "run-12a.vrec" and "run-.vrec" are passed over and
    // never deleted.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// A file whose size cannot be read counts as empty instead of throwing.
std::uintmax_t SizeOf(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

}  // namespace

std::vector<fs::path> KeptRecordings::List() const {
    std::vector<fs::path> found;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (NumberOf(entry.path())) found.push_back(entry.path());
    }
    // Compares numbers and not names: as text, run-1000000 would sort before run-999999.
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) { return *NumberOf(a) < *NumberOf(b); });
    return found;
}

std::optional<fs::path> KeptRecordings::MakeRoom() const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        engine::Log::Info("recording: cannot make {} ({}); this run is not kept", folder_.string(), error.message());
        return std::nullopt;
    }
    std::vector<fs::path> kept = List();
    // Counts on from the highest number, so gaps are not filled and the newest file sorts last.
    const std::uint64_t next = kept.empty() ? 1 : *NumberOf(kept.back()) + 1;
    std::uintmax_t bytes = 0;
    for (const fs::path& path : kept) bytes += SizeOf(path);
    // The new one takes a place and, until it is written, none of the budget.
    std::size_t oldest = 0;
    while (oldest < kept.size() && (kept.size() - oldest >= static_cast<std::size_t>(kCount) || bytes > kBudgetBytes)) {
        // The size has to be taken off before the file is removed, as afterwards it would read as
        // 0.
        bytes -= SizeOf(kept[oldest]);
        fs::remove(kept[oldest], error);
        ++oldest;
    }
    return folder_ / fmt::format("{}{:06}{}", kPrefix, next, kSuffix);
}

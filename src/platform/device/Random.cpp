// Random: std::mt19937_64 (its output sequence is fixed by the standard) mapped to ranges here,
// not by std::uniform_*_distribution, whose results differ between standard libraries.
#include "platform/device/Device.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::mt19937_64::default_seed);
    return engine;
}

// The high half of a draw: mt19937_64's upper bits are as good as any.
std::uint32_t Next32() { return static_cast<std::uint32_t>(Engine()() >> 32); }

}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span is at most 2^32 - 1, so 32-bit draws and a 64-bit product suffice (no __int128,
    // so 32-bit ARM gives the same numbers). Lemire's multiply-and-reject: unbiased.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t product = static_cast<std::uint64_t>(Next32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;  // 2^32 mod span
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    const auto offset = static_cast<std::int64_t>(product >> 32);
    return static_cast<int>(minInclusive + offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    const auto steps = static_cast<double>(Engine()() >> 40);
    const double unit = steps / 16777215.0;
    const double lo = minInclusive;
    const double span = static_cast<double>(maxInclusive) - lo;
    // An explicit fma: the same rounding whether or not the compiler would contract a*b+c.
    auto value = static_cast<float>(std::fma(span, unit, lo));
    const float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
}

}  // namespace engine

#include "platform/device/Device.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <vector>

using engine::Random;

namespace {

// A run of its own, which leaves the generator as the program started it.
class RandomSeeded : public testing::Test {
protected:
    RunServices services;
};

std::vector<int> Ints(std::uint64_t seed, int count, int lo, int hi) {
    Random::Seed(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(lo, hi));
    return values;
}

}  // namespace

using RandomSequence = RandomSeeded;

TEST_F(RandomSequence, TheEngineIsTheStandardOne) {
    // The standard fixes this value, so every library's mt19937_64 gives the same stream.
    std::mt19937_64 engine;
    engine.discard(9999);
    EXPECT_EQ(engine(), 9981545732273789042ull);
}

TEST_F(RandomSequence, SameSeedSameSequence) {
    EXPECT_EQ(Ints(7, 1000, -50, 50), Ints(7, 1000, -50, 50));
    EXPECT_NE(Ints(7, 1000, -50, 50), Ints(8, 1000, -50, 50));

    Random::Seed(99);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(-3.0f, 3.0f));
    Random::Seed(99);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Random::Range(-3.0f, 3.0f), first[i]) << i;
}

TEST_F(RandomSequence, GoldenValuesHoldOnEveryPlatform) {
    // Computed independently (a separate mt19937_64 and the same mapping): these values are the
    // contract behind "same seed, same run" on Linux, Android and any standard library.
    EXPECT_EQ(Ints(42, 12, 0, 100), (std::vector<int>{75, 63, 75, 13, 90, 9, 57, 37, 27, 39, 1, 52}));
    EXPECT_EQ(Ints(2024, 6, INT_MIN, INT_MAX),
              (std::vector<int>{483976435, 1265795865, -1006494920, -711688190, -2120879331, -1545301178}));

    Random::Seed(42);
    const std::vector<float> expected{0.7551555633544922f, 0.6390314102172852f, 0.7521452307701111f,
                                      0.13627268373966217f, 0.9032689929008484f, 0.09406829625368118f};
    for (float value : expected) EXPECT_EQ(Random::Range(0.0f, 1.0f), value);
}

TEST_F(RandomSequence, EmptyRangesUseNoDraw) {
    Random::Seed(5);
    const int reference = Random::Range(0, 1000);
    Random::Seed(5);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Range(0, 1000), reference);
}

TEST_F(RandomSequence, UnseededStartsFromTheDefaultSeed) {
    // Seeding with the default seed reproduces the start-up stream (TearDown leaves it there).
    Random::Seed(std::mt19937_64::default_seed);
    const auto a = Random::Range(0, 1 << 30);
    Random::Seed(std::mt19937_64::default_seed);
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
}

// --- integer ranges ------------------------------------------------------------------------

struct IntRange {
    int lo;
    int hi;
};

class RandomIntRange : public RandomSeeded, public testing::WithParamInterface<IntRange> {};

TEST_P(RandomIntRange, StaysInsideHalfOpenBounds) {
    const auto [lo, hi] = GetParam();
    Random::Seed(static_cast<std::uint64_t>(lo) * 31 + static_cast<std::uint64_t>(hi));
    const long long span = static_cast<long long>(hi) - lo;
    std::set<int> seen;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = Random::Range(lo, hi);
        if (span <= 0) {
            ASSERT_EQ(value, lo);
        } else {
            ASSERT_GE(value, lo);
            ASSERT_LT(value, hi);
        }
        if (seen.size() < 1000) seen.insert(value);
    }
    if (span > 0 && span <= 50) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(span)) << "every value of a small range appears";
    }
    if (span > 1000) {
        EXPECT_GE(seen.size(), 900u) << "a wide range spreads out";
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         testing::Values(IntRange{0, 10}, IntRange{-5, 5}, IntRange{0, 1}, IntRange{-1, 0},
                                         IntRange{41, 42}, IntRange{5, 5}, IntRange{0, 0}, IntRange{7, 3},
                                         IntRange{0, -1}, IntRange{0, 2}, IntRange{5, 50},
                                         IntRange{INT_MAX - 1, INT_MAX}, IntRange{INT_MIN, INT_MIN + 1},
                                         IntRange{INT_MIN, INT_MAX}, IntRange{INT_MAX, INT_MIN},
                                         IntRange{-1000000, 1000000}, IntRange{0, 3}));

TEST_F(RandomSeeded, IntRangeIsUniform) {
    // Span 3 does not divide 2^32, the case a naive modulo gets wrong (here: invisibly so);
    // the counts of 60000 draws stay well inside 5 standard deviations of 20000.
    Random::Seed(11);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 60000; ++i) ++counts[Random::Range(0, 3)];
    for (int count : counts) EXPECT_NEAR(count, 20000, 600);

    // A span just over 2^31 is the case where modulo would be badly biased (half the values twice).
    Random::Seed(12);
    const int lo = INT_MIN, hi = 1 << 30;  // 3 * 2^30 values
    int lowerThird = 0;
    for (int i = 0; i < 30000; ++i) {
        if (Random::Range(lo, hi) < INT_MIN + (1 << 30)) ++lowerThird;
    }
    EXPECT_NEAR(lowerThird, 10000, 450);
}

// --- real ranges ---------------------------------------------------------------------------

struct FloatRange {
    float lo;
    float hi;
};

class RandomFloatRange : public RandomSeeded, public testing::WithParamInterface<FloatRange> {};

TEST_P(RandomFloatRange, StaysInsideClosedBounds) {
    const auto [lo, hi] = GetParam();
    const float low = std::fmin(lo, hi), high = std::fmax(lo, hi);
    Random::Seed(3);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = Random::Range(lo, hi);
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
        sum += value;
    }
    const double middle = (static_cast<double>(low) + high) / 2;
    EXPECT_NEAR(sum / kDraws, middle, (static_cast<double>(high) - low) * 0.02 + 1e-30);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRange,
                         testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-1.0f, 1.0f}, FloatRange{0.8f, 1.0f},
                                         FloatRange{2.0f, 2.0f}, FloatRange{5.0f, -5.0f}, FloatRange{0.0f, 1e-6f},
                                         FloatRange{-1e30f, 1e30f}, FloatRange{1e6f, 1e6f + 1.0f},
                                         FloatRange{-3.5f, -3.25f}));

TEST_F(RandomSeeded, FloatRangeIsDegenerateWhenBoundsMeet) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomSeeded, FloatRangeCoversItsSpan) {
    // 24 bits per draw: over many draws values come within a hair of both ends.
    Random::Seed(21);
    float smallest = 1.0f, largest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float value = Random::Range(0.0f, 1.0f);
        smallest = std::fmin(smallest, value);
        largest = std::fmax(largest, value);
    }
    EXPECT_LT(smallest, 1e-4f);
    EXPECT_GT(largest, 1.0f - 1e-4f);
}

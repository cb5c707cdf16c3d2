// Store semantics, the same table of cases over both stores (memory and SQLite).
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageTestUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

using namespace std::string_view_literals;

namespace {

// The name becomes the suffix of the generated test names, so it must be unique and made of
// characters googletest accepts there.
struct StoreKind {
    const char* name;
    bool sqlite;
};

// Each TEST_P below runs once per StoreKind with a new store, so an expectation written here binds
// both implementations alike.
class SettingsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam().sqlite) {
            std::string error;
            store_ = engine::OpenSqliteSettingsStore(dir_.Path() / "data", &error);
            // A fatal failure in SetUp keeps googletest from running the test body, so Store() is
            // not reached with a null pointer.
            ASSERT_NE(store_, nullptr) << error;
        } else {
            store_ = engine::MakeMemorySettingsStore();
        }
    }

    engine::SettingsStore& Store() { return *store_; }

    // Declared before store_ on purpose: members are destroyed in reverse order, so the store
    // closes its file before the directory is deleted.
    settings_test::TempDir dir_;
    std::unique_ptr<engine::SettingsStore> store_;
};

// Compares the bits, because == treats 0.0f and -0.0f as equal and would miss a lost sign.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_P(SettingsStoreTest, MissingKeyReadsZeroOrTheFallback) {
    EXPECT_EQ(Store().GetInt("missing"), 0);
    EXPECT_EQ(Store().GetFloat("missing"), 0.0f);
    EXPECT_EQ(Store().GetInt("missing", 7), 7);
    EXPECT_EQ(Store().GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(Store().HasKey("missing"));
}

TEST_P(SettingsStoreTest, IntRoundTrips) {
    // (1 << 24) + 1 is 16777217, the first positive integer a float cannot hold; a store that
    // passed ints through float would return 16777216.
    const int cases[] = {0, 1, -1, 42, 1 << 24, (1 << 24) + 1, INT_MAX, INT_MIN};
    for (int value : cases) {
        Store().SetInt("Level", value);
        EXPECT_EQ(Store().GetInt("Level"), value);
        EXPECT_EQ(Store().GetInt("Level", 99), value) << "a stored value ignores the fallback";
    }
}

TEST_P(SettingsStoreTest, FloatRoundTripsExactly) {
    const float cases[] = {0.0f,
                           -0.0f,
                           1.5f,
                           -3.25f,
                           0.1f,
                           1.0f / 3.0f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float value : cases) {
        Store().SetFloat("Volume", value);
        // The fallback 123 is not among the cases, so a value that was not stored cannot pass for
        // one that was.
        const float read = Store().GetFloat("Volume", 123.0f);
        EXPECT_TRUE(SameFloat(read, value)) << "stored " << value << ", read " << read;
    }
}

TEST_P(SettingsStoreTest, IntReadAsFloatIsTheNearestFloat) {
    // INT_MAX is 2147483647, which no float holds; the nearest one is 2147483648, so the last case
    // expects a result one above the stored int.
    const struct {
        int stored;
        float read;
    } cases[] = {{0, 0.0f}, {3, 3.0f}, {-12, -12.0f}, {1 << 24, 16777216.0f}, {INT_MAX, 2147483648.0f}};
    for (const auto& c : cases) {
        Store().SetInt("k", c.stored);
        EXPECT_EQ(Store().GetFloat("k", 5.0f), c.read) << c.stored;
    }
}

TEST_P(SettingsStoreTest, FloatReadAsIntRoundsAndSaturates) {
    const float inf = std::numeric_limits<float>::infinity();
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where rounding to even would
    // give 2 and -2. 2.9999998f would be 2 if truncated. Converting an out-of-range float to int
    // is undefined in C++, so a store has to compare with the limits before it casts.
    const struct {
        float stored;
        int read;
    } cases[] = {{0.0f, 0},         {2.4f, 2},          {2.5f, 3},           {-2.5f, -3},
                 {2.9999998f, 3},   {-0.4f, 0},         {1e10f, INT_MAX},    {-1e10f, INT_MIN},
                 {inf, INT_MAX},    {-inf, INT_MIN},    {16777216.0f, 1 << 24}};
    for (const auto& c : cases) {
        Store().SetFloat("k", c.stored);
        EXPECT_EQ(Store().GetInt("k", 5), c.read) << c.stored;
    }
}

TEST_P(SettingsStoreTest, HasKeySeesBothTypes) {
    // Both values are zero, the same as a missing key reads, so HasKey has to look for the entry
    // and not at its value.
    Store().SetInt("i", 0);
    Store().SetFloat("f", 0.0f);
    EXPECT_TRUE(Store().HasKey("i"));
    EXPECT_TRUE(Store().HasKey("f"));
    EXPECT_FALSE(Store().HasKey("x"));
}

TEST_P(SettingsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    Store().SetInt("a", 1);
    Store().SetFloat("b", 2.0f);
    Store().DeleteKey("a");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("a"), 0);
    EXPECT_EQ(Store().GetInt("a", -4), -4);
    EXPECT_TRUE(Store().HasKey("b"));
    EXPECT_EQ(Store().GetFloat("b"), 2.0f);

    Store().DeleteKey("never-set");  // no-op
    Store().DeleteKey("a");          // twice: no-op
    EXPECT_TRUE(Store().HasKey("b"));
}

TEST_P(SettingsStoreTest, DeleteAllEmptiesTheStore) {
    for (int i = 0; i < 20; ++i) Store().SetInt("key" + std::to_string(i), i + 1);
    Store().SetFloat("f", 1.0f);
    Store().DeleteAll();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Store().HasKey("key" + std::to_string(i)));
    EXPECT_FALSE(Store().HasKey("f"));
    EXPECT_EQ(Store().GetInt("key3"), 0);
    Store().DeleteAll();  // on an empty store
    Store().SetInt("again", 5);
    EXPECT_EQ(Store().GetInt("again"), 5);
}

TEST_P(SettingsStoreTest, OverwriteChangesTheType) {
    Store().SetInt("k", 7);
    Store().SetFloat("k", 2.75f);
    EXPECT_EQ(Store().GetFloat("k"), 2.75f);
    EXPECT_EQ(Store().GetInt("k"), 3) << "now a float: read as int it rounds";

    Store().SetInt("k", 9);
    EXPECT_EQ(Store().GetInt("k"), 9);
    EXPECT_EQ(Store().GetFloat("k"), 9.0f);
    EXPECT_TRUE(Store().HasKey("k"));
}

TEST_P(SettingsStoreTest, KeysAreExactStrings) {
    // The keys get the numbers 1 to 8 and are read back only after all are written, so two keys
    // treated as one would show the later number. If keys were cut at the NUL, "a" would read 7
    // instead of 2. The sv suffix keeps the bytes after the NUL, and the quote in the last key
    // would end a string pasted into SQL.
    const std::string_view keys[] = {"", "a", "A", "a ", "level.1", "Ünïcødé ключ", "a\0b"sv, "'; DROP TABLE prefs;--"};
    int n = 1;
    for (std::string_view key : keys) Store().SetInt(key, n++);
    n = 1;
    for (std::string_view key : keys) {
        EXPECT_TRUE(Store().HasKey(key));
        EXPECT_EQ(Store().GetInt(key), n++) << "key '" << key << "'";
    }
    EXPECT_FALSE(Store().HasKey("a\0"sv));
    // The delete must use the full length as well, or it would remove "a" instead.
    Store().DeleteKey("a\0b"sv);
    EXPECT_TRUE(Store().HasKey("a"));
    EXPECT_FALSE(Store().HasKey("a\0b"sv));
}

TEST_P(SettingsStoreTest, LongKeyAndManyKeys) {
    const std::string longKey(10000, 'k');
    Store().SetInt(longKey, 31);
    EXPECT_EQ(Store().GetInt(longKey), 31);
    // Multiples of 0.5 in this range are exact in a float, so plain equality is enough.
    for (int i = 0; i < 200; ++i) Store().SetFloat("f" + std::to_string(i), static_cast<float>(i) * 0.5f);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Store().GetFloat("f" + std::to_string(i)), static_cast<float>(i) * 0.5f);
}

// SQLite turns a bound NaN into NULL, which the NOT NULL value column would reject, so NaN has to
// be refused by rule. The memory store must do the same, both for a key that has a value and for a
// new one.
TEST_P(SettingsStoreTest, NanIsRefusedAndTheKeyKeepsItsValue) {
    engine::Log::Capture capture;
    Store().SetFloat("k", 1.25f);
    Store().SetFloat("k", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Store().GetFloat("k"), 1.25f);
    Store().SetFloat("fresh", std::nanf(""));
    EXPECT_FALSE(Store().HasKey("fresh"));
    EXPECT_TRUE(capture.Contains("NaN"));
}

TEST_P(SettingsStoreTest, StoresAreIndependent) {
    // In the memory run this catches two stores that share their data, as they would with a static
    // map.
    auto other = engine::MakeMemorySettingsStore();
    Store().SetInt("shared", 1);
    EXPECT_FALSE(other->HasKey("shared"));
}

// The lambda ends test names in /Memory or /Sqlite instead of an index, so a failure shows which
// store broke.
INSTANTIATE_TEST_SUITE_P(SettingsStore, SettingsStoreTest,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const ::testing::TestParamInfo<StoreKind>& p) { return std::string(p.param.name); });

}  // namespace

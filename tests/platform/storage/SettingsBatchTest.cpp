// A batch of sets commits once: nothing of it is visible or saved before it closes, all of it after.
#include "platform/log/Log.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageTestUtil.h"
#include "support/DiskFull.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;
using settings_test::RawDb;
using settings_test::TempDir;

namespace {

// Checks that a SettingsBatch turns sets and deletes into a single commit, made by Commit or by
// the close of the outermost batch, and that a failed commit drops them together. The SQLite tests
// judge this from a second raw connection, which sees committed rows only, or by opening the
// directory again. The memory store tests go through the store's own reads and switch failure on
// with FailWrites.
std::string Count(RawDb& raw) { return raw.Scalar("SELECT count(*) FROM prefs"); }

}  // namespace

TEST(SettingsBatch, CommitsOnceWhenTheOutermostBatchCloses) {
    TempDir tmp;
    auto store = engine::OpenSqliteSettingsStore(tmp.Path(), nullptr);
    ASSERT_NE(store, nullptr);
    RawDb other(tmp.Path() / "prefs.sqlite");
    {
        engine::SettingsBatch batch(*store);
        store->SetInt("Diamond", 120);
        {
            engine::SettingsBatch inner(*store);  // joins the outer batch
            store->SetInt("Level", 3);
        }
        // Diamond and Level are both written by now, yet the other connection counts no rows,
        // while the store itself already reads Level as 3.
        EXPECT_EQ(Count(other), "0") << "the inner batch's close committed";
        EXPECT_EQ(store->GetInt("Level"), 3) << "a batch reads its own writes";
        store->SetFloat("soundValue", 0.5f);
    }
    // Diamond, Level and soundValue arrive together as three rows.
    EXPECT_EQ(Count(other), "3");
    store->SetInt("Level", 4);  // after the batch, sets commit at once again
    EXPECT_EQ(other.Scalar("SELECT value FROM prefs WHERE key = 'Level'"), "4");
}

// A process that dies inside a batch (no destructors, as in a kill) saved nothing of it.
TEST(SettingsBatchDeathTest, AProcessThatDiesInsideABatchSavesNoneOfIt) {
    TempDir tmp;
    const fs::path dir = tmp.Path();
    // The set of 100 comes before the batch and is committed at once, so it is what the parent
    // must find. The batch is on the heap so that no scope end closes it before _Exit, and 150 and
    // Level are lost with the child.
    EXPECT_EXIT(
        {
            auto store = engine::OpenSqliteSettingsStore(dir, nullptr);
            if (!store) std::_Exit(2);
            store->SetInt("Diamond", 100);
            auto* batch = new engine::SettingsBatch(*store);
            store->SetInt("Diamond", 150);
            store->SetInt("Level", 1);
            (void)batch;  // never closed
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    auto store = engine::OpenSqliteSettingsStore(dir, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Diamond"), 100);
    EXPECT_FALSE(store->HasKey("Level"));
}

TEST(SettingsBatch, TheMemoryStoreAppliesABatchsWritesAlike) {
    auto store = engine::MakeMemorySettingsStore();
    {
        // The delete follows a set of the same key that is still pending, so the order inside the
        // batch has to be kept for Level to end up absent.
        engine::SettingsBatch batch(*store);
        store->SetInt("Level", 2);
        store->DeleteKey("Level");
        store->SetInt("Diamond", 5);
    }
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_EQ(store->GetInt("Diamond"), 5);
}

TEST(SettingsBatch, AFailedCommitKeepsNoneOfTheBatchAndSaysSo) {
    TempDir tmp;
    auto store = engine::OpenSqliteSettingsStore(tmp.Path(), nullptr);
    ASSERT_NE(store, nullptr);
    store->SetInt("Diamond", 100);
    store->SetInt("Level", 4);
    {
        engine::Log::Capture capture;
        // Declared before the batch, so the batch is destroyed first, while the disk is still
        // full.
        DiskFull full(tmp.Path() / "prefs.sqlite-wal");
        engine::SettingsBatch batch(*store);
        store->SetInt("Diamond", 40);  // a price ...
        store->SetInt("LevelHitPoint", 1);  // ... and what it paid for
        EXPECT_FALSE(batch.Commit());
        EXPECT_FALSE(batch.Commit()) << "a second call repeats the answer";
        EXPECT_TRUE(capture.Contains("none of its changes are kept"));
        EXPECT_EQ(store->GetInt("Diamond"), 100);
        EXPECT_FALSE(store->HasKey("LevelHitPoint"));
        // Commit has already ended the batch, so this set stands alone and fails on its own.
        store->SetInt("Level", 5);
        EXPECT_EQ(store->GetInt("Level"), 4) << "a set that cannot be saved keeps the old value";
    }
    {
        engine::SettingsBatch batch(*store);
        store->SetInt("Diamond", 40);
        EXPECT_TRUE(batch.Commit()) << "saves work again once there is room";
    }
    // Closing and opening again reads the values from disk, so a leftover of the failed batch
    // could not hide behind the open store.
    store.reset();
    store = engine::OpenSqliteSettingsStore(tmp.Path(), nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Diamond"), 40);
    EXPECT_EQ(store->GetInt("Level"), 4);
    EXPECT_FALSE(store->HasKey("LevelHitPoint"));
}

TEST(SettingsBatch, TheMemoryStoreFailsLikeAFullDisk) {
    engine::Log::Capture capture;
    engine::MemorySettingsStore store;
    store.SetInt("Diamond", 100);
    store.FailWrites(true);
    store.SetInt("Diamond", 1);
    store.DeleteKey("Diamond");
    EXPECT_EQ(store.GetInt("Diamond"), 100) << "sets and deletes outside a batch are refused";
    {
        engine::SettingsBatch batch(store);
        store.SetInt("Diamond", 40);
        store.SetInt("LevelHitPoint", 1);
        EXPECT_EQ(store.GetInt("Diamond"), 40) << "a batch reads its own writes";
        {
            // The inner batch joins the outer one, so the refused DeleteAll must not cost the
            // saved Diamond of 100 either.
            engine::SettingsBatch inner(store);
            store.DeleteAll();
            EXPECT_FALSE(inner.Commit());
        }
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(store.GetInt("Diamond"), 100);
    EXPECT_FALSE(store.HasKey("LevelHitPoint"));
    store.FailWrites(false);
    engine::SettingsBatch batch(store);
    store.SetInt("Diamond", 40);
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(store.GetInt("Diamond"), 40);
}

/*
 * Checks that the static PlayerPrefs calls act on the store of a live RunServices, and that with
 * none alive they work on a separate fallback and log one line about it.
 */
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsStorePlayerPrefs, ForwardsToTheRunsStore) {
    RunServices services;
    engine::SettingsStore* store = &services.store();
    engine::PlayerPrefs::SetInt("Level", 5);
    engine::PlayerPrefs::SetFloat("Volume", 0.5f);
    // Written through PlayerPrefs but read through the store itself, so values kept privately by
    // PlayerPrefs would fail here.
    EXPECT_EQ(store->GetInt("Level"), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Level"));
    engine::PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(store->HasKey("Level"));
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("Volume"));
    EXPECT_EQ(&engine::PlayerPrefs::Store(), store);
}

TEST(SettingsStorePlayerPrefs, OutsideARunLogsOnceAndFallsBackToMemory) {
    engine::Log::Capture capture;
    // Four calls reach the fallback, yet one log line is expected below: the warning must not
    // repeat per call.
    engine::PlayerPrefs::SetInt("Level", 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 2);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Level"));
    engine::PlayerPrefs::DeleteAll();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("no settings store installed"));

    RunServices services;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Level")) << "the fallback's values are not in the run's store";
}

}  // namespace

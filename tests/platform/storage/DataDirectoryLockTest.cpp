// One process at a time owns a data directory.
#include "platform/storage/DataDirectoryLock.h"
#include "platform/storage/StorageTestUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;
using engine::DataDirectoryLock;
using settings_test::TempDir;

// Takes a data directory through DataDirectoryLock::Take and checks the Owned, InUse and Failed
// results with their messages. Ownership is an object handed out through the second argument:
// destroying it frees the directory, and so does the end of the process that holds it. Every test
// works inside its own TempDir.
TEST(DataDirectoryLock, ASecondOwnerIsRefusedUntilTheFirstLetsGo) {
    TempDir tmp;
    const fs::path dir = tmp.Path() / "new" / "vaulter";
    std::unique_ptr<DataDirectoryLock> first, second;
    std::string error;
    ASSERT_EQ(DataDirectoryLock::Take(dir, first, error), DataDirectoryLock::Result::Owned) << error;
    EXPECT_TRUE(fs::is_directory(dir)) << "the directory is made when missing";

    // Both takes run in one process, so a lock that belongs to the process, such as fcntl's, would
    // let this one through.
    EXPECT_EQ(DataDirectoryLock::Take(dir, second, error), DataDirectoryLock::Result::InUse);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(error.find("another copy of the game is using the data directory " + dir.string()), std::string::npos)
        << error;

    first.reset();
    EXPECT_EQ(DataDirectoryLock::Take(dir, second, error), DataDirectoryLock::Result::Owned) << error;
}

// The OS drops the lock of a process that ends without letting go (a kill, a crash).
TEST(DataDirectoryLockDeathTest, AnOwnerThatDiesLeavesTheDirectoryFree) {
    TempDir tmp;
    const fs::path dir = tmp.Path();
    // The child dies holding the lock, and the parent then takes the same directory. Exit code 1
    // would mean that the child never owned it.
    EXPECT_EXIT(
        {
            std::unique_ptr<DataDirectoryLock> lock;
            std::string error;
            if (DataDirectoryLock::Take(dir, lock, error) != DataDirectoryLock::Result::Owned) std::_Exit(1);
            lock.release();  // never closed
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::unique_ptr<DataDirectoryLock> lock;
    std::string error;
    EXPECT_EQ(DataDirectoryLock::Take(dir, lock, error), DataDirectoryLock::Result::Owned) << error;
}

TEST(DataDirectoryLock, ADirectoryThatCannotBeMadeFails) {
    TempDir tmp;
    // A regular file as the parent stops the creation for root too, which permissions would not.
    settings_test::WriteBytes(tmp.Path() / "file", "x");
    std::unique_ptr<DataDirectoryLock> lock;
    std::string error;
    EXPECT_EQ(DataDirectoryLock::Take(tmp.Path() / "file" / "vaulter", lock, error), DataDirectoryLock::Result::Failed);
    EXPECT_NE(error.find("cannot create the data directory"), std::string::npos) << error;
}

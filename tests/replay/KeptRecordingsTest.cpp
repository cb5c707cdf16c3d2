// The data folder keeps the last few runs' recordings, bounded in count and size.
#include "replay/KeptRecordings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class KeptRecordingsTest : public ::testing::Test {
protected:
    // The folder is named by process id and so shared by the tests of one process; removing it
    // lets the next one start empty.
    void TearDown() override { fs::remove_all(dataDir); }

    void Keep(int number, std::size_t bytes) {
        fs::create_directories(dataDir / KeptRecordings::kFolder);
        // Pads the number to six digits, 9 giving "run-000009.vrec". The subtraction is unsigned,
        // so numbers must not exceed six digits.
        std::ofstream(dataDir / KeptRecordings::kFolder / ("run-" + std::string(6 - std::to_string(number).size(), '0') +
                                                           std::to_string(number) + ".vrec"))
            << std::string(bytes, 'x');
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::path& path : KeptRecordings(dataDir).List()) names.push_back(path.filename().string());
        return names;
    }

    fs::path dataDir = fs::temp_directory_path() / ("vaulter-kept-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(KeptRecordingsTest, ANewRunDropsTheOldestBeyondTheCount) {
    // With no folder yet, numbering starts at 1. MakeRoom only names the new file and leaves
    // creating it to the caller.
    EXPECT_EQ(KeptRecordings(dataDir).MakeRoom(), dataDir / "recordings" / "run-000001.vrec");
    for (const int number : {3, 9, 10, 11, 12, 100}) Keep(number, 10);
    std::ofstream(dataDir / "recordings" / "notes.txt") << "a player's own file";
    // Runs 3 and 9 go, leaving four beside the new one. The next number follows the highest, 100,
    // and does not fill gaps.
    EXPECT_EQ(KeptRecordings(dataDir).MakeRoom(), dataDir / "recordings" / "run-000101.vrec");
    EXPECT_EQ(Names(), (std::vector<std::string>{"run-000010.vrec", "run-000011.vrec", "run-000012.vrec", "run-000100.vrec"}));
    EXPECT_TRUE(fs::exists(dataDir / "recordings" / "notes.txt"));
}

TEST_F(KeptRecordingsTest, ANewRunDropsTheOldestBeyondTheBudget) {
    // Rounded down, three thirds fit the budget and four exceed it, so only run 1 has to go.
    const std::size_t third = KeptRecordings::kBudgetBytes / 3;
    for (const int number : {1, 2, 3, 4}) Keep(number, third);
    KeptRecordings(dataDir).MakeRoom();
    EXPECT_EQ(Names(), (std::vector<std::string>{"run-000002.vrec", "run-000003.vrec", "run-000004.vrec"}));
}

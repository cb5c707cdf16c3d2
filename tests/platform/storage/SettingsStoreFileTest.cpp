// The SQLite store's file: schema, persistence, commit-at-once, corrupt files, unusable directories.
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageTestUtil.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using settings_test::RawDb;
using settings_test::TempDir;

namespace {

// Opens the SQLite settings store on directories prepared in many states and checks what ends up
// on disk, what the store reads back and what is logged. RawDb looks at the same file without the
// store, and IsAsideName and AsideFiles find the files that the store has moved out of the way. An
// unusable file leads to a fresh or salvaged store, while a directory or file that cannot be
// written makes the open fail and leaves the save where it is. This text is compared character by
// character with what SQLite keeps in sqlite_master.
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float')), value NOT NULL)";

// EXPECT does not end the test, so a failed open hands the null pointer on, and an ASSERT_NE in
// the calling test can stop there. An error text left behind by a successful open counts as a
// failure too.
std::unique_ptr<engine::SettingsStore> OpenOrFail(const fs::path& dir) {
    std::string error;
    auto store = engine::OpenSqliteSettingsStore(dir, &error);
    EXPECT_NE(store, nullptr) << error;
    EXPECT_TRUE(store == nullptr || error.empty()) << "error set on success: " << error;
    return store;
}

// prefs.sqlite.corrupt-<digits>, optionally -<digits> more (not the -wal/-shm companions).
bool IsAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite.corrupt-";
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    // The split is at the first dash: "1700000000-1" gives "1700000000" and "1" and passes, while
    // "1700000000-wal" and "1700000000-1-wal" fail on their second part.
    const auto dash = rest.find('-');
    const auto digits = [](const std::string& t) {
        // all_of is true for an empty range, so without the empty test a name that ends in a dash
        // would pass.
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash == std::string::npos ? digits(rest) : digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// With the error code, a directory that cannot be opened gives an empty list instead of an
// exception.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsAsideName(name)) found.push_back(entry.path());
    }
    // A directory is listed in no particular order, so sorting keeps the result stable.
    std::sort(found.begin(), found.end());
    return found;
}

// Tries a real write instead of reading the permission bits, because root may write whatever they
// say. The probe is removed again, so the directory stays as it was for the test.
bool CanWriteInto(const fs::path& dir) {
    const fs::path probe = dir / "probe";
    settings_test::WriteBytes(probe, "x");
    std::error_code ec;
    const bool wrote = fs::exists(probe, ec);
    fs::remove(probe, ec);
    return wrote;
}

// ---- the file ----------------------------------------------------------------------------------

TEST(SettingsStoreFile, CreatesTheDataDirectoryAndTheExactSchemaInWalMode) {
    TempDir tmp;
    // Three levels are missing, so the open has to create the whole chain and not just the last
    // directory.
    const fs::path dir = tmp.Path() / "deep" / "er" / "vaulter";
    auto store = OpenOrFail(dir);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(fs::is_regular_file(dir / "prefs.sqlite"));
    store->SetInt("Level", 4);
    store->SetFloat("Volume", 0.5f);

    RawDb raw(dir / "prefs.sqlite");
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"), kSchema);
    EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
    // The value column declares no type, so SQLite keeps the number as it was bound. typeof
    // therefore tells whether the store bound a real integer or float and not text.
    EXPECT_EQ(raw.Scalar("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'Level'"),
              "int:integer:4");
    EXPECT_EQ(raw.Scalar("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'Volume'"),
              "float:real:0.5");
    EXPECT_FALSE(raw.Exec("INSERT INTO prefs VALUES('bad', 'text', 1)")) << "the CHECK constraint is in place";
    EXPECT_TRUE(AsideFiles(dir).empty());
    for (const auto& entry : fs::directory_iterator(dir)) {
        // rfind from position 0 can match only at the start of the name, so npos means that the
        // name does not begin with the probe's prefix.
        EXPECT_EQ(entry.path().filename().string().rfind(".prefs-write-probe", 0), std::string::npos)
            << "probe file left behind";
    }
}

TEST(SettingsStoreFile, ValuesPersistAcrossCloseAndReopen) {
    TempDir tmp;
    {
        auto store = OpenOrFail(tmp.Path());
        ASSERT_NE(store, nullptr);
        store->SetInt("Level", 12);
        store->SetFloat("Sensitivity", 1.75f);
        store->SetInt("Gone", 1);
        // The key is the primary key, so the float set has to replace the int row, both type and
        // value.
        store->SetInt("Retyped", 3);
        store->SetFloat("Retyped", 3.5f);
        store->DeleteKey("Gone");
    }
    {
        auto store = OpenOrFail(tmp.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("Level"), 12);
        EXPECT_EQ(store->GetFloat("Sensitivity"), 1.75f);
        EXPECT_FALSE(store->HasKey("Gone"));
        EXPECT_EQ(store->GetFloat("Retyped"), 3.5f);
        // Done in the second session and checked in a third, so that the deletion itself is shown
        // to reach the disk.
        store->DeleteAll();
    }
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_FALSE(store->HasKey("Sensitivity"));
}

TEST(SettingsStoreFile, ASetIsVisibleToOtherConnectionsAtOnce) {
    TempDir tmp;
    auto first = OpenOrFail(tmp.Path());
    ASSERT_NE(first, nullptr);
    first->SetInt("Gems", 40);

    RawDb raw(tmp.Path() / "prefs.sqlite");
    EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'Gems'"), "40");

    // Two stores are open on one file. Each has to see what the other wrote, so neither can answer
    // from a copy it read when it opened.
    auto second = OpenOrFail(tmp.Path());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInt("Gems"), 40);
    second->SetFloat("Speed", 2.0f);
    second->DeleteKey("Gems");
    EXPECT_EQ(first->GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(first->HasKey("Gems"));
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "1");
}

TEST(SettingsStoreFile, ReadsTheSaveFormatWrittenByAnotherProgram) {
    TempDir tmp;
    {
        RawDb raw(tmp.Path() / "prefs.sqlite");
        ASSERT_TRUE(raw.Exec(kSchema));
        // The value column takes any storage class, so both odd rows are legal here. 9000000000 is
        // above INT_MAX (2147483647) and must be clamped, not wrapped, and 'seven' stays text
        // under the type 'int'.
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('Level', 'int', 7), ('Volume', 'float', 0.25), "
                             "('Huge', 'int', 9000000000), ('Text', 'int', 'seven')"));
        ASSERT_TRUE(raw.Exec("CREATE TABLE other(x)"));  // tables of others are left alone
    }
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_EQ(store->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store->GetInt("Huge"), INT_MAX) << "a wider integer saturates";
    EXPECT_EQ(store->GetInt("Text", -1), -1) << "a value that is not a number reads the fallback";
    EXPECT_TRUE(AsideFiles(tmp.Path()).empty());
    RawDb raw(tmp.Path() / "prefs.sqlite");
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'other'"), "1");
}

TEST(SettingsStoreFile, AcceptsTheSchemaSpelledDifferently) {
    TempDir tmp;
    {
        RawDb raw(tmp.Path() / "prefs.sqlite");
        // Lower case, other spacing and no CHECK: the store has to judge the columns and not
        // compare the text with kSchema.
        ASSERT_TRUE(raw.Exec("create table prefs (key text primary key, type text not null, value not null)"));
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('Level', 'int', 2)"));
    }
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Level"), 2);
    EXPECT_TRUE(AsideFiles(tmp.Path()).empty());
}

// The store writes its header when it creates the file, so an empty one was cut short or emptied
// by something else: it is logged and set aside, not silently taken as a new store.
TEST(SettingsStoreFile, AnEmptyFileIsMovedAsideWithALogLine) {
    TempDir tmp;
    settings_test::WriteBytes(tmp.Path() / "prefs.sqlite", "");
    // The capture has to be in place before the open, since the line is logged during it.
    engine::Log::Capture capture;
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    const auto aside = AsideFiles(tmp.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(settings_test::ReadBytes(aside[0]), "");
    EXPECT_TRUE(capture.Contains("is unusable (it is empty (0 bytes)); moved it to " + aside[0].string()));
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
}

// A set is committed when it returns: a process that ends without closing the store (no
// destructors, as in a crash or a kill) has still saved it.
TEST(SettingsStoreFileDeathTest, ASetSurvivesAProcessThatNeverCloses) {
    TempDir tmp;
    const fs::path dir = tmp.Path();
    // release() gives up the pointer without running the destructor, so no close writes the -wal
    // file back into the database, and the next open may have to recover the values from there.
    // Exit code 2 would mean that the store did not open in the child.
    EXPECT_EXIT(
        {
            auto store = engine::OpenSqliteSettingsStore(dir, nullptr);
            if (!store) std::_Exit(2);
            store->SetInt("Gems", 77);
            store->SetFloat("Best", 12.5f);
            store.release();  // never closed
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    auto store = OpenOrFail(dir);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Gems"), 77);
    EXPECT_EQ(store->GetFloat("Best"), 12.5f);
}

// ---- unusable files are moved aside ------------------------------------------------------------

TEST(SettingsStoreFile, AGarbageFileIsMovedAsideWithItsWalAndShm) {
    TempDir tmp;
    const fs::path file = tmp.Path() / "prefs.sqlite";
    std::string garbage;
    // 512 times 16 characters makes 8192 bytes, more than a SQLite header, so the file is refused
    // for its content and not for being too short.
    for (int i = 0; i < 512; ++i) garbage += "not a database! ";
    settings_test::WriteBytes(file, garbage);
    // A -wal or -shm left behind would lie beside the fresh database as if it belonged to it, so
    // both must move under the new name.
    settings_test::WriteBytes(tmp.Path() / "prefs.sqlite-wal", "old wal");
    settings_test::WriteBytes(tmp.Path() / "prefs.sqlite-shm", "old shm");

    // The name carries the time in seconds, so the clock is read on both sides of the open and the
    // stamp must fall between the two, ends included.
    const auto before = std::time(nullptr);
    engine::Log::Capture capture;
    auto store = OpenOrFail(tmp.Path());
    const auto after = std::time(nullptr);
    ASSERT_NE(store, nullptr);

    const auto aside = AsideFiles(tmp.Path());
    ASSERT_EQ(aside.size(), 1u);
    const long long stamp = std::stoll(aside[0].filename().string().substr(std::string("prefs.sqlite.corrupt-").size()));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(settings_test::ReadBytes(aside[0]), garbage);
    EXPECT_EQ(settings_test::ReadBytes(aside[0].string() + "-wal"), "old wal");
    EXPECT_EQ(settings_test::ReadBytes(aside[0].string() + "-shm"), "old shm");
    EXPECT_TRUE(capture.Contains("moved it to " + aside[0].string())) << "no log line";

    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    RawDb raw(file);
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"), kSchema);
}

TEST(SettingsStoreFile, TwoCorruptFilesInOneSecondGetDistinctNames) {
    TempDir tmp;
    engine::Log::Capture capture;
    for (int i = 0; i < 2; ++i) {
        // The second round overwrites the fresh store of the first. Both moves usually fall in the
        // same second, so the second name needs the extra "-<digits>" that IsAsideName allows, or
        // it would replace the first file.
        settings_test::WriteBytes(tmp.Path() / "prefs.sqlite", std::string(4096, static_cast<char>('a' + i)));
        auto store = OpenOrFail(tmp.Path());
        ASSERT_NE(store, nullptr);
    }
    EXPECT_EQ(AsideFiles(tmp.Path()).size(), 2u);
}

TEST(SettingsStoreFile, ADirectoryInThePlaceOfTheFileIsMovedAside) {
    TempDir tmp;
    // The directory has content, so the check below can tell that it was moved whole and not
    // deleted or emptied.
    fs::create_directories(tmp.Path() / "prefs.sqlite" / "inside");
    engine::Log::Capture capture;
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(AsideFiles(tmp.Path()).size(), 1u);
    EXPECT_TRUE(fs::is_directory(AsideFiles(tmp.Path())[0] / "inside"));
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
}

// ---- damaged files: what still reads is kept -----------------------------------------------------

std::string LongKey(int i) { return "key-" + std::to_string(i) + std::string(40, 'x'); }
// With keys of over 40 characters, this many rows spread the table and its index over several
// pages, so one lost page leaves others to read. The log texts of the damage cases spell the
// number out and must change with it.
constexpr int kDamagedRows = 500;

// A store of kDamagedRows rows, vacuumed so the table's pages come first and its index's last.
fs::path WriteManyRows(const fs::path& dir) {
    {
        auto store = OpenOrFail(dir);
        for (int i = 0; i < kDamagedRows; ++i) store->SetInt(LongKey(i), i);
    }
    // The store is closed by the end of its scope before this runs, and the temporary connection
    // goes with the statement, so the test can then treat the file as plain bytes.
    RawDb(dir / "prefs.sqlite").Exec("VACUUM");
    return dir / "prefs.sqlite";
}

// Where the pages of the table and of its index lie (SQLite's page statistics).
struct FileLayout {
    // The page numbers below count from 1, as SQLite does.
    int pageSize = 0;
    int tableRoot = 0;
    int middleTableLeaf = 0;
    int indexLeaf = 0;
    // The table or index that holds the last page of the file, which is what a cut at the end
    // destroys.
    std::string lastPageOwner;
};

// dbstat is a virtual table that SQLite has only when built with it. stoi throws on text that is
// not a number, so a failed query ends the test instead of damaging some other page.
FileLayout LayoutOf(const fs::path& file) {
    RawDb raw(file);
    const auto page = [&](const std::string& where) {
        return std::stoi(raw.Scalar("SELECT pageno FROM dbstat WHERE " + where));
    };
    // The values fill FileLayout by position. Four of them are ints, so swapping two would still
    // compile and send the damage to the wrong page.
    return {std::stoi(raw.Scalar("PRAGMA page_size")),
            std::stoi(raw.Scalar("SELECT rootpage FROM sqlite_master WHERE type = 'table'")),
            page("name = 'prefs' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 3"),
            page("name = 'sqlite_autoindex_prefs_1' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1"),
            raw.Scalar("SELECT name FROM dbstat ORDER BY pageno DESC LIMIT 1")};
}

// Pages count from 1, so with 4096-byte pages page 3 covers the bytes 8192 to 12287. The caller
// has to pass a page that lies wholly inside bytes.
void FillPage(std::string& bytes, const FileLayout& layout, int page, char with) {
    const auto at = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(layout.pageSize);
    for (int i = 0; i < layout.pageSize; ++i) bytes[at + static_cast<std::size_t>(i)] = with;
}

// One kind of damage and its expected outcome. The damage function edits the file's bytes in
// memory, and a lambda without captures converts to this plain pointer. The name becomes the
// suffix of the test's name.
struct DamageCase {
    const char* name;
    void (*damage)(std::string& bytes, const FileLayout& layout);
    int rowsKept;  // -1: some, not all
    const char* logged;
};

class SettingsStoreDamagedFile : public ::testing::TestWithParam<DamageCase> {};

// Builds an intact store, finds its pages, damages the bytes and writes them back. The next open
// must then move the damaged file aside, copy what still reads into a new store and log both the
// outcome and the new name.
TEST_P(SettingsStoreDamagedFile, KeepsTheRowsThatStillReadAndMovesTheFileAside) {
    const DamageCase& c = GetParam();
    TempDir tmp;
    const fs::path file = WriteManyRows(tmp.Path());
    const FileLayout layout = LayoutOf(file);
    // CutShortInTheIndex drops the last page and expects all rows to survive, which holds only if
    // that page belongs to the index.
    ASSERT_EQ(layout.lastPageOwner, "sqlite_autoindex_prefs_1") << "the index should end the file";
    std::string bytes = settings_test::ReadBytes(file);
    c.damage(bytes, layout);
    settings_test::WriteBytes(file, bytes);
    // Damage that SQLite does not notice would make the checks below prove nothing.
    ASSERT_NE(RawDb(file).Scalar("PRAGMA integrity_check"), "ok") << "the damage should fail the check";

    engine::Log::Capture capture;
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    const auto aside = AsideFiles(tmp.Path());
    ASSERT_EQ(aside.size(), 1u);
    // Salvaging may read the damaged file but not change it: the comparison is with the bytes as
    // they were after the damage.
    EXPECT_EQ(settings_test::ReadBytes(aside[0]), bytes) << "the damaged file is kept as it was";
    EXPECT_TRUE(capture.Contains(c.logged)) << "no log line with: " << c.logged;
    EXPECT_TRUE(capture.Contains(aside[0].string()));

    int kept = 0;
    for (int i = 0; i < kDamagedRows; ++i) {
        // A lost row is allowed here and counted below, but a row that is present must carry its
        // own number, so a key paired with another row's value fails.
        if (!store->HasKey(LongKey(i))) continue;
        ++kept;
        EXPECT_EQ(store->GetInt(LongKey(i)), i);
    }
    // How many rows sit in front of a lost leaf depends on the page layout, so that case only asks
    // for 1 to 499.
    if (c.rowsKept < 0) {
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, kDamagedRows);
    } else {
        EXPECT_EQ(kept, c.rowsKept);
    }
    EXPECT_EQ(RawDb(file).Scalar("PRAGMA integrity_check"), "ok");
    // The copy is built under this name and must have been renamed into place, or the next open
    // could take it for an interrupted salvage.
    EXPECT_FALSE(fs::exists(file.string() + ".salvage"));
    store->SetInt("after", 1);
    EXPECT_EQ(store->GetInt("after"), 1);
}

// The rows live in the table's pages, and the index only repeats the keys, so the three kinds of
// index damage keep all 500. Losing a table leaf costs the rows from there on, and losing the
// table's root leaves no way to any row.
INSTANTIATE_TEST_SUITE_P(
    SettingsStore, SettingsStoreDamagedFile,
    ::testing::Values(
        DamageCase{"FlippedByteInTheIndex",
                   [](std::string& bytes, const FileLayout& l) {
                       // The header of a leaf page takes 8 bytes, so this hits the high byte of
                       // the first cell pointer and moves it by 0x4000, or 16384 bytes.
                       bytes[static_cast<std::size_t>((l.indexLeaf - 1) * l.pageSize + 8)] ^= 0x40;
                   },
                   kDamagedRows, "copied its 500 readable rows into a fresh store and moved"},
        DamageCase{"AnIndexPageOverwritten", [](std::string& bytes, const FileLayout& l) { FillPage(bytes, l, l.indexLeaf, '\x5a'); },
                   kDamagedRows, "copied its 500 readable rows"},
        DamageCase{"CutShortInTheIndex",
                   [](std::string& bytes, const FileLayout& l) { bytes.resize(bytes.size() - static_cast<std::size_t>(l.pageSize)); },
                   kDamagedRows, "copied its 500 readable rows"},
        DamageCase{"ATablePageLost",
                   [](std::string& bytes, const FileLayout& l) { FillPage(bytes, l, l.middleTableLeaf, '\0'); },
                   -1, "(rows past the damage are lost)"},
        DamageCase{"TheTableRootLost", [](std::string& bytes, const FileLayout& l) { FillPage(bytes, l, l.tableRoot, '\x5a'); },
                   0, "started a fresh store"}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

// A stop between moving the damaged file aside and putting its copy in place.
TEST(SettingsStoreFile, ASalvagedCopyLeftAloneIsPutInPlace) {
    TempDir tmp;
    {
        auto store = OpenOrFail(tmp.Path());
        store->SetInt("Level", 9);
    }
    // The store is closed by now, so this one file holds everything. Renaming it leaves a good
    // .salvage with no prefs.sqlite beside it, and reading Level as 9 then shows that it was put
    // in place and not replaced by a fresh store.
    fs::rename(tmp.Path() / "prefs.sqlite", tmp.Path() / "prefs.sqlite.salvage");
    engine::Log::Capture capture;
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Level"), 9);
    EXPECT_TRUE(capture.Contains("put the salvaged copy"));
    EXPECT_FALSE(fs::exists(tmp.Path() / "prefs.sqlite.salvage"));
}

// A valid SQLite database whose prefs is not the save format.
class SettingsStoreWrongShape : public ::testing::TestWithParam<const char*> {};

// The marker table tells the two files apart afterwards: it must still read from the file moved
// aside and be absent from the new one, which shows that the old database was neither altered nor
// reused.
TEST_P(SettingsStoreWrongShape, IsMovedAsideWithItsContentKept) {
    TempDir tmp;
    {
        RawDb raw(tmp.Path() / "prefs.sqlite");
        ASSERT_TRUE(raw.Exec(GetParam())) << GetParam();
        ASSERT_TRUE(raw.Exec("CREATE TABLE marker(x); INSERT INTO marker VALUES('kept')"));
    }
    engine::Log::Capture capture;
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);

    const auto aside = AsideFiles(tmp.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(capture.Contains("moved it to")) << "no log line";
    {
        RawDb old(aside[0]);
        EXPECT_EQ(old.Scalar("SELECT x FROM marker"), "kept");
    }
    store->SetInt("Level", 1);
    EXPECT_EQ(store->GetInt("Level"), 1);
    RawDb raw(tmp.Path() / "prefs.sqlite");
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"), kSchema);
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'marker'"), "0");
}

// Each statement breaks the format in its own way: missing columns, an integer key, no primary
// key, columns that allow null, an extra column, or a view or index that has taken the name. REAL
// on value matters because SQLite would then store the int 4 as 4.0.
INSTANTIATE_TEST_SUITE_P(
    SettingsStore, SettingsStoreWrongShape,
    ::testing::Values("CREATE TABLE prefs(k, v)",                                                      //
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",                               //
                      "CREATE TABLE prefs(key INTEGER PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)",  //
                      "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value NOT NULL)",              //
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value)",                    //
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value REAL NOT NULL)",  //
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, extra)",  //
                      "CREATE TABLE t(x); CREATE VIEW prefs AS SELECT x FROM t",                       //
                      "CREATE TABLE t(x); CREATE INDEX prefs ON t(x)"));

// ---- directories that cannot hold the store ----------------------------------------------------

void ExpectOpenFails(const fs::path& dir, const std::string& fragment) {
    // Checks a failed open from both sides: the caller's message must hold the expected reason and
    // the directory, and the same text must be in the log. It uses EXPECT alone, so a test that
    // calls it goes on to its cleanup.
    engine::Log::Capture capture;
    std::string error;
    auto store = engine::OpenSqliteSettingsStore(dir, &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
    EXPECT_NE(error.find(dir.string()), std::string::npos) << "the message names the directory: " << error;
    EXPECT_TRUE(capture.Contains(error)) << "no log line";
    EXPECT_EQ(engine::OpenSqliteSettingsStore(dir, nullptr), nullptr) << "a null error pointer is fine";
}

TEST(SettingsStoreFile, ADataDirectoryUnderARegularFileFails) {
    TempDir tmp;
    settings_test::WriteBytes(tmp.Path() / "file", "x");
    ExpectOpenFails(tmp.Path() / "file" / "vaulter", "cannot create the data directory");
}

TEST(SettingsStoreFile, ADataDirectoryThatIsARegularFileFails) {
    TempDir tmp;
    settings_test::WriteBytes(tmp.Path() / "vaulter", "x");
    // Only the name is asked for here, so the wording of the reason is left open.
    ExpectOpenFails(tmp.Path() / "vaulter", "vaulter");
    EXPECT_EQ(settings_test::ReadBytes(tmp.Path() / "vaulter"), "x") << "left untouched";
}

TEST(SettingsStoreFile, AReadOnlyDataDirectoryFails) {
    TempDir tmp;
    const fs::path dir = tmp.Path() / "vaulter";
    fs::create_directories(dir);
    {
        // With a save already in place, the test can also show that the failed open neither moved
        // it aside nor lost its value.
        auto store = OpenOrFail(dir);  // an existing save, then the directory turns read-only
        ASSERT_NE(store, nullptr);
        store->SetInt("Level", 3);
    }
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    // Where the bits do not bind the user, the open would succeed and the test would fail for no
    // fault of the store. The mode is put back before the skip, so that the directory can be
    // cleaned up.
    if (CanWriteInto(dir)) {
        ::chmod(dir.c_str(), 0755);
        GTEST_SKIP() << "permissions do not stop this user (root?) from writing a 0555 directory";
    }
    ExpectOpenFails(dir, "not writable");
    ::chmod(dir.c_str(), 0755);
    EXPECT_TRUE(AsideFiles(dir).empty()) << "a read-only directory is not a corrupt file";
    auto store = OpenOrFail(dir);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Level"), 3);
}

// Root ignores directory permissions, and tests often run as root: there, a child process drops to
// an unprivileged user and checks the read-only path (elsewhere the test above covers it).
TEST(SettingsStoreFileDeathTest, AReadOnlyDataDirectoryFailsForAnUnprivilegedUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: AReadOnlyDataDirectoryFails covers this";
    TempDir tmp;
    ASSERT_EQ(::chmod(tmp.Path().c_str(), 0755), 0);  // let the unprivileged user in
    const fs::path dir = tmp.Path() / "vaulter";
    fs::create_directories(dir);
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    // Dropping root cannot be undone, so it happens in the child, and the user id goes last
    // because an unprivileged process may no longer change its groups. Exit code 10 means that the
    // drop failed, 11 that the store opened after all and 12 that the message was a different one.
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(10);
            std::string error;
            auto store = engine::OpenSqliteSettingsStore(dir, &error);
            if (store) std::_Exit(11);
            std::fprintf(stderr, "error: %s\n", error.c_str());
            std::_Exit(error.find("not writable") != std::string::npos ? 0 : 12);
        },
        ::testing::ExitedWithCode(0), "is not writable");
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite"));
}

// SQLite would open these read-only without a word, and every save would fail.
TEST(SettingsStoreFile, AStoreWhoseSharedMemoryFileIsADirectoryFails) {
    TempDir tmp;
    {
        auto store = OpenOrFail(tmp.Path());
        store->SetInt("Level", 3);
    }
    // A directory under this name blocks root as well, unlike permissions. The store is closed
    // first, which removes its own -shm and leaves the name free.
    fs::create_directory(tmp.Path() / "prefs.sqlite-shm");
    ExpectOpenFails(tmp.Path(), "could not take its write lock: attempt to write a readonly database");
    EXPECT_TRUE(AsideFiles(tmp.Path()).empty()) << "an unwritable store is not a corrupt one";
    // With the obstacle gone the old value must read again, so the failed open did no harm to the
    // save.
    fs::remove(tmp.Path() / "prefs.sqlite-shm");
    auto store = OpenOrFail(tmp.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Level"), 3);
}

// Root writes read-only files; a child drops to an unprivileged user when the test runs as root.
TEST(SettingsStoreFileDeathTest, AReadOnlyStoreFileFails) {
    TempDir tmp;
    // With the directory open to every user, the file's own mode is the one thing left that can
    // make the open fail.
    ASSERT_EQ(::chmod(tmp.Path().c_str(), 0777), 0);  // a writable directory, for any user
    {
        auto store = OpenOrFail(tmp.Path());
        store->SetInt("Level", 3);
    }
    const fs::path file = tmp.Path() / "prefs.sqlite";
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const fs::path dir = tmp.Path();
    // The child drops root only if it has it, since the same test also runs for ordinary users.
    // The reason is checked through stderr, which the last argument matches as a pattern.
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = 65534;
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                std::_Exit(10);
            std::string error;
            if (engine::OpenSqliteSettingsStore(dir, &error)) std::_Exit(11);
            std::fprintf(stderr, "error: %s\n", error.c_str());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "prefs.sqlite: the file is read-only");
    EXPECT_TRUE(AsideFiles(dir).empty());
    // Read from the parent, the file is still in its place with the old value.
    EXPECT_EQ(RawDb(file).Scalar("SELECT value FROM prefs WHERE key = 'Level'"), "3");
}

TEST(SettingsStoreFile, AMissingDataDirectoryUnderAReadOnlyOneFails) {
    TempDir tmp;
    // The read-only directory is the parent here and the data directory does not exist yet, so the
    // open has to fail while creating it, before there is any file to look at.
    const fs::path parent = tmp.Path() / "locked";
    fs::create_directories(parent);
    ASSERT_EQ(::chmod(parent.c_str(), 0555), 0);
    if (CanWriteInto(parent)) {
        ::chmod(parent.c_str(), 0755);
        GTEST_SKIP() << "permissions do not stop this user (root?) from writing a 0555 directory";
    }
    ExpectOpenFails(parent / "vaulter", "cannot create the data directory");
    ::chmod(parent.c_str(), 0755);
}

}  // namespace

// SQLite settings store: <dataDir>/prefs.sqlite, the game's save file.
//
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float')), value NOT NULL)
//
// An int is stored as an INTEGER value with type 'int', a float as a REAL value (the float
// widened to a double, exact) with type 'float'. Reads with the other type convert as described
// in SettingsConversion.h. The journal is WAL and every set is its own autocommit transaction, so
// a set is committed (written to the WAL, visible to other connections) when it returns; inside a
// SettingsBatch the sets share one transaction, committed when the outermost batch closes; if any
// write of the batch fails, or its commit does (a full disk), the whole batch is rolled back. With WAL,
// synchronous=NORMAL keeps every committed set through an app crash or kill; only a power loss or
// OS crash can drop the last few sets, and it never corrupts the file.
//
// Statements are prepared once and kept. The store is thread-safe (one mutex around the
// connection), although the game uses it from the main thread. Nothing here throws: runtime
// SQLite errors are logged and a read falls back to the caller's default.
#include "platform/log/Log.h"
#include "platform/storage/SettingsConversion.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/sqlite/SqliteSalvage.h"
#include "platform/storage/sqlite/SqliteSchema.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";
constexpr int kBusyTimeoutMs = 1000;

using sqlite_store::kCreateTable;

// Binds a key; an empty view may have a null data pointer, which SQLite would bind as NULL.
int BindKey(sqlite3_stmt* stmt, int index, std::string_view key) {
    return sqlite3_bind_text(stmt, index, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                             SQLITE_STATIC);
}

// Resets a cached statement when the call that used it returns.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// True for a missing file (SQLite makes it a new database) and for a file that starts with
// SQLite's 16-byte header; otherwise `problem` says why not. An empty file is not taken as a new
// store: the store writes its header on creation, so an empty one was cut short or truncated by
// something else, and it is set aside like any other unreadable file.
bool HasSqliteHeader(const fs::path& file, std::string& problem) {
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                         'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // missing, or unreadable: SQLite reports the latter
    char header[sizeof kHeader] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof header)) {
        const ssize_t n = ::read(fd, header + got, sizeof header - static_cast<std::size_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    if (got == 0) {
        problem = "it is empty (0 bytes)";
        return false;
    }
    if (got == static_cast<ssize_t>(sizeof header) && std::memcmp(header, kHeader, sizeof header) == 0) return true;
    problem = "it is not a SQLite database";
    return false;
}

// Damaged: a SQLite file of ours whose rows may still be read; Corrupt: not a store of ours.
enum class OpenOutcome { Ok, Damaged, Corrupt, Failed };

struct Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    void FinalizeAll() {
        for (sqlite3_stmt** s : {&get, &set, &has, &remove, &removeAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
    }
};

// One attempt at opening and checking the file. On Ok, `db` and `statements` are ready; otherwise
// both are released and `problem` says what went wrong.
class Opener {
public:
    explicit Opener(const fs::path& file) : file_(file) {}
    ~Opener() { Release(); }
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;

    OpenOutcome Run(sqlite3*& db, Statements& statements, std::string& problem) {
        statements_ = &statements;
        const OpenOutcome outcome = Attempt(statements);
        if (outcome != OpenOutcome::Ok) {
            Release();
            problem = problem_;
            return outcome;
        }
        db = db_;
        db_ = nullptr;  // both handed over
        statements_ = nullptr;
        return outcome;
    }

private:
    // Finalizes what was prepared and closes the connection (also if an exception left early).
    void Release() {
        if (statements_) statements_->FinalizeAll();
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    OpenOutcome Attempt(Statements& statements) {
        std::error_code ec;
        if (fs::exists(file_, ec) && !fs::is_regular_file(file_, ec)) {
            problem_ = "it is not a regular file";
            return OpenOutcome::Corrupt;
        }
        // A file without SQLite's header is never opened: SQLite would go on to open, and on
        // close delete, a -wal beside it, which is to be moved aside with the file instead.
        if (!HasSqliteHeader(file_, problem_)) return OpenOutcome::Corrupt;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "open");
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);

        // Check before the first write: a garbage file fails here with SQLITE_NOTADB.
        std::vector<std::string> rows;
        if (!Query("PRAGMA integrity_check", rows)) return Error("run the integrity check");
        if (rows.size() != 1 || rows[0] != "ok") {
            problem_ = "integrity check failed: " + (rows.empty() ? std::string("no result") : rows[0]);
            std::replace(problem_.begin(), problem_.end(), '\n', ' ');  // one log line
            return OpenOutcome::Damaged;
        }
        if (const OpenOutcome shape = CheckShape(); shape != OpenOutcome::Ok) return shape;
        // SQLite opens a file it may not write (read-only, on a read-only mount) read-only without
        // a word; every save would then fail. Refused here, like a read-only directory.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            problem_ = "the file is read-only";
            return OpenOutcome::Failed;
        }

        if (!Query("PRAGMA journal_mode=WAL", rows)) return Error("set the WAL journal mode");
        if (rows.empty() || rows[0] != "wal") {
            Log::Info("SettingsStore: {} could not use the WAL journal (mode is {}); sets stay committed at once",
                      file_.string(), rows.empty() ? "unknown" : rows[0]);
        }
        // Under WAL, NORMAL loses nothing on an app crash or kill (see the header comment). FULL
        // adds an fsync per set: bench/SettingsStoreBench measured a set's median at ~103 us with
        // FULL against ~14 us with NORMAL (ext4, virtual disk), over the 100 us budget.
        if (!Exec("PRAGMA synchronous=NORMAL")) return Error("set synchronous mode");
        if (!Exec(kCreateTable)) return Error("create the prefs table");
        // The write lock needs the -shm beside the file (a directory there, or one that cannot be
        // written, fails here rather than at every save).
        if (!Exec("BEGIN IMMEDIATE")) return Error("take its write lock");
        if (!Exec("ROLLBACK")) return Error("release its write lock");

        struct Prepared {
            sqlite3_stmt** stmt;
            const char* sql;
        };
        const Prepared prepared[] = {
            {&statements.get, "SELECT value FROM prefs WHERE key = ?1"},
            // Upsert (SQLite >= 3.24): no delete-and-reinsert as with INSERT OR REPLACE.
            {&statements.set,
             "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&statements.has, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&statements.remove, "DELETE FROM prefs WHERE key = ?1"},
            {&statements.removeAll, "DELETE FROM prefs"},
        };
        for (const Prepared& p : prepared) {
            rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
            if (rc != SQLITE_OK) return Fail(rc, "prepare statements");
        }
        return OpenOutcome::Ok;
    }

    // The prefs table, when present, must be the save format; any other object named prefs, or a
    // table with other columns, is not our file.
    OpenOutcome CheckShape() {
        std::vector<std::string> rows;
        if (!Query("SELECT type FROM sqlite_master WHERE name = 'prefs'", rows)) return Error("read the schema");
        if (rows.empty()) return OpenOutcome::Ok;
        if (rows.size() != 1 || rows[0] != "table") {
            problem_ = "its 'prefs' is a " + rows[0] + ", not a table";
            return OpenOutcome::Corrupt;
        }

        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "read the prefs table's columns");
        struct Column {
            std::string name, type;
            bool notNull;
            int pk;
        };
        std::vector<Column> columns;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto text = [&](int i) {
                const unsigned char* t = sqlite3_column_text(stmt, i);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            std::string type = text(2);
            for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            columns.push_back({text(1), type, sqlite3_column_int(stmt, 3) != 0, sqlite3_column_int(stmt, 5)});
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return Fail(rc, "read the prefs table's columns");

        const bool ok = columns.size() == 3 &&                                                //
                        columns[0].name == "key" && columns[0].type == "TEXT" && columns[0].pk == 1 &&
                        columns[1].name == "type" && columns[1].type == "TEXT" && columns[1].notNull &&
                        columns[1].pk == 0 &&                                                 //
                        columns[2].name == "value" && columns[2].type.empty() && columns[2].notNull &&
                        columns[2].pk == 0;
        if (!ok) {
            std::string found;
            for (const Column& c : columns) {
                if (!found.empty()) found += ", ";
                found += c.name;
                if (!c.type.empty()) found += " " + c.type;
            }
            problem_ = "its prefs table has the wrong shape (" + found + ")";
            return OpenOutcome::Corrupt;
        }
        return OpenOutcome::Ok;
    }

    // Runs a statement and collects the first column of its rows as text.
    bool Query(const char* sql, std::vector<std::string>& rows) {
        rows.clear();
        sqlite3_stmt* stmt = nullptr;
        lastCode_ = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (lastCode_ != SQLITE_OK) return false;
        while ((lastCode_ = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        sqlite3_finalize(stmt);
        if (lastCode_ != SQLITE_DONE) return false;
        lastCode_ = SQLITE_OK;
        return true;
    }

    bool Exec(const char* sql) {
        lastCode_ = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        return lastCode_ == SQLITE_OK;
    }

    OpenOutcome Error(const char* what) { return Fail(lastCode_, what); }

    OpenOutcome Fail(int code, const char* what) {
        const char* message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        problem_ = std::string("could not ") + what + ": " + message;
        return IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    }

    fs::path file_;
    sqlite3* db_ = nullptr;
    Statements* statements_ = nullptr;
    int lastCode_ = SQLITE_OK;
    std::string problem_;
};

class SqliteSettingsStore final : public SettingsStore {
public:
    SqliteSettingsStore(sqlite3* db, Statements statements, fs::path file)
        : db_(db), statements_(statements), file_(std::move(file)) {}

    ~SqliteSettingsStore() override {
        statements_.FinalizeAll();
        // The last connection to close checkpoints the WAL into the database file.
        sqlite3_close_v2(db_);
    }

    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int GetInt(std::string_view key, int fallback) override {
        return Read(
            key, fallback, [](sqlite3_int64 v) { return settings_detail::SaturateToInt(v); },
            [fallback](double v) { return settings_detail::RealToInt(v, fallback); });
    }

    float GetFloat(std::string_view key, float fallback) override {
        return Read(
            key, fallback, [](sqlite3_int64 v) { return settings_detail::IntToFloat(v); },
            [](double v) { return settings_detail::RealToFloat(v); });
    }

    // One stored value converted to the asked type; text or blobs put there by another tool are not
    // values of ours and read as the fallback.
    template <typename T, typename FromInt, typename FromReal>
    T Read(std::string_view key, T fallback, FromInt fromInt, FromReal fromReal) {
        std::lock_guard lock(mutex_);
        sqlite3_stmt* stmt = statements_.get;
        StatementUse use(stmt);
        BindKey(stmt, 1, key);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            switch (sqlite3_column_type(stmt, 0)) {
                case SQLITE_INTEGER: return fromInt(sqlite3_column_int64(stmt, 0));
                case SQLITE_FLOAT: return fromReal(sqlite3_column_double(stmt, 0));
                default: return fallback;
            }
        }
        if (rc != SQLITE_DONE) Report("read", key, rc);
        return fallback;
    }

    void SetInt(std::string_view key, int value) override {
        std::lock_guard lock(mutex_);
        if (!Writable("save", key)) return;
        sqlite3_stmt* stmt = statements_.set;
        StatementUse use(stmt);
        BindKey(stmt, 1, key);
        sqlite3_bind_text(stmt, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 3, value);
        if (const int rc = sqlite3_step(stmt); rc != SQLITE_DONE) ReportWrite("save", key, rc);
    }

    void SetFloat(std::string_view key, float value) override {
        if (std::isnan(value)) {
            Log::Info("SettingsStore: SetFloat(\"{}\", NaN) refused; the key keeps its value", key);
            return;
        }
        std::lock_guard lock(mutex_);
        if (!Writable("save", key)) return;
        sqlite3_stmt* stmt = statements_.set;
        StatementUse use(stmt);
        BindKey(stmt, 1, key);
        sqlite3_bind_text(stmt, 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_double(stmt, 3, static_cast<double>(value));
        if (const int rc = sqlite3_step(stmt); rc != SQLITE_DONE) ReportWrite("save", key, rc);
    }

    bool HasKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        sqlite3_stmt* stmt = statements_.has;
        StatementUse use(stmt);
        BindKey(stmt, 1, key);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Report("look up", key, rc);
        return false;
    }

    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        if (!Writable("delete", key)) return;
        sqlite3_stmt* stmt = statements_.remove;
        StatementUse use(stmt);
        BindKey(stmt, 1, key);
        if (const int rc = sqlite3_step(stmt); rc != SQLITE_DONE) ReportWrite("delete", key, rc);
    }

    void DeleteAll() override {
        std::lock_guard lock(mutex_);
        if (!Writable("delete", "<all keys>")) return;
        sqlite3_stmt* stmt = statements_.removeAll;
        StatementUse use(stmt);
        if (const int rc = sqlite3_step(stmt); rc != SQLITE_DONE) ReportWrite("delete", "<all keys>", rc);
    }

    // Text or blobs put there by another tool are not values of ours and are left out, as reads skip them.
    std::vector<SettingsEntry> Entries() override {
        std::lock_guard lock(mutex_);
        std::vector<SettingsEntry> entries;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs ORDER BY key", -1, &stmt, nullptr);
        while (stmt && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (!key) continue;
            switch (sqlite3_column_type(stmt, 1)) {
                case SQLITE_INTEGER:
                    entries.push_back({key, settings_detail::SaturateToInt(sqlite3_column_int64(stmt, 1))});
                    break;
                case SQLITE_FLOAT:
                    entries.push_back({key, settings_detail::RealToFloat(sqlite3_column_double(stmt, 1))});
                    break;
                default: break;
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) Report("list", "<all keys>", rc);
        return entries;
    }

protected:
    void BeginBatch() override {
        std::lock_guard lock(mutex_);
        if (batchDepth_++ > 0) return;
        // IMMEDIATE takes the write lock now, so the commit cannot fail for want of it. A batch
        // that cannot begin saves none of its writes (see Writable): never a part of them.
        batchFailed_ = !Exec("BEGIN IMMEDIATE", "open a batch");
    }

    bool EndBatch() override {
        std::lock_guard lock(mutex_);
        if (batchDepth_ == 0) return true;
        if (--batchDepth_ > 0) return !batchFailed_;
        const bool began = sqlite3_get_autocommit(db_) == 0;
        bool saved = !batchFailed_ && Exec("COMMIT", "commit a batch");
        batchFailed_ = false;
        // A batch is all or nothing: what did not commit is dropped, never saved in part.
        if (!saved) {
            if (began && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK", "roll back a failed batch");
            Log::Info("SettingsStore: a batch was not saved in {}; none of its changes are kept", file_.string());
        }
        return saved;
    }

private:
    // A write inside a batch that could not begin would be committed on its own: refused.
    bool Writable(const char* what, std::string_view key) {
        if (batchDepth_ == 0 || sqlite3_get_autocommit(db_) == 0) return true;
        Log::Info("SettingsStore: could not {} \"{}\" in {}: its batch did not begin", what, key, file_.string());
        return false;
    }

    bool Exec(const char* sql, const char* what) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        Log::Info("SettingsStore: could not {} in {}: {}", what, file_.string(), sqlite3_errmsg(db_));
        return false;
    }

    // A failed write inside a batch fails the batch.
    void ReportWrite(const char* what, std::string_view key, int rc) {
        if (batchDepth_ > 0) batchFailed_ = true;
        Report(what, key, rc);
    }

    void Report(const char* what, std::string_view key, int rc) {
        Log::Info("SettingsStore: could not {} \"{}\" in {}: {} ({})", what, key, file_.string(),
                  sqlite3_errmsg(db_), rc);
    }

    std::mutex mutex_;
    sqlite3* db_;
    Statements statements_;
    fs::path file_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;  // a write of the open batch failed, or it could not begin
};

// Probes that the directory accepts new files: SQLite needs to create the -wal and -shm files
// beside the database, and the probe gives a clearer message than SQLite's "unable to open".
bool DirectoryWritable(const fs::path& dir, std::string& why) {
    const fs::path probe = dir / (".prefs-write-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Renames the file and its -wal/-shm companions to <file>.corrupt-<unix time>[-N]. Returns the
// new name of the database file, or an empty path (and `why`) when the rename failed.
fs::path MoveAside(const fs::path& file, std::string& why) {
    std::error_code ec;
    const std::string stem = file.string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path aside = stem;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    fs::rename(file, aside, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file.string() + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside.string() + suffix, ec);
        if (ec) {
            // A stale -wal next to the fresh database would be replayed into it: remove it.
            Log::Info("SettingsStore: could not move {} aside ({}); removing it", companion.string(), ec.message());
            fs::remove(companion, ec);
        }
    }
    return aside;
}

// Copies the readable rows of a damaged file into a fresh file that takes its place; the damaged
// one (with its -wal and -shm) is moved aside. False when no row reads or the copy failed.
bool Salvage(const fs::path& file, const std::string& problem) {
    std::string why;
    const SalvagedRows salvaged = ReadSalvageableRows(file);
    if (salvaged.rows.empty()) return false;
    const fs::path fresh = SalvageFileOf(file);
    if (!WriteSalvagedStore(fresh, salvaged.rows, why)) {
        Log::Info("SettingsStore: could not salvage {}: {}", file.string(), why);
        return false;
    }
    const fs::path aside = MoveAside(file, why);
    std::error_code ec;
    if (!aside.empty()) fs::rename(fresh, file, ec);
    if (aside.empty() || ec) {
        Log::Info("SettingsStore: could not put the salvaged copy of {} in place: {}", file.string(),
                  aside.empty() ? why : ec.message());
        return false;
    }
    Log::Info("SettingsStore: {} is damaged ({}); copied its {} readable rows into a fresh store{} and moved the "
              "damaged file to {}",
              file.string(), problem, salvaged.rows.size(),
              salvaged.unreadable ? " (rows past the damage are lost)" : "", aside.string());
    return true;
}

std::unique_ptr<SettingsStore> Open(const fs::path& dataDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot create the data directory " + dataDir.string() + ": " + ec.message();
        return nullptr;
    }
    if (!fs::is_directory(dataDir, ec)) {
        error = "the data directory " + dataDir.string() + " is not a directory";
        return nullptr;
    }
    std::string why;
    if (!DirectoryWritable(dataDir, why)) {
        error = "the data directory " + dataDir.string() + " is not writable: " + why;
        return nullptr;
    }

    const fs::path file = dataDir / kFileName;
    FinishInterruptedSalvage(file);
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        Statements statements;
        std::string problem;
        const OpenOutcome outcome = Opener(file).Run(db, statements, problem);
        if (outcome == OpenOutcome::Ok) return std::make_unique<SqliteSettingsStore>(db, statements, file);
        if (outcome == OpenOutcome::Failed || attempt > 0) {
            error = "cannot open the settings store " + file.string() + ": " + problem;
            return nullptr;
        }
        if (outcome == OpenOutcome::Damaged && Salvage(file, problem)) continue;
        const fs::path aside = MoveAside(file, why);
        if (aside.empty()) {
            error = "the settings store " + file.string() + " is unusable (" + problem +
                    ") and could not be moved aside: " + why;
            return nullptr;
        }
        Log::Info("SettingsStore: {} is unusable ({}); moved it to {} and started a fresh store", file.string(),
                  problem, aside.string());
    }
    return nullptr;  // not reached
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& dataDir, std::string* error) {
    std::string message;
    std::unique_ptr<SettingsStore> store;
    try {
        store = Open(dataDir, message);
    } catch (const std::exception& e) {
        message = std::string("cannot open the settings store: ") + e.what();
        store.reset();
    } catch (...) {
        message = "cannot open the settings store: unknown error";
        store.reset();
    }
    if (!store) {
        try {
            Log::Info("SettingsStore: {}", message);
        } catch (...) {
        }
        if (error) *error = message;
    }
    return store;
}

}  // namespace engine

#pragma once
// Persistent key-value settings: integer and float values by string key.
// Missing keys read 0. Every set is committed at once, unless a SettingsBatch is open. A set that
// cannot be saved (a full disk) is logged and the key keeps its old value.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One saved key with its value, as stored (an int or a float).
struct SettingsEntry {
    std::string key;
    std::variant<int, float> value;

    bool operator==(const SettingsEntry&) const = default;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every saved key, sorted by key: what a copy of the whole store (a run's recording) holds.
    virtual std::vector<SettingsEntry> Entries() = 0;

protected:
    friend class SettingsBatch;
    // Open and close one batch; batches nest, and only the outermost close commits. EndBatch
    // answers whether the batch's changes are saved (so far, for an inner one); a batch that fails
    // is rolled back whole. A store that cannot fail to save keeps these.
    virtual void BeginBatch() {}
    virtual bool EndBatch() { return true; }
};

// Several saved values that belong together, committed as one: the sets and deletes made on the
// store while the batch lives land all at once when it goes out of scope, and a kill or crash
// before then leaves none of them. Reads inside the batch see its own writes. Use one wherever a
// change spans keys, so no stop can save half of it:
//
//   {
//       engine::SettingsBatch batch;               // on PlayerPrefs::Store()
//       PlayerPrefsController::SetDiamond(reward);  // a win: reward and level together
//       PlayerPrefsController::SetLevel(level + 1);
//   }
//
// (likewise a purchase's price and upgrade level, a claim's day and gift). Batches nest: a batch
// opened inside another joins it, so helpers can open their own. Main thread only; a batch must
// not outlive its store, and nothing that waits on frames (a routine, an ad) may run inside it.
//
// A save can fail (a full disk): then none of the batch is kept, and the store reads as before
// the batch. Code that grants something calls Commit() and grants, shows and reports only on true:
//
//   engine::SettingsBatch batch;
//   PlayerPrefsController::SetDiamond(-price);
//   SetLevelItem(type, level + 1);
//   if (!batch.Commit()) return;  // nothing sold, nothing to report
//
// An inner batch's Commit() answers for what the enclosing one holds so far; only the outermost
// one's answer is final.
class SettingsBatch {
public:
    SettingsBatch();  // on the store PlayerPrefs uses now
    explicit SettingsBatch(SettingsStore& store);
    ~SettingsBatch();  // commits, unless Commit() already did

    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    // Ends the batch now; true when its changes are saved. Later calls repeat the answer.
    [[nodiscard]] bool Commit();

private:
    SettingsStore& store_;
    bool open_ = true;
    bool saved_ = false;
};

// In-memory store for tests and tools (MemorySettingsStore.h has one that can be made to fail).
std::unique_ptr<SettingsStore> MakeMemorySettingsStore();

// SQLite store at <dataDir>/prefs.sqlite. A damaged file whose rows still read (a broken index,
// a file cut short) has every readable row copied into a fresh store and is then renamed aside
// (prefs.sqlite.corrupt-<time>); a file that is not a database, not the save format or has no
// readable row is renamed aside and a fresh store opens. Each is logged. Returns null, with a
// log line and *error set, when the directory or the file cannot be written.
std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& dataDir,
                                                       std::string* error);

// The store the game reads and writes, installed by the front end (or a test).
class PlayerPrefs {
public:
    static void Use(SettingsStore* store);
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
};

}  // namespace engine

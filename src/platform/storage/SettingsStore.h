#pragma once
// Persistent key-value settings: integer and float values by string key.
// Missing keys read 0. Every set is committed at once.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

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
};

// In-memory store for tests and tools.
std::unique_ptr<SettingsStore> MakeMemorySettingsStore();

// SQLite store at <dataDir>/prefs.sqlite. A file that is not a database or fails its
// integrity check is renamed aside (prefs.sqlite.corrupt-<time>) and a fresh store opens.
// Returns null, with a log line and *error set, when the directory cannot hold the store.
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

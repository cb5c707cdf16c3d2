#pragma once
// In-memory settings store: the SQLite store's semantics (see SettingsConversion.h) without a
// file. It can be told to fail its writes as a full disk would, so callers' handling of a failed
// save can be checked: a set outside a batch then keeps the old value, and a batch that ends while
// writes fail is rolled back whole. Thread-safe like the SQLite store.
#include "platform/storage/SettingsStore.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

class MemorySettingsStore final : public SettingsStore {
public:
    int GetInt(std::string_view key, int fallback = 0) override;
    float GetFloat(std::string_view key, float fallback = 0.0f) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<SettingsEntry> Entries() override;

    // From now on, saving fails (true) or works again (false).
    void FailWrites(bool fail);

protected:
    void BeginBatch() override;
    bool EndBatch() override;

private:
    using Value = std::variant<int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    // False, with a log line, when a write outside a batch is refused.
    bool Writable(std::string_view key);
    void Put(std::string_view key, Value value);

    std::mutex mutex_;
    Values values_;
    Values beforeBatch_;
    int batchDepth_ = 0;
    bool failWrites_ = false;
};

}  // namespace engine

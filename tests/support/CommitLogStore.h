#pragma once
// An in-memory settings store that keeps every state a commit leaves (a set outside a batch, or
// the close of the outermost batch): a stop at any moment between two writes finds one of them.
// It also keeps the order of reads, writes and batches, for changes that must read and write
// inside one transaction.
#include "platform/storage/SettingsStore.h"
#include "run/RunServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test_kit {

class CommitLogStore final : public engine::SettingsStore {
public:
    using State = std::map<std::string, float, std::less<>>;  // ints are exact in a float here

    int GetInt(std::string_view key, int fallback) override {
        Note("get " + std::string(key));
        const auto it = values_.find(key);
        return it == values_.end() ? fallback : static_cast<int>(it->second);
    }
    float GetFloat(std::string_view key, float fallback) override {
        Note("get " + std::string(key));
        const auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, int value) override { Set(key, static_cast<float>(value)); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key) override {
        if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
        Changed();
    }
    void DeleteAll() override {
        values_.clear();
        Changed();
    }
    std::vector<engine::SettingsEntry> Entries() override {
        std::vector<engine::SettingsEntry> entries;
        for (const auto& [key, value] : values_) entries.push_back({key, value});
        return entries;
    }

    // The values as they stand now (the last commit's, outside a batch).
    const State& Values() const { return values_; }
    // Every committed state, oldest first.
    const std::vector<State>& Commits() const { return commits_; }
    // "begin", "get <key>", "set <key>", "commit", in order.
    const std::vector<std::string>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }

    // Options for a run of the game with a fresh one of these as its store.
    static RunOptions For(RunOptions options = {}) {
        options.store = std::make_unique<CommitLogStore>();
        return options;
    }
    // The one the current run uses.
    static CommitLogStore& Current() { return dynamic_cast<CommitLogStore&>(engine::PlayerPrefs::Store()); }

protected:
    void BeginBatch() override {
        if (depth_++ == 0) Note("begin");
    }
    bool EndBatch() override {
        if (--depth_ == 0) Commit();
        return true;
    }

private:
    void Set(std::string_view key, float value) {
        values_.insert_or_assign(std::string(key), value);
        Note("set " + std::string(key));
        Changed();
    }
    void Changed() {
        if (depth_ == 0) Commit();
    }
    void Commit() {
        commits_.push_back(values_);
        Note("commit");
    }
    void Note(std::string entry) { journal_.push_back(std::move(entry)); }

    State values_;
    std::vector<State> commits_;
    std::vector<std::string> journal_;
    int depth_ = 0;
};

// The value a committed state holds for `key` (0 when absent, as the store reads it).
inline float SavedIn(const CommitLogStore::State& state, std::string_view key) {
    const auto it = state.find(key);
    return it == state.end() ? 0.0f : it->second;
}

}  // namespace test_kit

// In-memory settings store: same semantics as the SQLite store (see SettingsConversion.h),
// nothing persists. Thread-safe like the SQLite store.
#include "platform/log/Log.h"
#include "platform/storage/SettingsConversion.h"
#include "platform/storage/SettingsStore.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

namespace {

// Keeps one int or float per key, in the type it was last set with; getters convert when asked for
// the other type.
class MemorySettingsStore final : public SettingsStore {
public:
    int GetInt(std::string_view key, int fallback) override {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        // get_if gives null for the other type, so the next line surely holds a float and std::get
        // cannot throw.
        if (const int* i = std::get_if<int>(&it->second)) return *i;
        return settings_detail::RealToInt(std::get<float>(it->second), fallback);
    }

    float GetFloat(std::string_view key, float fallback) override {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const float* f = std::get_if<float>(&it->second)) return *f;
        return settings_detail::IntToFloat(std::get<int>(it->second));
    }

    void SetInt(std::string_view key, int value) override {
        std::lock_guard lock(mutex_);
        Put(key, value);
    }

    void SetFloat(std::string_view key, float value) override {
        // Infinities pass this test and are stored.
        if (std::isnan(value)) {
            Log::Info("SettingsStore: SetFloat(\"{}\", NaN) refused; the key keeps its value", key);
            return;
        }
        std::lock_guard lock(mutex_);
        Put(key, value);
    }

    bool HasKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        return values_.find(key) != values_.end();
    }

    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        // Erases by iterator because std::map::erase accepts a string_view key only from C++23 on.
        if (it != values_.end()) values_.erase(it);
    }

    void DeleteAll() override {
        std::lock_guard lock(mutex_);
        values_.clear();
    }

private:
    using Value = std::variant<int, float>;

    // The caller must hold mutex_, which is not recursive, so locking it here would deadlock.
    // Assignment replaces the type too: SetInt of 3, then SetFloat of 2.5 on the same key, leaves
    // a float, and GetInt then goes through RealToInt.
    void Put(std::string_view key, Value value) {
        auto it = values_.find(key);
        if (it != values_.end()) {
            it->second = value;
        } else {
            // The map needs its own copy of the key, as the view's characters may not outlive the
            // call.
            values_.emplace(std::string(key), value);
        }
    }

    std::mutex mutex_;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<SettingsStore> MakeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace engine

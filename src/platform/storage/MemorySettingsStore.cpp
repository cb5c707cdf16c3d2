/*
 * Keeps the settings in one ordered map, with a mutex guarding the map, the batch depth and the
 * failure flag. Sets and deletes first ask Writable, which lets them through during a batch even
 * while writes fail. The outermost BeginBatch copies the map, and its matching EndBatch keeps the
 * changes or puts that copy back.
 */
#include "platform/storage/MemorySettingsStore.h"

#include "platform/log/Log.h"
#include "platform/storage/SettingsConversion.h"

#include <cmath>

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key, int fallback) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    // The variant holds an int or a float, so std::get cannot throw here; a stored 2.5 reads as 3.
    return settings_detail::RealToInt(std::get<float>(it->second), fallback);
}

float MemorySettingsStore::GetFloat(std::string_view key, float fallback) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return settings_detail::IntToFloat(std::get<int>(it->second));
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    if (Writable(key)) Put(key, value);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    // Holds inside a batch too, where the refusal does not make the batch fail.
    if (std::isnan(value)) {
        Log::Info("SettingsStore: SetFloat(\"{}\", NaN) refused; the key keeps its value", key);
        return;
    }
    std::lock_guard lock(mutex_);
    if (Writable(key)) Put(key, value);
}

bool MemorySettingsStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!Writable(key)) return;
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (Writable("<all keys>")) values_.clear();
}

std::vector<SettingsEntry> MemorySettingsStore::Entries() {
    std::lock_guard lock(mutex_);
    std::vector<SettingsEntry> entries;
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

void MemorySettingsStore::FailWrites(bool fail) {
    std::lock_guard lock(mutex_);
    failWrites_ = fail;
}

void MemorySettingsStore::BeginBatch() {
    std::lock_guard lock(mutex_);
    // Only the outermost batch takes the copy; one taken by an inner batch would already contain
    // the outer one's changes, and a rollback would keep them.
    if (batchDepth_++ == 0) beforeBatch_ = values_;
}

bool MemorySettingsStore::EndBatch() {
    std::lock_guard lock(mutex_);
    if (batchDepth_ == 0) return true;
    if (--batchDepth_ > 0) return !failWrites_;
    // Only the flag's state at this moment counts: writes made while it was set are kept if it was
    // cleared before the outermost end.
    if (!failWrites_) return true;
    Log::Info("SettingsStore: could not commit a batch in memory: writes fail; rolled back");
    values_ = std::move(beforeBatch_);
    return false;
}

// Call with mutex_ held; it must not lock again, since std::mutex is not recursive.
bool MemorySettingsStore::Writable(std::string_view key) {
    if (!failWrites_ || batchDepth_ > 0) return true;  // a batch fails as one, when it ends
    Log::Info("SettingsStore: could not change \"{}\" in memory: writes fail", key);
    return false;
}

void MemorySettingsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Replaces the type along with the value, so SetFloat on an int key leaves a float.
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

std::unique_ptr<SettingsStore> MakeMemorySettingsStore() { return std::make_unique<MemorySettingsStore>(); }

}  // namespace engine

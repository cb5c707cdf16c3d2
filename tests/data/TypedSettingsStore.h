/*
 * Lets a test look directly at the map that the code under test writes through the run's settings.
 * TypedSettingsStore hands ownership of a TypedStore to RunServices and keeps a raw pointer for
 * its own reads and writes. The variant's active alternative records the type of the last write,
 * and a read of the other type fails the test.
 */
#pragma once
// An in-memory settings store that remembers the type each key was written with, so tests can
// check the save format (key name and type); TypedSettingsStore is a run with one as its store.
#include "platform/storage/SettingsStore.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class TypedStore final : public engine::SettingsStore {
public:
    using Value = std::variant<int, float>;

    int GetInt(std::string_view key, int fallback) override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const int* value = std::get_if<int>(&it->second)) return *value;
        // The failure is non-fatal: the test is marked as failed but runs on with the fallback. A
        // missing key, by contrast, is a normal case and returns the fallback quietly.
        ADD_FAILURE() << "int read of float key \"" << key << "\"";
        return fallback;
    }
    float GetFloat(std::string_view key, float fallback) override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const float* value = std::get_if<float>(&it->second)) return *value;
        ADD_FAILURE() << "float read of int key \"" << key << "\"";
        return fallback;
    }
    // Replaces the type along with the value, so an int written over a float key turns it into an
    // int key.
    void SetInt(std::string_view key, int value) override { values_.insert_or_assign(std::string(key), value); }
    void SetFloat(std::string_view key, float value) override { values_.insert_or_assign(std::string(key), value); }
    bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key) override {
        // Goes through find because erasing a std::map entry directly by string_view needs C++23.
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    void DeleteAll() override { values_.clear(); }
    std::vector<engine::SettingsEntry> Entries() override {
        std::vector<engine::SettingsEntry> entries;
        for (const auto& [key, value] : values_) entries.push_back({key, value});
        return entries;
    }

    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

class TypedSettingsStore {
public:
    using Value = TypedStore::Value;

    explicit TypedSettingsStore(RunOptions options = {}) : services_(WithTypedStore(std::move(options), store_)) {}

    const std::map<std::string, Value, std::less<>>& Values() const { return store_->Values(); }
    void SetInt(std::string_view key, int value) { store_->SetInt(key, value); }
    void DeleteAll() { store_->DeleteAll(); }

private:
    static RunOptions WithTypedStore(RunOptions options, TypedStore*& store) {
        auto typed = std::make_unique<TypedStore>();
        // Taken before the move; moving the unique_ptr passes on ownership but leaves the object
        // at the same address.
        store = typed.get();
        options.store = std::move(typed);
        return options;
    }

    // The order matters: declared after services_, the nullptr initializer would run later and
    // wipe the pointer that WithTypedStore had set.
    TypedStore* store_ = nullptr;  // owned by services_, which is made after it
    RunServices services_;
};

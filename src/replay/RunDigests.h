#pragma once
// Digests (64-bit FNV-1a) of what a run produced, which a replay must produce again: every
// analytics event (name and parameters, in order; not its sequence number, which counts the
// process's events) and the saved store at the end.
#include "platform/analytics/AnalyticsSink.h"
#include "platform/storage/SettingsStore.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Fnv1a {
public:
    void Add(std::string_view bytes);
    void AddNumber(std::uint64_t value);
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

class AnalyticsDigestSink final : public engine::AnalyticsSink {
public:
    void Record(const engine::AnalyticsEvent& event) override;

    std::uint64_t events() const { return events_; }
    std::uint64_t digest() const { return hash_.value(); }

private:
    Fnv1a hash_;
    std::uint64_t events_ = 0;
};

std::uint64_t StoreDigest(const std::vector<engine::SettingsEntry>& entries);

/*
 * Reduces analytics events and the saved store's entries to 64-bit hashes, so two runs can be
 * compared by a number each. Both walks feed sizes, type marks and values through the same Fnv1a,
 * whose result depends on the order of the bytes. Any change in what is fed, or in its order,
 * therefore gives digests that no longer match those already recorded.
 */
#include "replay/RunDigests.h"

#include <bit>
#include <variant>

void Fnv1a::Add(std::string_view bytes) {
    for (const char c : bytes) {
        // Without the cast, a negative char would sign-extend and flip the upper 56 bits as well.
        hash_ ^= static_cast<std::uint8_t>(c);
        hash_ *= 0x100000001b3ull;
    }
}

void Fnv1a::AddNumber(std::uint64_t value) {
    char bytes[8];
    // Low byte first on every machine: 258 goes in as 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    Add({bytes, sizeof bytes});
}

// Lengths before texts, so no two different events read as the same bytes.
void AnalyticsDigestSink::Record(const engine::AnalyticsEvent& event) {
    ++events_;
    hash_.AddNumber(event.name.size());
    hash_.Add(event.name);
    hash_.AddNumber(event.parameters.size());
    for (const engine::AnalyticsParameter& p : event.parameters) {
        hash_.AddNumber(p.name.size());
        hash_.Add(p.name);
        if (const auto* number = std::get_if<std::int64_t>(&p.value)) {
            hash_.Add("i");
            hash_.AddNumber(static_cast<std::uint64_t>(*number));
        } else {
            const auto& text = std::get<std::string>(p.value);
            hash_.Add("s");
            hash_.AddNumber(text.size());
            hash_.Add(text);
        }
    }
}

std::uint64_t StoreDigest(const std::vector<engine::SettingsEntry>& entries) {
    Fnv1a hash;
    hash.AddNumber(entries.size());
    for (const engine::SettingsEntry& entry : entries) {
        hash.AddNumber(entry.key.size());
        hash.Add(entry.key);
        if (const int* number = std::get_if<int>(&entry.value)) {
            hash.Add("i");
            // Widened without its sign: -1 goes in as 0xFFFFFFFF, not as eight 0xFF bytes.
            hash.AddNumber(static_cast<std::uint32_t>(*number));
        } else {
            hash.Add("f");
            // The bits are hashed, not the value, so 0.0 and -0.0 give different digests.
            hash.AddNumber(std::bit_cast<std::uint32_t>(std::get<float>(entry.value)));
        }
    }
    return hash.value();
}

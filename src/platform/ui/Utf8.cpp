/*
 * Decodes UTF-8 by reading a lead byte, folding in its continuation bytes and checking the result
 * before accepting it.
 */
#include "platform/ui/Utf8.h"

namespace engine {

namespace {
// Length of the sequence a lead byte starts, and its payload bits; 0 for an invalid lead byte.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    // For the bytes C3 A9, the lead gives length 2 and bits 3; the second byte then makes (3 << 6)
    // | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

// Rejects overlong forms, such as C0 80 for 0, as well as surrogates and values past the Unicode
// range. The length must be 1 to 4.
bool WellFormed(char32_t codepoint, int length) {
    static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
    return codepoint >= kSmallestOfLength[length] && codepoint <= 0x10FFFF && !surrogate;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t codepoint = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), codepoint);
        bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        if (ok && WellFormed(codepoint, length)) {
            out.push_back(codepoint);
            i += static_cast<size_t>(length);
        } else {
            out.push_back(kReplacementCharacter);
            // Advances a single byte so that valid text after a broken lead survives: E2 41 gives
            // a replacement, then 'A'.
            ++i;
        }
    }
    return out;
}

}  // namespace engine

/*
 * Feeds valid and malformed byte strings to the decoder and compares the code points it returns.
 */
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(UiUtf8, DecodesAndReplacesMalformedBytes) {
    constexpr char32_t R = kReplacementCharacter;
    struct Case {
        const char* what;
        std::string_view bytes;
        std::u32string expected;
    };
    // Bad sequences give one replacement per byte, so the cut-short E2 82 yields two and a
    // surrogate's three bytes yield three.
    const Case cases[] = {
        {"ascii", "Go!", U"Go!"},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\x8E", U"\u00E9\u20AC\U0001F48E"},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"cut short at the end", "a\xE2\x82", {U'a', R, R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"invalid lead", "\xFF", {R}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.what;
}

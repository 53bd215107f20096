/*
 * Runs tables of byte strings through the UTF-8 helpers. Decoding is checked together with
 * counting and sanitizing, which must agree with it on every row; popping and truncating are
 * checked by the exact bytes they leave.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, DecodesCodePointsAndReplacesInvalidBytes) {
    struct Case {
        const char* name;
        std::string in;
        std::u32string out;
    };
    // Each refused byte costs one U+FFFD. The surrogate ED A0 80 fails at its lead, then A0 and 80
    // are refused as lead bytes in turn, which makes three.
    const Case cases[] = {
        {"ascii", "abc", U"abc"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x9C",
         U"\u00E9\u20AC\U0001F35C"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past the last plane", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead byte", "\xFFok", U"\uFFFDok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.in), c.out);
        EXPECT_EQ(CodePointCount(c.in), c.out.size());
        // Re-encoding yields valid UTF-8 that decodes to the same code points.
        EXPECT_EQ(DecodeUtf8(SanitizeUtf8(c.in)), c.out);
    }
}

TEST(Utf8, PopLastRemovesOneWholeCharacter) {
    struct Case {
        std::string in, out;
    };
    // In the last row the walk back reaches 'x', which decodes but ends before the string does, so
    // only the stray byte goes.
    const Case cases[] = {
        {"ab", "a"},
        {"a\xC3\xA9", "a"},
        {"a\xF0\x9F\x8D\x9C", "a"},
        {"\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"a\xE2\x82", "a\xE2"}, // a broken tail goes one byte at a time
        {"x\x80", "x"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_TRUE(PopLastCodePoint(s));
        EXPECT_EQ(s, c.out) << c.in;
    }
    std::string empty;
    EXPECT_FALSE(PopLastCodePoint(empty));
}

TEST(Utf8, TruncatesByCodePointsNeverMidCharacter) {
    std::string s = "\xC3\xA9t\xC3\xA9\xF0\x9F\x8D\x9C"; // é t é 🍜
    EXPECT_EQ(TruncateCodePoints(s, 0), "");
    EXPECT_EQ(TruncateCodePoints(s, 1), "\xC3\xA9");
    // Three code points here are 2 + 1 + 2 = 5 bytes.
    EXPECT_EQ(TruncateCodePoints(s, 3), "\xC3\xA9t\xC3\xA9");
    // A limit above the four code points present returns the whole string.
    EXPECT_EQ(TruncateCodePoints(s, 10), s);
}

/*
 * Checks the scrambling and both conversions: round trips, exact results per unit, malformed
 * input, and agreement between the ASCII shortcut and the UTF-16 path. The shared key is ASCII,
 * and the checks on size and range depend on that. No test changes shared state, so they can run
 * in any order.
 */
#include "core/SaveScrambler.h"

#include <gtest/gtest.h>

#include <random>

namespace {
const std::string Key = "NMC7Q4";

TEST(SaveScrambler, EmptyTextStaysEmpty) {
    EXPECT_EQ(SaveScrambler::XOROperator("", Key), "");
}

TEST(SaveScrambler, TwiceGivesTheTextBack) {
    const std::string texts[] = {
        "{\"UserInfo\":{\"UserName\":\"Nomnom\"}}",
        "NMC7Q4NMC7Q4",                              // units equal to the key become NUL
        "Chảo Phở Ngon",                             // two- and three-byte letters
        "\xF0\x9F\x8D\x9C noodles \xF0\x9F\x98\x8B", // surrogate pairs in UTF-16
        std::string("a\0b\x01\x7F", 5),              // control characters
        "\xED\xA0\x80 lone high, lone low \xED\xB0\x80",
    };
    for (const auto& t : texts) {
        std::string once = SaveScrambler::XOROperator(t, Key);
        // An ASCII key changes only the low seven bits, and the UTF-8 length limits 0x80 and 0x800
        // are multiples of 0x80, so no unit moves to another byte length.
        EXPECT_EQ(once.size(), t.size()) << t;
        EXPECT_EQ(SaveScrambler::XOROperator(once, Key), t) << t;
    }
}

TEST(SaveScrambler, XorsEachUnitWithTheKeyCyclically) {
    std::string out = SaveScrambler::XOROperator("AAAAAAAA", "ABCDEF");
    // 'A' is 0x41; against 'A' to 'F' it gives 0, 3, 2, 5, 4, 7, and the last two letters start
    // the key again.
    std::string expected = {0, 3, 2, 5, 4, 7, 0, 3};
    EXPECT_EQ(out, expected);
}

TEST(SaveScrambler, NonAsciiKeepsItsRangeAndPairsStayPairs) {
    std::u16string in = u"\u00E9\u4E2D\U0001F35C";
    std::u16string out =
        SaveScrambler::ToUtf16(SaveScrambler::XOROperator(SaveScrambler::ToUtf8(in), Key));
    ASSERT_EQ(out.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(out[i] & ~0x7F, in[i] & ~0x7F) << i;
        EXPECT_EQ(out[i], in[i] ^ Key[i % Key.size()]) << i;
    }
    EXPECT_TRUE(out[2] >= 0xD800 && out[2] <= 0xDBFF);
    EXPECT_TRUE(out[3] >= 0xDC00 && out[3] <= 0xDFFF);
}

TEST(SaveScrambler, RandomUnitSequencesRoundTripThroughUtf8) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    for (int n = 0; n < 500; ++n) {
        // Lengths run from 0 to 39. About one random unit in 32 is a surrogate, mostly without a
        // partner, so the three-byte forms get tested too.
        std::u16string s(static_cast<size_t>(n % 40), u'\0');
        for (auto& c : s)
            c = static_cast<char16_t>(unit(gen));
        std::string utf8 = SaveScrambler::ToUtf8(s);
        ASSERT_EQ(SaveScrambler::ToUtf16(utf8), s);
        ASSERT_EQ(SaveScrambler::XOROperator(SaveScrambler::XOROperator(utf8, Key), Key), utf8);
    }
}

TEST(SaveScrambler, MalformedBytesReadAsReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string units;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                             // truncated two-byte form
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\x80z", u"\uFFFDz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveScrambler::ToUtf16(c.bytes), c.units);
}
} // namespace

namespace {
TEST(SaveScrambler, AsciiAndNonAsciiTextsScrambleAlike) {
    // A pure ASCII text takes a shortcut; one letter beyond ASCII takes the UTF-16 path. The
    // ASCII part must come out the same either way.
    std::string ascii = "{\"UserName\":\"Cafe\"}";
    std::string mixed = ascii + "é";
    std::string a = SaveScrambler::XOROperator(ascii, Key);
    std::string m = SaveScrambler::XOROperator(mixed, Key);
    // The extra letter stands at the end, so it shifts neither the key nor the bytes of the ASCII
    // part, and a byte-wise prefix can be compared.
    EXPECT_EQ(m.substr(0, a.size()), a);
}
} // namespace

/*
 * Checks the markup parser by flattening its result into two strings, the text that remains and
 * one style letter per character, and comparing both with tables. Separate tests cover colour and
 * size values through nested tags, and plain mode.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Encodes back to UTF-8 so that failures print readable text.
std::string Plain(const std::vector<StyledChar>& chars) {
    std::u32string s;
    for (auto& c : chars)
        s.push_back(c.cp);
    return EncodeUtf8(s);
}
// One letter per character: b = bold, c = coloured, s = sized, . = plain.
std::string Styles(const std::vector<StyledChar>& chars) {
    std::string s;
    // Bold hides colour and colour hides size, so a character with several styles shows only the
    // first of them.
    for (auto& c : chars)
        s.push_back(c.bold ? 'b' : c.hasColor ? 'c' : c.size > 0 ? 's' : '.');
    return s;
}
} // namespace

TEST(TextMarkup, ParsesKnownTagsAndKeepsEverythingElseAsText) {
    struct Case {
        const char* in;
        const char* plain;
        const char* styles;
    };
    // Rejected tags must appear unchanged in the plain text, with a dot for each of their
    // characters.
    const Case cases[] = {
        {"a<b>bc</b>d", "abcd", ".bb."},
        {"<color=#FF0000>r</color>g", "rg", "c."},
        {"<color=#FF000080>r</color>", "r", "c"},
        {"<size=60>B</size>s", "Bs", "s."},
        {"<b>open to the end", "open to the end", "bbbbbbbbbbbbbbb"},
        {"</b>stray close", "</b>stray close", "..............."},
        {"<i>unknown</i>", "<i>unknown</i>", ".............."},
        {"<color=red>x</color>", "<color=red>x</color>", "...................."},
        {"<color=#12345>x", "<color=#12345>x", "..............."},
        {"<size=0>x", "<size=0>x", "........."},
        {"<size=abc>x", "<size=abc>x", "..........."},
        {"a < b > c", "a < b > c", "........."},
        {"<<b>x</b>", "<x", ".b"},
        {"unclosed <b", "unclosed <b", "..........."},
        {"<b><color=#00FF00>x</color></b>", "x", "b"},
    };
    for (const Case& c : cases) {
        auto chars = ParseMarkup(c.in, true);
        EXPECT_EQ(Plain(chars), c.plain) << c.in;
        EXPECT_EQ(Styles(chars), c.styles) << c.in;
    }
}

TEST(TextMarkup, ColourValuesAndNestingUnwindInOrder) {
    auto chars = ParseMarkup("<color=#FF0000>a<color=#0000FF80>b</color>c</color>d", true);
    // Stops here on a wrong count, since the lines below index the characters.
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(chars[1].color.b, 1.0f);
    EXPECT_NEAR(chars[1].color.a, 128 / 255.0f, 1e-6f);
    // Closing the inner colour brings back the outer red, not the default.
    EXPECT_EQ(chars[2].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(chars[3].hasColor);
    auto sized = ParseMarkup("<size=30>a<size=50>b</size>c</size>", true);
    ASSERT_EQ(sized.size(), 3u);
    EXPECT_EQ(sized[0].size, 30);
    EXPECT_EQ(sized[1].size, 50);
    EXPECT_EQ(sized[2].size, 30);
}

TEST(TextMarkup, PlainModeNeverParsesTags) {
    auto chars = ParseMarkup("<b>typed</b>", false);
    // Plain mode keeps the brackets too, so all 12 characters come out unstyled.
    EXPECT_EQ(Plain(chars), "<b>typed</b>");
    EXPECT_EQ(Styles(chars), "............");
}

/*
 * Checks the splitting on literal cases, then holds the shipped assets to the same rule by
 * converting a copy again and comparing it with the stored lines. Changing an asset's text without
 * regenerating its Texts therefore fails here.
 */
#include "core/TextArraySO.h"

#include "core/TestAssetFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TextArraySO, ConvertTextSplitsAtBlankLines) {
    struct Case {
        std::string text;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"", {}},
        {"Hello!", {"Hello!"}},
        {"a\r\n\r\nb", {"a", "b"}},
        {"  a  \r\n\r\n\r\n\r\n\tb \r\n\r\n", {"a", "b"}}, // empty pieces dropped, pieces trimmed
        {"one\r\ntwo", {"one\r\ntwo"}},                    // a single line break does not split
        {"line\\nbreak\r\n\r\nsay \\\"hi\\\"", {"line\nbreak", "say \"hi\""}},
        {"C:\\path", {"C:\\path"}}, // unknown escapes stay as written
    };
    for (auto& c : cases) {
        TextArraySO t;
        t.text = c.text;
        // The leftover entry shows that converting replaces the list instead of appending to it.
        t.Texts = {"stale"};
        t.ConvertText();
        EXPECT_EQ(t.Texts, c.texts) << c.text;
    }
}

TEST(TextArraySOShipped, BotNamesAndChatLines) {
    TestAssetFolder::UseShippedAssets();
    const std::pair<const char*, size_t> assets[] = {{TextArraySO::BotNamesPath, 60},
                                                     {TextArraySO::ChatEnglishPath, 100}};
    for (auto& [path, least] : assets) {
        auto t = TextArraySO::Load(path);
        // Ends the test on a failed load, because the lines below dereference t.
        ASSERT_TRUE(t) << path;
        EXPECT_GE(t->Texts.size(), least) << path;
        // A set drops duplicates, so its size equals the list's only when no line occurs twice.
        EXPECT_EQ(std::set<std::string>(t->Texts.begin(), t->Texts.end()).size(), t->Texts.size())
            << path << " repeats a line";
        // Converting a copy leaves the stored Texts intact for the comparison.
        TextArraySO rebuilt = *t;
        rebuilt.ConvertText();
        EXPECT_EQ(rebuilt.Texts, t->Texts) << path << ": text and Texts disagree";
        for (auto& line : t->Texts)
            EXPECT_LE(line.size(), 40u) << line; // fits a comment bubble
    }
}

} // namespace

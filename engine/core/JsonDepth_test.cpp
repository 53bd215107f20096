/*
 * Checks the depth scan at and just past its limit, and that the bounded parse reports depth
 * separately from malformed text.
 */
#include "engine/core/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nested(3) gives [[[]]], so the deepest level equals the argument.
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonDepth, CountsArraysAndObjectsButNotBracketsInStrings) {
    struct Case {
        std::string text;
        int limit;
        bool within;
    } cases[] = {
        {Nested(64), 64, true},
        {Nested(65), 64, false},
        {R"({"a":{"b":[1,{"c":2}]}})", 4, true},
        {R"({"a":{"b":[1,{"c":2}]}})", 3, false},
        {R"(["[[[[[[", "]]]"])", 1, true},
        {R"(["\"[[[[", "x"])", 1, true}, // an escaped quote does not end the string
        {"", 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::JsonDepthWithin(c.text, c.limit), c.within) << c.text;
}

TEST(JsonDepth, BoundedParseRefusesDeepTextBeforeParsing) {
    bool deep = false;
    EXPECT_TRUE(engine::ParseJsonBounded(Nested(70000), &deep).is_discarded());
    EXPECT_TRUE(deep);
    auto ok = engine::ParseJsonBounded(R"({"a":[1,2]})", &deep);
    EXPECT_FALSE(deep);
    ASSERT_TRUE(ok.is_object());
    EXPECT_EQ(ok["a"][1], 2);
    // Malformed but shallow: the result is discarded while the flag stays false.
    EXPECT_TRUE(engine::ParseJsonBounded("{broken", &deep).is_discarded());
    EXPECT_FALSE(deep);
}

} // namespace

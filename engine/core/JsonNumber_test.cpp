/*
 * Tests the helpers that read a JSON number as an int32_t or a float, either directly or as an
 * object member with a fallback. Each case compares the value read or expects a json::exception,
 * and most sit at the edge of a type's range, where a bound that is off by one would show.
 */
#include "engine/core/JsonNumber.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

using namespace engine;
using json = nlohmann::json;

namespace {
// Catches json::exception alone; another exception type escapes and fails the test, so this also
// pins down the kind of error thrown.
template <typename F> bool Refused(F read) {
    try {
        read();
        return false;
    } catch (const json::exception&) {
        return true;
    }
}
} // namespace

// Numbers the field holds read as get() reads them; numbers it cannot hold are refused like a
// wrong type instead of wrapping (4294967297 used to read as 1) or overflowing.
TEST(JsonNumber, Int32ReadsWhatFitsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Fractions are cut toward zero, so 2147483647.5 still fits as INT32_MAX while 2147483648.0
    // does not.
    for (auto [text, value] : std::initializer_list<Case>{
             {"0", 0},
             {"-2147483648", INT32_MIN},
             {"2147483647", INT32_MAX},
             {"3.9", 3},
             {"-3.9", -3},
             {"2147483647.5", INT32_MAX},
             {"4294967297", std::nullopt},
             {"18446744073709551615", std::nullopt},
             {"-2147483649", std::nullopt},
             {"2147483648.0", std::nullopt},
             {"1e300", std::nullopt},
             {"-1e20", std::nullopt},
             {"\"7\"", std::nullopt},
             {"null", std::nullopt},
         }) {
        json v = json::parse(text);
        if (value)
            EXPECT_EQ(JsonInt32(v), *value) << text;
        else
            EXPECT_TRUE(Refused([&] { JsonInt32(v); })) << text;
    }
}

TEST(JsonNumber, FloatReadsWhatFitsAndRefusesTheRest) {
    EXPECT_FLOAT_EQ(JsonFloat(json::parse("0.8")), 0.8f);
    EXPECT_FLOAT_EQ(JsonFloat(json::parse("-3")), -3.0f);
    // Just under the largest float, about 3.4028e38; 1e39 below is still a finite double but too
    // large for a float.
    EXPECT_FLOAT_EQ(JsonFloat(json::parse("3.4e38")), 3.4e38f);
    for (const char* text : {"1e39", "-1e300", "\"x\"", "[1]"})
        EXPECT_TRUE(Refused([&] { JsonFloat(json::parse(text)); })) << text;
}

TEST(JsonNumber, MembersFallBackOnlyWhenMissing) {
    json obj = json::parse(R"({"a": 5, "b": null, "c": 1e12, "f": 0.5})");
    EXPECT_EQ(JsonInt32Or(obj, "a", 1), 5);
    EXPECT_EQ(JsonInt32Or(obj, "missing", 7), 7);
    EXPECT_FLOAT_EQ(JsonFloatOr(obj, "f", 1), 0.5f);
    EXPECT_FLOAT_EQ(JsonFloatOr(obj, "missing", 1), 1.0f);
    EXPECT_TRUE(Refused([&] { JsonInt32Or(obj, "b", 1); })); // as value() does with null
    EXPECT_TRUE(Refused([&] { JsonInt32Or(obj, "c", 1); }));
    // The fallback stands in for an absent key only. A container that is not an object, here an
    // array and then a plain number, is refused.
    EXPECT_TRUE(Refused([&] { JsonInt32Or(json::array(), "a", 1); }));
    EXPECT_TRUE(Refused([&] { JsonFloatOr(json(3), "a", 1); }));
}

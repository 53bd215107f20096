/*
 * Checks the script parser, the first-line arguments, the runner's value comparison and the date
 * reader, using only text and JSON values, with no scene or engine started. Most tests walk a
 * table of cases and stream the case's text into the failure message, so a failing row can be told
 * from its neighbours.
 */
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"

#include <gtest/gtest.h>

using namespace app;

TEST(ScenarioScript, ParsesCommandsQuotesAndComments) {
    // Six lines give four commands, because the header comment and the blank line yield none. The
    // '#' inside the quotes must survive while the trailing one is cut.
    auto p = ParseScenario("# header\n"
                           "wait 1.5\n"
                           "expect text HomePanel/Title \"Hello # not a comment\"  # trailing\n"
                           "drag //Chicken //Mouth 0.8\r\n"
                           "\n"
                           "release\n");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.commands.size(), 4u);
    EXPECT_EQ(p.commands[0].verb, "wait");
    EXPECT_EQ(p.commands[1].args,
              (std::vector<std::string>{"text", "HomePanel/Title", "Hello # not a comment"}));
    EXPECT_EQ(p.commands[1].line, 3);
    EXPECT_EQ(p.commands[2].args.size(), 3u);
    EXPECT_TRUE(p.commands[3].args.empty());
}

TEST(ScenarioScript, ReportsBadLinesWithTheirNumbers) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text has one bad line, which must give exactly one error and no command. The tap case
    // starts with a blank line to show that it is counted.
    for (Case c : {Case{"jump 3", "line 1: unknown command 'jump'"},
                   Case{"wait", "line 1: wrong number of arguments for wait"},
                   Case{"\ntap a b", "line 2: wrong number of arguments for tap"},
                   Case{"expect text X \"open", "line 1: unclosed quote"}}) {
        auto p = ParseScenario(c.text);
        ASSERT_EQ(p.errors.size(), 1u) << c.text;
        EXPECT_EQ(p.errors[0], c.error);
        EXPECT_TRUE(p.commands.empty());
    }
}

TEST(ScenarioScript, ArgumentsComeFromTheFirstLineOnly) {
    using Args = std::vector<std::string>;
    struct Case {
        const char* text;
        Args args;
    };
    // "#!argsy" only shares the prefix, and an "#!args" on the second line is an ordinary comment;
    // both succeed with no arguments.
    for (const Case& c :
         {Case{"#!args --demo home\nwait 1\n", {"--demo", "home"}},
          Case{"#!args --demo meta --ads nofill\r\n", {"--demo", "meta", "--ads", "nofill"}},
          Case{"#!args --remote-config \"/a b/c.json\"", {"--remote-config", "/a b/c.json"}},
          Case{"#!args", {}}, Case{"#!argsy --demo x", {}},
          Case{"# a comment\n#!args --demo x", {}}, Case{"wait 1\n", {}}, Case{"", {}}}) {
        // Starts with an old entry, so a row expecting no arguments passes only if the call clears
        // the list.
        Args out{"stale"};
        std::string error;
        EXPECT_TRUE(ScenarioArguments(c.text, out, error)) << c.text;
        EXPECT_EQ(out, c.args) << c.text;
    }
    Args out;
    std::string error;
    EXPECT_FALSE(ScenarioArguments("#!args --demo \"open", out, error));
    EXPECT_EQ(error, "unclosed quote");
    // "--demo" was already split off when the open quote was found, so this checks that partial
    // results are dropped.
    EXPECT_TRUE(out.empty());
}

TEST(ScenarioRunner, ValuesCompareAsJsonThenAsText) {
    struct Case {
        nlohmann::json actual;
        const char* expected;
        bool match;
    };
    // Ana isn't valid JSON and can match only as text, while the quoted form parses to the same
    // string. The string "2" must match the text 2 even though that text parses as a number.
    for (Case c : {Case{2, "2", true}, Case{2.0, "2", true}, Case{3, "2", false},
                   Case{"Ana", "Ana", true}, Case{"Ana", "\"Ana\"", true}, Case{true, "true", true},
                   Case{nlohmann::json::array({1, 2}), "[1,2]", true}, Case{"2", "2", true},
                   Case{nullptr, "null", true}, Case{"x", "y", false}}) {
        EXPECT_EQ(ScenarioRunner::ValueMatches(c.actual, c.expected), c.match)
            << c.actual.dump() << " vs " << c.expected;
    }
}

TEST(ScenarioScript, SetDateTakesRealDaysOnly) {
    struct Case {
        const char* text;
        bool ok;
        int y, m, d;
    };
    // The rejected rows cover both calendar and shape: 2100 is no leap year and April has 30 days,
    // "2026-1-5" is too short, "26-12-2026" has the right length but its dashes in the wrong
    // places, and "2026-12-3x" fails only on its last character.
    const Case cases[] = {
        {"2026-12-31", true, 2026, 12, 31}, {"2028-02-29", true, 2028, 2, 29},
        {"2027-02-29", false, 0, 0, 0},     {"2100-02-29", false, 0, 0, 0},
        {"2026-13-01", false, 0, 0, 0},     {"2026-04-31", false, 0, 0, 0},
        {"2026-1-5", false, 0, 0, 0},       {"26-12-2026", false, 0, 0, 0},
        {"2026-12-3x", false, 0, 0, 0},     {"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto d = app::ParseDate(c.text);
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        // Rejected rows have no date to read, so their zeros are never compared.
        if (!d) continue;
        EXPECT_EQ(d->year, c.y) << c.text;
        EXPECT_EQ(d->month, c.m) << c.text;
        EXPECT_EQ(d->day, c.d) << c.text;
    }
}

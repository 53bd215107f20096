// What the chat lines name and what the table offers them: name words, bite-sound kinds and
// reactions; lines that fit only when all they name is there; the "Fits" of a chat asset read
// with bad entries skipped; and every tag the shipped lines use is offered by some shipped food.
#include "live/CommentFits.h"

#include "core/TestAssetFolder.h"
#include "core/TextArraySO.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// The name and sound rows each start from an empty set and compare for equality, so an extra tag
// fails as surely as a missing one.
TEST(CommentFitsTest, TagsOfNamesSoundsAndReactions) {
    struct NameCase {
        const char* name;
        CommentTags tags;
    } names[] = {
        {"IceCreamCup", {"ice", "cream", "cup"}},
        {"meat_1_shrimp", {"meat", "shrimp"}},
        {"Rolled Omelette", {"rolled", "omelette"}},
        {"chicken", {"chicken"}},
        {"A_1", {}}, // lone letters and digits name nothing
        {"", {}},
    };
    for (auto& c : names) {
        CommentTags out;
        comment_fits::AddNameWords(c.name, out);
        EXPECT_EQ(out, c.tags) << c.name;
    }
    // Eat is a plain bite and 99 matches no named sound; both must leave the set empty.
    struct SoundCase {
        SoundType sound;
        CommentTags tags;
    } sounds[] = {
        {SoundType::Thigh, {"chicken", "crunchy"}},
        {SoundType::Slurp, {"drink"}},
        {SoundType::Noodle, {"noodle"}},
        {SoundType::Stickice, {"icecream", "sweet"}},
        {SoundType::Eat, {}},
        {static_cast<SoundType>(99), {}},
    };
    for (auto& c : sounds) {
        CommentTags out;
        comment_fits::AddSoundTags(c.sound, out);
        EXPECT_EQ(out, c.tags) << static_cast<int>(c.sound);
    }
    // One set goes through all three calls, so the final comparison shows that None and the
    // unnamed value 40 added nothing to "spicy".
    CommentTags out;
    comment_fits::AddEmotionTags(EmotionType::Spicy, out);
    comment_fits::AddEmotionTags(EmotionType::None, out);
    comment_fits::AddEmotionTags(static_cast<EmotionType>(40), out);
    EXPECT_EQ(out, CommentTags{"spicy"});
}

TEST(CommentFitsTest, ALineFitsWhenAllItNamesIsOnTheTable) {
    // The last row is the telling one: "chicken" is on offer but "noodle" is not, and a partial
    // match must not be enough.
    const CommentTags chickenAndCola{"food", "chicken", "crunchy", "cola", "drink"};
    struct Case {
        std::vector<std::string> line;
        bool fits;
    } cases[] = {
        {{}, true},
        {{"chicken"}, true},
        {{"cola", "chicken"}, true},
        {{"noodle"}, false},
        {{"chicken", "noodle"}, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(comment_fits::Fits(c.line, chickenAndCola), c.fits)
            << ::testing::PrintToString(c.line);
    EXPECT_FALSE(comment_fits::Fits({"food"}, {})) << "an empty table offers no food";
}

class CommentFitsAssetTest : public TestAssetFolder {};

TEST_F(CommentFitsAssetTest, BadEntriesAreSkippedWithAWarning) {
    // Each entry but the first breaks one rule: "b" has a capital, "c" is a string instead of a
    // list, "d" is empty, "e" has seven tags where six are allowed, and "f" mixes in a number.
    Asset("SO/Text/Chat", R"({"Texts": ["a", "b", "c", "d", "e", "f"], "Fits": {
        "a": ["chicken"],
        "b": ["Chicken"],
        "c": "chicken",
        "d": [],
        "e": ["x", "y", "z", "u", "v", "w", "q"],
        "f": ["drink", 3]
    }})");
    // Created before Load so that it catches the warnings raised while reading.
    engine::LogCapture log;
    auto fits = comment_fits::Load("SO/Text/Chat");
    EXPECT_EQ(fits, (CommentFitsMap{{"a", {"chicken"}}}));
    EXPECT_TRUE(log.Contains("not a list of short words", engine::LogLevel::Warning));

    // Two ways of having no usable table, one absent and one of the wrong type; both give an empty
    // map instead of failing.
    Asset("SO/Text/Plain", R"({"Texts": ["a"]})");
    EXPECT_TRUE(comment_fits::Load("SO/Text/Plain").empty());
    Asset("SO/Text/Odd", R"({"Texts": ["a"], "Fits": ["a"]})");
    EXPECT_TRUE(comment_fits::Load("SO/Text/Odd").empty());
}

// Every record of the shipped food, read as the table items read it: a tag no food offers
// would keep its line off every stream for good.
CommentTags EverythingOnOffer() {
    namespace fs = std::filesystem;
    // Seeded by hand, because these tags need not appear in the name, sound or emotion of any
    // record.
    CommentTags offer{"food", "cooked", "lunch", "box"};
    // Adds one record's tags to the shared set. Sound and emotion are optional, and their numbers
    // are cast unchecked, since the Add functions ignore values without a name.
    auto record = [&offer](const nlohmann::json& j, const std::string& name) {
        comment_fits::AddNameWords(name, offer);
        if (j.contains("EatSound"))
            comment_fits::AddSoundTags(static_cast<SoundType>(j["EatSound"].get<int>()), offer);
        if (j.contains("Emotion"))
            comment_fits::AddEmotionTags(static_cast<EmotionType>(j["Emotion"].get<int>()), offer);
    };
    const fs::path so = fs::path(NOMCAST_SOURCE_DIR) / "assets" / "SO";
    for (auto& e : fs::recursive_directory_iterator(so)) {
        if (e.path().extension() != ".json") continue;
        // With exceptions turned off, a file that does not parse yields a discarded value, which
        // is not an object and is passed over by the next line.
        auto j = nlohmann::json::parse(std::ifstream(e.path()), nullptr, false);
        if (!j.is_object()) continue;
        std::string stem = e.path().stem().string();
        // A sound marks a record as something to eat; decor items are taken by their type, as they
        // may have no sound and still offer the words of their name.
        if (j.contains("EatSound") || j.value("Type", "") == "DecorItemSO") record(j, stem);
        // Foods listed inside another record have no file of their own, so their words come from
        // FoodName instead of the file stem.
        if (j.contains("_foodItems"))
            for (auto& food : j["_foodItems"])
                record(food, food.value("FoodName", ""));
    }
    return offer;
}

TEST(CommentFitsShipped, EveryTaggedLineIsALineAndCanShow) {
    // Has to come before the loads below, which read from whichever asset folder is in use.
    TestAssetFolder::UseShippedAssets();
    auto chat = TextArraySO::Load(TextArraySO::ChatEnglishPath);
    ASSERT_TRUE(chat);
    auto fits = comment_fits::Load(TextArraySO::ChatEnglishPath);
    // Guards the loop further down, which would pass without checking anything if Load returned an
    // empty map.
    ASSERT_GE(fits.size(), 40u);
    const CommentTags offer = EverythingOnOffer();
    // Counted over the chat lines, since the map holds only the tagged ones.
    size_t untagged = 0;
    for (auto& line : chat->Texts)
        if (!fits.contains(line)) ++untagged;
    EXPECT_GE(untagged, 20u) << "small talk for the cooking menu, where no food is out";
    for (auto& [line, tags] : fits) {
        // A key that differs from its chat line by one character would never be looked up, and the
        // real line would pass as untagged.
        EXPECT_NE(std::find(chat->Texts.begin(), chat->Texts.end(), line), chat->Texts.end())
            << "\"" << line << "\" is not a chat line";
        // Each tag is checked by itself, so a failure names the exact word; a single one without
        // an offer is enough to make Fits refuse the line.
        for (auto& t : tags)
            EXPECT_TRUE(offer.contains(t)) << "no food offers \"" << t << "\" (" << line << ")";
    }
}

} // namespace

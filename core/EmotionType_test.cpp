/*
 * Pins the numbers and names of the edible, ingredient, unlock and display kinds, so that
 * reordering an enum or a name table fails here rather than in stored data. The first test goes
 * from number to value to name, the second feeds numbers just outside each range, and the third
 * compares enumerators with literal numbers.
 */
#include "core/DecorItemSO.h"
#include "core/EmotionType.h"

#include <gtest/gtest.h>

// The numbers are stored in data assets and saves: a renumbering would silently change content.
TEST(EdibleKinds, NumbersAndNamesStayFixed) {
    // One expected pairing, written out by hand so that it does not depend on the tables under
    // test.
    struct Row {
        int32_t value;
        std::string_view name;
    };
    const Row emotions[] = {{0, "None"},     {1, "Blow"},   {2, "Burp"},   {3, "Cool"},
                            {4, "Cute"},     {5, "Demon"},  {6, "Drink"},  {7, "Drooling"},
                            {8, "Freeze"},   {9, "Fresh"},  {10, "Happy"}, {11, "Licklips"},
                            {12, "Rainbow"}, {13, "Relax"}, {14, "Shock"}, {15, "Sour"},
                            {16, "Spicy"}};
    for (auto& r : emotions) {
        // Stops before the next line would dereference an empty optional.
        ASSERT_TRUE(EmotionTypeFromInt(r.value)) << r.name;
        EXPECT_EQ(ToString(*EmotionTypeFromInt(r.value)), r.name);
    }
    const Row sounds[] = {{0, "Non"},      {1, "Drink"}, {2, "Eat"},   {3, "Noodle"},
                          {4, "Crunchy"},  {5, "Snack"}, {6, "Candy"}, {7, "Cornice"},
                          {8, "Stickice"}, {9, "Thigh"}, {10, "Wing"}, {11, "Slurp"},
                          {12, "Open"}};
    for (auto& r : sounds) {
        ASSERT_TRUE(SoundTypeFromInt(r.value)) << r.name;
        EXPECT_EQ(ToString(*SoundTypeFromInt(r.value)), r.name);
    }
    // ToolCase is compared directly because its numbers have a gap and cannot be walked as a
    // range.
    EXPECT_EQ(static_cast<int32_t>(ToolCase::Tool), 0);
    EXPECT_EQ(static_cast<int32_t>(ToolCase::Drink), 1);
    EXPECT_EQ(static_cast<int32_t>(ToolCase::Nothing), 3);
}

TEST(EdibleKinds, NumbersOutsideAKindAreRefused) {
    // 17 is the first number past Spicy (16), just as 13 below is the first past Open (12).
    EXPECT_FALSE(EmotionTypeFromInt(17));
    EXPECT_FALSE(EmotionTypeFromInt(-1));
    EXPECT_FALSE(SoundTypeFromInt(13));
    EXPECT_FALSE(ToolCaseFromInt(2)); // there is no value 2
    EXPECT_TRUE(ToolCaseFromInt(3));
    // The enums have a fixed int32_t base, so casting 99 is well defined and reaches the range
    // test in ToString.
    EXPECT_EQ(ToString(static_cast<EmotionType>(99)), "?");
    EXPECT_EQ(ToString(static_cast<SoundType>(-4)), "?");
}

TEST(IngredientKinds, NumbersStayFixed) {
    // A row's position is the number expected of its kind, so rows must stay in enum order.
    const std::pair<DecorType, std::string_view> kinds[] = {
        {DecorType::Chicken, "Chicken"},     {DecorType::Flour, "Flour"},
        {DecorType::Sauce, "Sauce"},         {DecorType::Noodle, "Noodle"},
        {DecorType::Vegetable, "Vegetable"}, {DecorType::Meat, "Meat"},
        {DecorType::Water, "Water"}};
    // Reads one row per counted kind, so raising kDecorTypeCount needs a new row above.
    for (int32_t i = 0; i < kDecorTypeCount; ++i) {
        EXPECT_EQ(static_cast<int32_t>(kinds[i].first), i);
        EXPECT_EQ(ToString(kinds[i].first), kinds[i].second);
    }
    EXPECT_EQ(static_cast<int32_t>(UnlockType::Free), 0);
    EXPECT_EQ(static_cast<int32_t>(UnlockType::Coin), 1);
    EXPECT_EQ(static_cast<int32_t>(UnlockType::Ads), 2);
    EXPECT_EQ(static_cast<int32_t>(DisplayType::Non), 0);
    EXPECT_EQ(static_cast<int32_t>(DisplayType::OnBackground), 1);
    EXPECT_EQ(static_cast<int32_t>(DisplayType::Lowest), 2);
    EXPECT_EQ(static_cast<int32_t>(DisplayType::Highest), 3);
}

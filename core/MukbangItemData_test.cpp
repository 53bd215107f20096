/*
 * Exercises the edible item records and the registry built from them. The picture rules are
 * checked on records made in memory; the registry tests write small JSON assets into a test
 * folder, load them with ClearData and read the results back through Names, GetItem and
 * IsDrinkType. The registry is static, so the fixture empties it before and after each of its
 * tests. The last test reads the shipped assets without that fixture and empties the registry
 * itself.
 */
#include "core/MukbangItemData.h"

#include "core/CookMukbangItemSO.h"
#include "core/LiveItemListSO.h"
#include "core/TestAssetFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(MukbangItemSO, PictureConventions) {
    struct Case {
        std::vector<std::string> steps;
        std::string icon;
        bool leftover, boxed;
        int32_t bites;
    };
    // For bun_99, bun_1, bun_2 the icon is bun_2 and the first picture is a leftover, so 3
    // pictures give 3 - 1 = 2 bites; the next case has no leftover and needs all 3. A lone cup_99
    // is both icon and leftover, which leaves 0 bites. pie_990 and pie_10 come close to the two
    // marks but end in neither "_99" nor "_0".
    const Case cases[] = {
        {{}, "", false, false, 0},
        {{"bun_99", "bun_1", "bun_2"}, "bun_2", true, false, 2}, // finished on reaching index 0
        {{"bun_1", "bun_2", "bun_3"}, "bun_3", false, false, 3}, // finished on passing index 0
        {{"bag_99", "bag_1", "bag_0"}, "bag_0", true, true, 2},
        {{"cup_99"}, "cup_99", true, false, 0},
        {{"tin_01", "tin_0a"}, "tin_0a", false, false, 2}, // "_0" elsewhere in a name is no box
        {{"pie_990", "pie_10"}, "pie_10", false, false, 2},
    };
    for (auto& c : cases) {
        MukbangItemSO item;
        item.Steps = c.steps;
        // A failure message names the case by its first picture; calling front() on the empty list
        // would be undefined, hence the check.
        std::string what = c.steps.empty() ? "(none)" : c.steps.front();
        EXPECT_EQ(item.GetIcon(), c.icon) << what;
        EXPECT_EQ(item.HasLastFrame(), c.leftover) << what;
        EXPECT_EQ(item.HasBox(), c.boxed) << what;
        EXPECT_EQ(item.BitesToFinish(), c.bites) << what;
    }
}

// Writes three dishes and two list assets into one folder before each test. Neither list has a
// Type with an item reader, so loading the folder must pass over both, and water is the one dish
// named as a drink.
class MukbangItemDataTest : public TestAssetFolder {
protected:
    void SetUp() override {
        TestAssetFolder::SetUp();
        MukbangItemData::Reset();
        Asset("SO/cookitem/water", R"({"Type": "CookMukbangItemSO", "Emotion": 6, "EatSound": 1,
            "Steps": ["cup_99", "cup_1"], "Price": 40, "BonusPercent": 25,
            "OffsetScaleOnTable": 0.8})");
        Asset("SO/cookitem/noodle", R"({"Type": "CookMukbangItemSO", "Emotion": 1, "EatSound": 3,
            "Steps": ["bowl_1"], "Tool": "chopsticks"})");
        // Chicken leaves out the tool and the table scale, which the check of the defaults relies
        // on.
        Asset("SO/cookitem/chicken", R"({"Type": "CookMukbangItemSO", "Steps": ["plate_1"]})");
        Asset("SO/cookitem/drinklist",
              R"({"Type": "LiveItemListSO", "Items": ["SO/cookitem/water"]})");
        Asset("SO/cookitem/cookitemlist", R"({"Type": "CookItemListSO", "Items": []})");
    }
    void TearDown() override {
        MukbangItemData::Reset();
        TestAssetFolder::TearDown();
    }
    // Keeps the registry's order, so comparing the result checks the order as well as the content.
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& i : MukbangItemData::Items())
            out.push_back(i->name);
        return out;
    }
};

TEST_F(MukbangItemDataTest, NothingBeforeTheFirstLoad) {
    EXPECT_EQ(MukbangItemData::GetItem("water"), nullptr);
    // The empty name normally gives the first item, but with nothing loaded there is none to fall
    // back on.
    EXPECT_EQ(MukbangItemData::GetItem(""), nullptr);
    EXPECT_FALSE(MukbangItemData::IsDrinkType(nullptr));
}

TEST_F(MukbangItemDataTest, LoadsTheDishesInNameOrderAndSkipsOtherAssets) {
    engine::LogCapture log;
    MukbangItemData::ClearData();
    // SetUp writes water, noodle, chicken, so this order must come from the names and not from the
    // writing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"chicken", "noodle", "water"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u); // the list assets are not edible items
    // GetItem hands out the base type. Price and the other dish fields need this cast, which gives
    // null if a different reader built the record.
    auto water =
        std::dynamic_pointer_cast<const CookMukbangItemSO>(MukbangItemData::GetItem("water"));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->Emotion, EmotionType::Drink);
    EXPECT_EQ(water->EatSound, SoundType::Drink);
    EXPECT_EQ(water->Price, 40);
    EXPECT_EQ(water->BonusPercent, 25);
    EXPECT_FLOAT_EQ(water->OffsetScaleOnTable, 0.8f);
    EXPECT_TRUE(water->HasLastFrame());
    auto chicken =
        std::dynamic_pointer_cast<const CookMukbangItemSO>(MukbangItemData::GetItem("chicken"));
    ASSERT_NE(chicken, nullptr);
    EXPECT_EQ(chicken->Tool, "");                       // none: its own picture is held
    EXPECT_FLOAT_EQ(chicken->OffsetScaleOnTable, 1.0f); // default
}

TEST_F(MukbangItemDataTest, GetItemFallsBackToTheFirstItem) {
    MukbangItemData::ClearData();
    // Chicken comes first by name, so it answers for each name that has no exact match.
    const std::pair<std::string, std::string> cases[] = {
        {"noodle", "noodle"}, {"water", "water"},    {"sushi", "chicken"},
        {"", "chicken"},      {"Noodle", "chicken"}, // names are case-sensitive
    };
    for (auto& [asked, answer] : cases) {
        auto item = MukbangItemData::GetItem(asked);
        ASSERT_NE(item, nullptr) << asked;
        EXPECT_EQ(item->name, answer) << asked;
    }
}

TEST_F(MukbangItemDataTest, DrinksComeFromTheDrinkList) {
    MukbangItemData::ClearData();
    EXPECT_TRUE(MukbangItemData::IsDrinkType(MukbangItemData::GetItem("water").get()));
    EXPECT_FALSE(MukbangItemData::IsDrinkType(MukbangItemData::GetItem("noodle").get()));
    EXPECT_FALSE(MukbangItemData::IsDrinkType(nullptr));
}

TEST_F(MukbangItemDataTest, MissingDrinkListLeavesNoDrinksButKeepsTheItems) {
    std::filesystem::remove(root / "SO/cookitem/drinklist.json");
    engine::LogCapture log;
    MukbangItemData::ClearData();
    EXPECT_EQ(MukbangItemData::Items().size(), 3u);
    EXPECT_TRUE(MukbangItemData::ItemDrinks().empty());
    // Water is still loaded as a dish; it merely stops counting as a drink.
    EXPECT_FALSE(MukbangItemData::IsDrinkType(MukbangItemData::GetItem("water").get()));
}

TEST_F(MukbangItemDataTest, ReloadReplacesAndBrokenAssetsAreLoggedAndSkipped) {
    MukbangItemData::ClearData();
    std::filesystem::remove(root / "SO/cookitem/chicken.json");
    // Text where a list is expected throws while the record is read, and the loader turns that
    // into an error that names the path.
    Asset("SO/cookitem/broken", R"({"Type": "CookMukbangItemSO", "Steps": "not a list"})");
    engine::LogCapture log;
    MukbangItemData::ClearData();
    // Chicken is gone because the second load replaces the list instead of adding to it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"noodle", "water"}));
    EXPECT_TRUE(log.Contains("SO/cookitem/broken", engine::LogLevel::Error));
}

TEST_F(MukbangItemDataTest, ListLeavesOutItemsItCannotLoad) {
    // Here the drink list is asked for by path, so it counts as an error, whereas loading its
    // folder skips it without a message.
    Asset("SO/lists/mixed", R"({"Type": "LiveItemListSO",
        "Items": ["SO/cookitem/noodle", "SO/cookitem/gone", "SO/cookitem/drinklist"]})");
    engine::LogCapture log;
    auto list = LiveItemListSO::Load("SO/lists/mixed");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->name, "noodle");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u); // the missing item and the non-item
    EXPECT_FALSE(LiveItemListSO::Load("SO/lists/none"));
}

TEST(MukbangItemDataShipped, TheThreeDishesAndTheirDrink) {
    TestAssetFolder::UseShippedAssets();
    MukbangItemData::ClearData();
    for (auto* name : {"chicken", "noodle", "water"}) {
        auto item =
            std::dynamic_pointer_cast<const CookMukbangItemSO>(MukbangItemData::GetItem(name));
        ASSERT_NE(item, nullptr) << name;
        // An unknown name would still return the first item, so a non-null result proves little;
        // the name has to match too.
        EXPECT_EQ(item->name, name);
        EXPECT_TRUE(item->HasLastFrame()) << name; // an empty plate, bowl or cup stays
        EXPECT_FALSE(item->HasBox()) << name;
        EXPECT_GE(item->BitesToFinish(), 3) << name;
    }
    EXPECT_TRUE(MukbangItemData::IsDrinkType(MukbangItemData::GetItem("water").get()));
    EXPECT_FALSE(MukbangItemData::IsDrinkType(MukbangItemData::GetItem("chicken").get()));
    MukbangItemData::Reset();
}

} // namespace

/*
 * Tests the run state and the save-record rules that go with it. The LiveItemMap cases check order
 * and replacement, the DataCache cases go through its static members, and the DataExtensions cases
 * cover the unlock lookup and the dishes picked per level. Since DataCache is shared by the whole
 * process, tests that touch it reset or clear it first and call Reset when done.
 */
#include "core/DataCache.h"

#include "core/DataExtensions.h"
#include "core/DecorItemSO.h"
#include "core/MukbangItemSO.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {
LiveDish Dish(const std::string& name) {
    auto item = std::make_shared<MukbangItemSO>();
    item->name = name;
    return {item, {}};
}

DecorItemSO Decor(int32_t id, DecorType type) {
    DecorItemSO so;
    so.Id = id;
    so.ItemType = type;
    return so;
}

std::vector<CookMode> Order(const LiveItemMap& m) {
    std::vector<CookMode> out;
    for (auto& [mode, dish] : m)
        out.push_back(mode);
    return out;
}

TEST(DataCache, LiveItemsKeepTheCookingOrder) {
    LiveItemMap m;
    // Water, mode 2, is stored before noodle, mode 1, so sorting by mode number would fail the
    // check below.
    m.Set(CookMode::water, Dish("soda"));
    m.Set(CookMode::noodle, Dish("ramen"));
    EXPECT_EQ(Order(m), (std::vector<CookMode>{CookMode::water, CookMode::noodle}));
    m.Set(CookMode::water, Dish("tea")); // replaced in place
    EXPECT_EQ(Order(m), (std::vector<CookMode>{CookMode::water, CookMode::noodle}));
    EXPECT_EQ(m.Find(CookMode::water)->first->name, "tea");
    EXPECT_EQ(m.Find(CookMode::chicken), nullptr);
    EXPECT_TRUE(m.Remove(CookMode::water));
    // A second removal of the same mode finds no entry and answers false.
    EXPECT_FALSE(m.Remove(CookMode::water));
    EXPECT_EQ(Order(m), std::vector<CookMode>{CookMode::noodle});
}

TEST(DataCache, ADishKeepsItsIngredientsInOrder) {
    LiveDish d = Dish("chicken");
    d.second = {std::make_shared<DecorItemSO>(Decor(0, DecorType::Chicken)),
                std::make_shared<DecorItemSO>(Decor(1, DecorType::Sauce))};
    DataCache::LiveItems.Clear();
    DataCache::LiveItems.Set(CookMode::chicken, d);
    auto* stored = DataCache::LiveItems.Find(CookMode::chicken);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->second.size(), 2u);
    EXPECT_EQ(stored->second[1]->ItemType, DecorType::Sauce);
    DataCache::Reset();
}

TEST(DataCache, StartsEmptyAndCurrentCookModeFollowsTheIndex) {
    DataCache::Reset();
    EXPECT_FALSE(DataCache::IsLevelUp);
    EXPECT_EQ(DataCache::LiveStreamMode, LiveStreamMode::Cook);
    EXPECT_TRUE(DataCache::LiveItems.Empty());
    DataCache::CookModes = {CookMode::water, CookMode::noodle};
    DataCache::CurrentIndexMode = 1;
    EXPECT_EQ(DataCache::CurrentCookMode(), CookMode::noodle);
    engine::LogCapture log;
    // Two modes are listed, so 2 is the first index past the end; the answer is the fallback
    // chicken, which is not in the list, with one error logged.
    DataCache::CurrentIndexMode = 2;
    EXPECT_EQ(DataCache::CurrentCookMode(), CookMode::chicken);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    DataCache::Reset();
}

TEST(DataExtensions, HasItemDecorNeedsBothIdAndKind) {
    // An id is unique only within its kind, so the checks vary one of the two fields at a time
    // against these records.
    std::vector<DecorSavegame> owned = {{1, DecorType::Flour}, {0, DecorType::Water}};
    EXPECT_TRUE(DataExtensions::HasItemDecor(owned, 1, DecorType::Flour));
    EXPECT_FALSE(DataExtensions::HasItemDecor(owned, 1, DecorType::Water));
    EXPECT_FALSE(DataExtensions::HasItemDecor(owned, 2, DecorType::Flour));
    EXPECT_TRUE(DataExtensions::HasItemDecor(owned, Decor(0, DecorType::Water)));
    EXPECT_FALSE(DataExtensions::HasItemDecor({}, Decor(0, DecorType::Water)));
}

TEST(DataExtensions, GameModeByLevel) {
    EXPECT_EQ(DataExtensions::GameModeByLevel(1), std::vector<CookMode>{CookMode::chicken});
    EXPECT_EQ(DataExtensions::GameModeByLevel(2), std::vector<CookMode>{CookMode::noodle});
    // A fixed seed makes the draws repeatable; 100 per level let both second dishes turn up.
    engine::Random::Seed(5);
    // Levels 1 and 2 are the fixed cases; 0, 3 and 12 take the random branch, below and above
    // them.
    for (int level : {0, 3, 12}) {
        std::set<CookMode> second;
        for (int i = 0; i < 100; ++i) {
            auto modes = DataExtensions::GameModeByLevel(level);
            ASSERT_EQ(modes.size(), 2u);
            EXPECT_EQ(modes[0], CookMode::water);
            second.insert(modes[1]);
        }
        EXPECT_EQ(second, (std::set<CookMode>{CookMode::chicken, CookMode::noodle})) << level;
    }
}
} // namespace

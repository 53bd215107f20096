/*
 * Checks the level table from three sides: lookups on rows built in memory, conversion of JSON
 * whose numbers do not fit their fields, and the table that ships with the assets. The in-memory
 * rows are pairs of level and experience and pin what happens on duplicates, unknown levels and an
 * empty table. The shipped table is read through the asset store, so that test sets the asset
 * roots first.
 */
#include "core/LevelSO.h"

#include "core/LevelUtils.h"
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {
TEST(LevelUtils, FindsTheFirstRowOfALevel) {
    // Level 2 is there twice, so the expected 5 rather than 8 shows that the earlier row wins.
    std::vector<LeveData> rows = {{2, 5}, {1, 3}, {2, 8}};
    ASSERT_NE(LevelUtils::GetExpDataByLevel(rows, 2), nullptr);
    EXPECT_EQ(LevelUtils::GetExpDataByLevel(rows, 2)->ExpComplete, 5);
    EXPECT_EQ(LevelUtils::GetExpDataByLevel(rows, 1)->ExpComplete, 3);
    EXPECT_EQ(LevelUtils::GetExpDataByLevel(rows, 3), nullptr);
    EXPECT_EQ(LevelUtils::GetExpDataByLevel({}, 1), nullptr);
}

TEST(LevelUtils, IsLevelUpWhenTheLevelRose) {
    EXPECT_TRUE(LevelUtils::IsLevelUp(1, 2));
    EXPECT_FALSE(LevelUtils::IsLevelUp(2, 2));
    EXPECT_FALSE(LevelUtils::IsLevelUp(3, 2));
}

TEST(LevelSO, MaxLevelIsTheHighestRow) {
    LevelSO so;
    EXPECT_FALSE(so.MaxLevel());
    so.LevelDatas = {{3, 1}, {7, 1}, {2, 1}};
    EXPECT_EQ(so.MaxLevel(), 7);
}

// A row whose number its field cannot hold makes the table malformed rather than a wrapped level.
TEST(LevelSO, RowsBeyondA32BitNumberMakeTheTableMalformed) {
    // 4294967298 is 2^32 + 2, so cutting it to 32 bits would leave a believable level 2; -1e20
    // lies far below the smallest 32-bit number.
    for (const char* row :
         {R"({"Level": 4294967298, "ExpComplete": 5})", R"({"Level": 2, "ExpComplete": -1e20})"}) {
        auto j = nlohmann::json::parse(
            std::string(R"({"LevelDatas": [{"Level": 1, "ExpComplete": 3}, )") + row + "]}");
        EXPECT_FALSE(engine::AssetStore::Convert<LevelSO>(j, "levels")) << row;
    }
}

TEST(LevelSO, TheShippedTableHasEveryLevelAndAGentleStart) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    auto so = LevelSO::Load();
    ASSERT_TRUE(so);
    ASSERT_TRUE(so->MaxLevel());
    std::set<int> levels;
    for (auto& row : so->LevelDatas) {
        // insert gives false in second when the level is already in the set, which exposes a
        // duplicate row.
        EXPECT_TRUE(levels.insert(row.Level).second) << "level " << row.Level << " twice";
        EXPECT_GT(row.ExpComplete, 0) << row.Level;
    }
    for (int l = 1; l <= *so->MaxLevel(); ++l)
        EXPECT_TRUE(levels.count(l)) << "no row for " << l;
    EXPECT_GE(*so->MaxLevel(), 3) << "mail gifts start at level 3";
    // One session gives one point: the first level-ups come after two or three sessions.
    for (int l = 1; l <= 2; ++l) {
        int need = LevelUtils::GetExpDataByLevel(so->LevelDatas, l)->ExpComplete;
        EXPECT_TRUE(need == 2 || need == 3) << l;
    }
}
} // namespace

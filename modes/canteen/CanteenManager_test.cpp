// The canteen level and points: which item is the unlock target, what a portion scores, and the
// flag the live session reads to know whether the portion just unlocked something.
#include "core/StoredSettings.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/CanteenTestSupport.h"

namespace {

using canteen_test::CanteenTest;
using canteen_test::Food;
using SLunch::CanteenManager;

// Gives each test a fresh manager on its own object. Catalogue is called by the tests themselves,
// so that one of them can run with empty lists.
class CanteenProgressTest : public CanteenTest {
protected:
    void SetUp() override {
        CanteenTest::SetUp();
        go = engine::GameObject::Create("Canteen");
        m = go->AddComponent<CanteenManager>();
    }
    // Foods: 1 (level 0), 2 (target of level 1, 10 points), 3 (target of level 2, 4 points),
    // 5 (target of level 4: nothing targets level 3). Drinks: 9 (level 0), 8 (level 2: a food
    // shares it), 7 (target of level 5), and 2 again (the food's id).
    void Catalogue() {
        // The arguments of Food are the id, the unlock level, the points needed to unlock it and,
        // where given, the bonus that eating it scores.
        m->_foodItemSO._foodItems = {Food(1, 0), Food(2, 1, 10), Food(3, 2, 4), Food(5, 4, 6)};
        m->_drinkItemSOs._foodItems = {Food(9, 0), Food(8, 2, 99), Food(7, 5, 3), Food(2, 9, 1)};
    }
    engine::GameObject* go = nullptr;
    CanteenManager* m = nullptr;
};

// Nothing is stored beforehand, so this checks the defaults of the stored settings. The maximum is
// 4, from food 5, although drinks reach levels 5 and 9.
TEST_F(CanteenProgressTest, FirstRunStartsAtLevelOneWithTheLevelOneTarget) {
    Catalogue();
    EXPECT_EQ(CanteenManager::CanteenBonusLevelFood(), 1);
    EXPECT_EQ(CanteenManager::CanteenBonusPointFood(), 0);
    // ASSERT stops the test here if there is no target, before the next line dereferences it.
    ASSERT_TRUE(m->GetFoodItemDataCurrentLevel());
    EXPECT_EQ(m->GetFoodItemDataCurrentLevel()->ID, 2);
    EXPECT_EQ(m->GetMaxLevelUnlock(), 4) << "drinks do not count";
}

TEST_F(CanteenProgressTest, LocksFollowTheLevelStrictly) {
    Catalogue();
    // Level 2 puts the boundary between food 2, one level below, and food 3, exactly on it. Id 2
    // is in both catalogues and would be locked by the drink's level 9, so its result also proves
    // that foods are searched first.
    CanteenManager::SetCanteenBonusLevelFood(2);
    struct Case {
        int32_t id;
        bool unlocked;
        const char* why;
    } cases[] = {
        {1, true, "level 0 food"},
        {2, true, "food of level 1 at level 2 (the food's record, not the drink's level 9)"},
        {3, false, "food whose level equals the canteen level is the target, still locked"},
        {9, true, "level 0 drink"},
        {8, false, "drink of the current level"},
        {42, false, "in neither catalogue"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m->IsBowlUnlock(c.id), c.unlocked) << c.why;
}

// Drink 8 shares level 2 with food 3 and so never becomes a target, while drink 7 is found at
// level 5 because no food has that level.
TEST_F(CanteenProgressTest, TargetIsTheFoodBeforeADrinkOfTheSameLevel) {
    Catalogue();
    struct Case {
        int32_t level;
        int32_t target; // -1: none
    } cases[] = {{1, 2}, {2, 3}, {3, -1}, {4, 5}, {5, 7}, {6, -1}};
    for (const auto& c : cases) {
        auto t = m->GetFoodItemDataByLevel(c.level);
        EXPECT_EQ(t ? t->ID : -1, c.target) << "level " << c.level;
    }
}

// One row per portion eaten, in order, from a starting level and points.
struct Portion {
    // What the eaten portion adds; the other fields are the state expected after it.
    int32_t bonus;
    int32_t level, points; // stored after the portion
    bool levelUp;
};
// Portions within a case build on each other, while the starting level and points are stored anew
// for each case.
struct ScoringCase {
    const char* name;
    int32_t startLevel, startPoints;
    std::vector<Portion> portions;
};

// In the big portion case, 25 points against 10 give level 2 with 15 left. One more makes 16
// against 4, which gives level 3 with 12 left. Nothing targets level 3, so the last portion
// changes neither number and the flag drops to false.
TEST_F(CanteenProgressTest, PortionsScoreTowardTheTarget) {
    const ScoringCase cases[] = {
        {"reaching the value exactly leaves no points", 1, 7, {{3, 2, 0, true}}},
        {"the bar fills over portions",
         1,
         0,
         {{4, 1, 4, false}, {4, 1, 8, false}, {4, 2, 2, true}}},
        {"a big portion raises one level and carries the rest",
         1,
         0,
         {{25, 2, 15, true}, {1, 3, 12, true}, {1, 3, 12, false}}},
        {"a gap in the ladder (nothing targets level 3) scores nothing",
         3,
         5,
         {{2, 3, 5, false}, {9, 3, 5, false}}},
        {"after the last unlock nothing scores", 6, 1, {{5, 6, 1, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue();
        CanteenManager::SetCanteenBonusLevelFood(c.startLevel);
        CanteenManager::SetCanteenBonusPointFood(c.startPoints);
        for (const auto& p : c.portions) {
            // Only the bonus of the eaten item matters to the score; its id and level play no
            // part, so the same ones serve for every row.
            auto eaten = Food(1, 0, 0, p.bonus);
            m->UpdatePointUnlockFood(eaten.get());
            EXPECT_EQ(CanteenManager::CanteenBonusLevelFood(), p.level);
            EXPECT_EQ(CanteenManager::CanteenBonusPointFood(), p.points);
            EXPECT_EQ(m->IsLevelUp, p.levelUp);
        }
    }
}

TEST_F(CanteenProgressTest, AFlagLeftFromTheLastUnlockIsClearedByTheNextPortion) {
    Catalogue();
    CanteenManager::SetCanteenBonusLevelFood(4);
    CanteenManager::SetCanteenBonusPointFood(5);
    auto eaten = Food(1, 0, 0, 1);
    m->UpdatePointUnlockFood(eaten.get()); // 6/6: level 5
    ASSERT_TRUE(m->IsLevelUp);
    // Level 5 does have a target, drink 7, so it is the null item that ends this call early. The
    // flag must be cleared before that check for the test to pass.
    m->UpdatePointUnlockFood(nullptr);
    EXPECT_FALSE(m->IsLevelUp) << "a portion that scores nothing still clears the flag";
    EXPECT_EQ(CanteenManager::CanteenBonusPointFood(), 0);
}

TEST_F(CanteenProgressTest, LevelAndPointsSurviveARestartAndASaveReset) {
    Catalogue();
    CanteenManager::SetCanteenBonusPointFood(8);
    auto eaten = Food(1, 0, 0, 5);
    m->UpdatePointUnlockFood(eaten.get()); // 13 of 10: level 2 with 3 carried
    StoredSettings::MarkTutorialCanteenShown();
    // Saved and closed before reopening the same folder, so the values read below come from
    // storage and not from memory.
    engine::Prefs::Save();
    engine::Prefs::Close(); // the game ends
    engine::Prefs::Open(folder_);
    EXPECT_EQ(CanteenManager::CanteenBonusLevelFood(), 2);
    EXPECT_EQ(CanteenManager::CanteenBonusPointFood(), 3);
    // Food 2 has level 1, below the restored level 2. The lock is worked out from the stored
    // level, with no list of unlocked items to restore.
    EXPECT_TRUE(m->IsBowlUnlock(2)) << "the food unlocked before the restart stays open";
    data.ResetData(); // the save-file reset leaves the canteen alone
    EXPECT_EQ(CanteenManager::CanteenBonusLevelFood(), 2);
    EXPECT_FALSE(SLunch::TutorialCanteenPopup::IsFirstTime());
}

// Catalogue is left out on purpose: with both lists empty the maximum falls back to 0 and the
// lookup for the current level gives null.
TEST_F(CanteenProgressTest, EmptyCatalogueHasNoTargetAndNoMaximum) {
    EXPECT_EQ(m->GetMaxLevelUnlock(), 0);
    EXPECT_FALSE(m->GetFoodItemDataCurrentLevel());
}

} // namespace

/*
 * Exercises two reward widgets built in code: a level bar that fills and rolls over, and a bonus
 * bar whose moving pointer picks a multiplier. Each fixture puts its widget on the LiveFixture
 * canvas and fills the public fields by hand. The level tests call setters and read the texts,
 * fill and reported levels straight back. The bonus tests let frames pass first, since the
 * pointer's box and the animations follow running time.
 */
#include "live/LevelProcessCtrl.h"
#include "live/LiveTestSupport.h"
#include "live/RandBonusBar.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using live_test::LiveFixture;

namespace {

class LevelBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::NewUIObject("LevelBar", fx.Root());
        bar = go->AddComponent<LevelProcessCtrl>();
        bar->_fill = fx.Picture("Fill", go, {540, 960});
        bar->_processTxt = engine::NewUIObject("Pct", go)->AddComponent<engine::Text>();
        bar->_levelTxt = engine::NewUIObject("Lvl", go)->AddComponent<engine::Text>();
        // Reported levels are kept in order, so a test can check the last one or that none came.
        bar->onChangeLevel.Add([this](int l) { levels.push_back(l); });
    }
    float Fill() { return bar->_fill->FillAmount(); }
    std::string Pct() { return bar->_processTxt->GetText(); }

    LiveFixture fx;
    LevelProcessCtrl* bar = nullptr;
    std::vector<int> levels;
};

TEST_F(LevelBarTest, ShowsProgressAndRollsOverToTheNextLevel) {
    bar->SetMaxLevel(10);
    EXPECT_TRUE(bar->Init());
    EXPECT_EQ(bar->_levelTxt->GetText(), "Level: 0");
    bar->SetMaxValue(8);
    bar->SetCurrentValue(3);
    EXPECT_FLOAT_EQ(Fill(), 0.375f);
    EXPECT_EQ(Pct(), "37.5%");
    bar->SetCurrentValue(-4);
    EXPECT_EQ(Pct(), "0.0%");
    // 12 exceeds the maximum of 8, so the level rises by one and the value restarts at 0; the 4
    // left over are not carried on.
    bar->SetCurrentValue(12);
    EXPECT_EQ(bar->Level(), 1);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 0);
    EXPECT_EQ(bar->_levelTxt->GetText(), "Level: 1");
    EXPECT_EQ(levels.back(), 1);
}

TEST_F(LevelBarTest, LastLevelStaysFull) {
    bar->SetMaxLevel(3);
    bar->SetLevel(3);
    bar->SetMaxValue(5);
    // No level follows 3, so instead of rolling over, 9 is cut to the maximum of 5.
    bar->SetCurrentValue(9);
    EXPECT_EQ(bar->Level(), 3);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 5);
    EXPECT_EQ(Pct(), "100.0%");
    bar->SetLevel(99);
    EXPECT_EQ(bar->Level(), 3) << "clamped to the last level";
}

TEST_F(LevelBarTest, EmptyMaximumShowsAnEmptyBarAndKeepsTheLevel) {
    bar->SetMaxLevel(10);
    bar->SetLevel(2);
    // Anything SetLevel reported is dropped here, so the later check sees just what the value
    // calls cause.
    levels.clear();
    bar->SetMaxValue(0);
    bar->SetCurrentValue(0);
    bar->SetCurrentValue(7);
    EXPECT_EQ(bar->Level(), 2);
    EXPECT_TRUE(levels.empty());
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Pct(), "0.0%");
}

TEST_F(LevelBarTest, MaxLevelBelowTwoIsOne) {
    for (auto [set, stored] : {std::pair{0, 1}, {1, 1}, {-5, 1}, {2, 2}, {40, 40}}) {
        bar->SetMaxLevel(set);
        EXPECT_EQ(bar->MaxLevel(), stored) << set;
    }
}

class BonusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::NewUIObject("BonusBar", fx.Root());
        bonus = go->AddComponent<RandBonusBar>();
        auto* slider = fx.Picture("Slider", go, {540, 960}, {900, 80});
        bonus->_sliderBar = slider;
        bonus->_point = fx.Picture("Point", slider->gameObject(), {540, 960}, {30, 100});
        bonus->_offset = 20;
        for (float x : {-300.0f, -100.0f, 100.0f, 300.0f}) {
            auto* box = fx.Picture("Box", slider->gameObject(), {540, 960}, {150, 80});
            box->Rect()->SetLocalPosition({x, 0});
            bonus->_bonusRects.emplace_back(box->Rect());
        }
        bonus->_bonuses = {2, 3, 5}; // the fourth box has no multiplier
        fx.Frames(1);
    }
    void PointAt(float x) {
        bonus->_point->Rect()->SetLocalPosition({x, 0});
        fx.Frames(1);
    }

    LiveFixture fx;
    RandBonusBar* bonus = nullptr;
};

TEST_F(BonusBarTest, BoxUnderThePointerIsTheBonus) {
    EXPECT_FLOAT_EQ(bonus->_runRange, 430) << "half the bar minus the margin";
    struct Case {
        float x;
        int index;
        float bonus;
    };
    // Boxes are 150 wide, so the first spans -375 to -225 and the second -175 to -25: -265 is
    // inside the first, while -200 falls in the gap and gives index -1 with a neutral bonus of 1.
    const Case cases[] = {
        {-300, 0, 2}, {-265, 0, 2}, {-200, -1, 1}, {-100, 1, 3},
        {95, 2, 5},   {0, -1, 1},   {300, 3, 1}, // a box without a multiplier gives 1
    };
    for (const auto& c : cases) {
        PointAt(c.x);
        EXPECT_EQ(bonus->GetCurrentIndex(), c.index) << c.x;
        EXPECT_FLOAT_EQ(bonus->GetCurrentBonus(), c.bonus) << c.x;
    }
}

TEST_F(BonusBarTest, SweepsBackAndForthUntilStopped) {
    bonus->_moveTime = 0.5f;
    bonus->RunPoint();
    auto* point = bonus->_point->Rect();
    EXPECT_FLOAT_EQ(point->LocalPosition().x, -430);
    fx.Seconds(0.5f);
    // One pass covers 860 units in _moveTime; the slack of 20 allows for a frame that does not
    // land exactly on the turn.
    EXPECT_NEAR(point->LocalPosition().x, 430, 20);
    fx.Seconds(0.5f);
    EXPECT_NEAR(point->LocalPosition().x, -430, 20);
    fx.Seconds(0.2f);
    bonus->StopPoint();
    float x = point->LocalPosition().x;
    fx.Seconds(0.5f);
    EXPECT_FLOAT_EQ(point->LocalPosition().x, x) << "stays where it stopped";
}

TEST_F(BonusBarTest, EnteringABoxPulsesIt) {
    PointAt(-100);
    // After 0.9 of _timeScaleBonus the box is clearly enlarged; after 2.4 of it in all the scale
    // is back to 1.
    fx.Seconds(bonus->_timeScaleBonus * 0.9f);
    EXPECT_GT(bonus->_bonusRects[1]->LocalScale().x, 1.05f);
    fx.Seconds(bonus->_timeScaleBonus * 1.5f);
    EXPECT_NEAR(bonus->_bonusRects[1]->LocalScale().x, 1, 1e-3);
}

} // namespace

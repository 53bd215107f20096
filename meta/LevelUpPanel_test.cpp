/*
 * Steps the level-up panel through its reveal and checks which cards are on after a given number
 * of frames. Make writes the level into the save and builds the panel, and ShowIntro then picks
 * the cards by that level. One test puts its own objects into _newFeatures to cover empty and
 * destroyed entries; the others use the cards that Build makes.
 */
#include "meta/LevelUpPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameTest.h"

#include <string>
#include <vector>

namespace {

class LevelUpTest : public GameTest {
protected:
    LevelUpTest() : GameTest(Screens()) {}

protected:
    LevelUpPanel* Make(int level) {
        Data().Savegame().LevelSavegame.Level = level;
        return LevelUpPanel::Build(canvas);
    }
    // Reads each card's own flag, so the result does not depend on the panel being visible. An
    // empty handle counts as not shown.
    static std::vector<bool> Shown(const LevelUpPanel::Objects& objects) {
        std::vector<bool> shown;
        for (auto& h : objects)
            shown.push_back(h && h->ActiveSelf());
        return shown;
    }
};

TEST_F(LevelUpTest, IntroNamesTheLevelAndRevealsItsUnlocksOneByOne) {
    auto* panel = Make(2);
    const auto& cards = panel->_newFeatures.at(2);
    ASSERT_EQ(cards.size(), 5u);
    panel->ShowIntro(nullptr);
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->_levelTxt->GetText(), "Level 2");
    EXPECT_EQ(Plays("levelup"), 1);
    EXPECT_EQ(Shown(cards), std::vector<bool>(5, false)) << "everything starts hidden";
    for (const auto& h : panel->_newFeatures.at(3))
        EXPECT_FALSE(h->ActiveSelf()) << "another level's unlocks stay hidden";
    // 0.1 s waits on a 1/64 s frame end on the seventh frame: at 0.109 s, 0.219 s, ...
    Frames(6);
    EXPECT_EQ(Shown(cards), std::vector<bool>(5, false)) << "0.094 s";
    Frames(2);
    EXPECT_EQ(Shown(cards), (std::vector<bool>{true, false, false, false, false})) << "0.125 s";
    // Sixteen frames in all: the second card came on the fourteenth, and the third is due on the
    // twenty-first.
    Frames(8);
    EXPECT_EQ(Shown(cards), (std::vector<bool>{true, true, false, false, false})) << "0.25 s";
    Seconds(0.5f);
    EXPECT_EQ(Shown(cards), std::vector<bool>(5, true));
}

TEST_F(LevelUpTest, MissingObjectsAreSkippedWithoutALostBeat) {
    auto* panel = Make(4);
    std::vector<engine::GameObject*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(engine::NewUIObject("Item" + std::to_string(i), canvas));
    // Build makes no cards for level 4, so this list is all there is to reveal. One entry is empty
    // from the start, and another becomes empty when its object is destroyed below.
    panel->_newFeatures[4] = {items[0], nullptr, items[1], items[2]};
    engine::GameObject::DestroyImmediate(items[1]);
    panel->ShowIntro(nullptr);
    Frames(8);
    EXPECT_TRUE(items[0]->ActiveSelf());
    EXPECT_FALSE(items[2]->ActiveSelf());
    // The second live item comes on frame 14. If the two gone entries took turns, it would wait
    // until frame 28.
    Frames(8);
    EXPECT_TRUE(items[2]->ActiveSelf()) << "the gone ones take no turn";
}

TEST_F(LevelUpTest, ALevelWithoutUnlocksShowsOnlyItsNumberAndContinuesAtOnce) {
    auto* panel = Make(7);
    panel->ShowIntro(nullptr);
    EXPECT_EQ(panel->_levelTxt->GetText(), "Level 7");
    Seconds(1);
    for (const auto& [level, cards] : panel->_newFeatures)
        EXPECT_EQ(Shown(cards), std::vector<bool>(cards.size(), false)) << level;
    ASSERT_TRUE(panel->_clickToContinueButton->Press());
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "home is shown, the screen hides";
}

TEST_F(LevelUpTest, ContinueWorksWhileTheUnlocksAreStillComing) {
    auto* panel = Make(2);
    panel->ShowIntro(nullptr);
    // The first card is on and the routine is waiting for the second, so Continue is pressed in
    // the middle of the reveal.
    Seconds(0.15f);
    ASSERT_TRUE(panel->_clickToContinueButton->Press());
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    panel->ShowIntro(nullptr);
    EXPECT_EQ(Shown(panel->_newFeatures.at(2)), std::vector<bool>(5, false))
        << "shown again, the reveal starts over";
    Frames(8);
    EXPECT_EQ(Shown(panel->_newFeatures.at(2))[0], true);
}

} // namespace

/*
 * Checks the level-to-dish rule and the cooking menu as a player meets it: waiting, pressing cook
 * and getting the first recipe. The fixture puts a real UIManager and the built menu on a canvas,
 * with stub screens in the three recipe slots that count their intros. Tests move time on with
 * Seconds and read the outcome from the stubs, the menu object and DataCache. The state in
 * DataCache and ShellServices outlives a test, so TearDown resets both.
 */
#include "modes/cooking/menu/PreCookingPanel.h"

#include "core/DataExtensions.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/ShellServices.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

#include <map>
#include <set>
#include <string>

namespace {

TEST(GameModeByLevel, DishesByLevel) {
    using M = CookMode;
    EXPECT_EQ(DataExtensions::GameModeByLevel(1), std::vector<M>{M::chicken});
    EXPECT_EQ(DataExtensions::GameModeByLevel(2), std::vector<M>{M::noodle});
    for (int level : {3, 4, 7, 20}) {
        auto modes = DataExtensions::GameModeByLevel(level);
        // ASSERT ends the test on a wrong size, since the lines below index both entries.
        ASSERT_EQ(modes.size(), 2u) << level;
        EXPECT_EQ(modes[0], M::water) << "a drink first, never two";
        EXPECT_NE(modes[1], M::water);
    }
}

TEST(GameModeByLevel, SecondDishIsTheDrawOverChickenThenNoodles) {
    // The random source is scripted by its seed: the same seed gives the same integer draw,
    // and the dish is [chicken, noodle][draw].
    std::set<CookMode> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding twice replays the sequence, so the test's own draw predicts the one inside
        // GameModeByLevel. Another draw made ahead of it in there could break the match.
        engine::Random::Seed(seed);
        int draw = engine::Random::Range(0, 2);
        engine::Random::Seed(seed);
        auto modes = DataExtensions::GameModeByLevel(3);
        EXPECT_EQ(modes[1], draw == 0 ? CookMode::chicken : CookMode::noodle) << seed;
        seen.insert(modes[1]);
    }
    // Without this check the loop would also pass if all the seeds gave the same draw.
    EXPECT_EQ(seen.size(), 2u) << "both dishes come up";
}

class PreCookingTest : public GameTest {
protected:
    PreCookingTest() : GameTest(Screens()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        ShellServices::Calls calls;
        calls.remoteBool = [this](const std::string&, bool def) {
            // The value is read at call time, so a test can set it after SetUp. Left empty, the
            // caller's default applies, which for the curtain is true.
            return transition.value_or(def);
        };
        ShellServices::Override(calls);
        // This order fixes the indexes: recipes[0] is chicken, recipes[1] noodle and recipes[2]
        // the drink, as Chicken(), Noodle() and the last test expect.
        for (auto* slot : {&ui->_makeChickenPanel, &ui->_makeNoodlePanel, &ui->_makeDrinkPanel}) {
            auto* go = engine::NewUIObject("Recipe", canvas);
            go->SetActive(false);
            auto* s = go->AddComponent<StubScreen>();
            *slot = s;
            recipes.push_back(s);
        }
        menu = PreCookingPanel::Build(canvas);
    }
    void TearDown() override {
        // The override captures this fixture, so it has to go before the fixture does.
        ShellServices::Reset();
        DataCache::Reset();
        GameTest::TearDown();
    }
    StubScreen* Chicken() const { return recipes[0]; }
    StubScreen* Noodle() const { return recipes[1]; }

    UIManager* ui = nullptr;
    PreCookingPanel* menu = nullptr;
    std::vector<StubScreen*> recipes;
    std::optional<bool> transition;
};

TEST_F(PreCookingTest, CookButtonWakesAfterThreeSecondsEveryShowing) {
    // Two rounds, because the wait must start over at each showing: 2.9 s is just short of the
    // limit of 3, and 0.2 s more passes it.
    for (int showing = 0; showing < 2; ++showing) {
        menu->ShowIntro(nullptr);
        Seconds(2.9f);
        EXPECT_FALSE(menu->cookBtn->Press()) << "showing " << showing;
        Seconds(0.2f);
        EXPECT_TRUE(menu->IsCookReady());
        menu->ShowOuttro(nullptr);
    }
}

TEST_F(PreCookingTest, CookStartsAFreshRunAndOpensTheFirstRecipeAtOnceWithoutCurtain) {
    transition = false;
    Data().Savegame().LevelSavegame.Level = 2;
    // Leftovers of an earlier run are planted in these shared fields, so a reset that was skipped
    // would show.
    DataCache::IsLevelUp = true;
    DataCache::CurrentIndexMode = 4;
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    DataCache::LiveItems.Set(CookMode::chicken, {});
    menu->ShowIntro(nullptr);
    Seconds(3.1f);
    ASSERT_TRUE(menu->cookBtn->Press());
    EXPECT_FALSE(DataCache::IsLevelUp);
    EXPECT_EQ(DataCache::LiveStreamMode, LiveStreamMode::Cook);
    EXPECT_EQ(DataCache::CurrentIndexMode, 0);
    EXPECT_EQ(DataCache::CookModes, std::vector<CookMode>{CookMode::noodle});
    EXPECT_TRUE(DataCache::LiveItems.Empty());
    // No time passes between the press and these checks, so the direct path must open the recipe
    // within the press itself.
    EXPECT_EQ(Noodle()->intros, 1);
    EXPECT_EQ(Chicken()->intros, 0);
    EXPECT_FALSE(menu->gameObject()->ActiveSelf());
    EXPECT_FALSE(menu->cookBtn->Interactable()) << "a second press cannot start another run";
}

TEST_F(PreCookingTest, WithTheCurtainTheRecipeReplacesTheMenuAtTheSwap) {
    // The transition flag stays empty in this test, so the menu falls back to its default of true
    // and takes the curtain path.
    ui->_transitionPanel = scenes::BuildTransitionPanel(canvas);
    menu->ShowIntro(nullptr);
    Seconds(3.1f);
    menu->cookBtn->Press();
    // The press alone opens nothing: the recipe waits for the curtain's callback.
    EXPECT_EQ(Chicken()->intros, 0);
    Seconds(1.1f);
    EXPECT_EQ(Chicken()->intros, 1);
    Seconds(0.3f);
    // The menu goes behind the closed curtain too: it opens on the kitchen.
    EXPECT_FALSE(menu->gameObject()->ActiveSelf()) << "still there when the curtain opens";
}

TEST_F(PreCookingTest, ARecipeTheBuildLacksSaysComingSoonAndStartsNothing) {
    transition = false;
    // This is the drink screen, which a level 3 run needs first; once it is destroyed,
    // HasCookPanel reads its slot as null.
    recipes[2]->gameObject()->SetActive(false);
    engine::GameObject::DestroyImmediate(recipes[2]->gameObject());
    Data().Savegame().LevelSavegame.Level = 3; // a drink first
    // A known list goes in beforehand, so the check below can tell that the press wrote nothing:
    // the menu looks for the screens before it touches DataCache.
    DataCache::CookModes = {CookMode::chicken};
    menu->ShowIntro(nullptr);
    Seconds(3.1f);
    menu->cookBtn->Press();
    EXPECT_EQ(ui->Notify()->_message->GetText(), "Comming soon");
    EXPECT_EQ(DataCache::CookModes, std::vector<CookMode>{CookMode::chicken}) << "untouched";
    EXPECT_TRUE(menu->gameObject()->ActiveSelf());
}

} // namespace

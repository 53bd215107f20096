#include "modes/cooking/menu/CompletedPanel.h"

#include "core/DecorItemSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/cooking/DecorCtrl.h"
#include "shell/GameTest.h"
#include "shell/Scenes.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

namespace {

class CompletedTest : public GameTest {
protected:
    CompletedTest() : GameTest(Screens()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        chicken = Stub("MakeChickenPanel");
        ui->_makeChickenPanel = chicken;
        noodle = Stub("MakeNoodlePanel");
        ui->_makeNoodlePanel = noodle;
        live = engine::NewUIObject("GamePlayLivePanel", canvas);
        live->SetActive(false);
        ui->_gamePlayLivePanel = live->AddComponent<StubScreen>();
        panel = CompletedPanel::Build(canvas);
        ui->_completedPanel = panel;
        DataCache::CookModes = {CookMode::water, CookMode::chicken};
        DataCache::CurrentIndexMode = 0;
    }
    void TearDown() override {
        DataCache::Reset();
        GameTest::TearDown();
    }
    StubScreen* Stub(const char* name) {
        auto* go = engine::NewUIObject(name, canvas);
        go->SetActive(false);
        return go->AddComponent<StubScreen>();
    }
    void ShowDrink() {
        ui->ShowCompletedPanel(CookMode::water, {DecorItemSO::Load("SO/DecorItem/drink_0_cola")});
        Seconds(0.5f); // the fade-in
    }

    UIManager* ui = nullptr;
    CompletedPanel* panel = nullptr;
    StubScreen *chicken = nullptr, *noodle = nullptr;
    engine::GameObject* live = nullptr;
};

TEST_F(CompletedTest, ShowsTheDishJustMade) {
    ShowDrink();
    EXPECT_TRUE(panel->_waterCtrl->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->_chickenCtrl->gameObject()->ActiveSelf());
    ASSERT_NE(panel->_waterCtrl->ItemOf(DecorType::Water), nullptr);
    EXPECT_EQ(panel->_makeTxt->GetText(), "Next Dish");
}

TEST_F(CompletedTest, DoubleTapOpensTheNextRecipeOnce) {
    ShowDrink();
    EXPECT_TRUE(panel->_makeBtn->Press());
    // The fade-out is still running: a second tap must not skip the chicken.
    EXPECT_FALSE(panel->_makeBtn->Press());
    panel->OnCompleteCook(); // even a direct second call
    EXPECT_EQ(DataCache::CurrentIndexMode, 1);
    EXPECT_EQ(chicken->intros, 1);
    EXPECT_FALSE(live->ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

TEST_F(CompletedTest, AfterTheLastDishTheLiveStreamOpensAndTheButtonWorksAgainNextShowing) {
    ShowDrink();
    panel->_makeBtn->Press();
    Seconds(0.5f);
    ui->ShowCompletedPanel(CookMode::chicken,
                           {DecorItemSO::Load("SO/DecorItem/chicken_0_drumstick"),
                            DecorItemSO::Load("SO/DecorItem/flour_0_classic"),
                            DecorItemSO::Load("SO/DecorItem/sauce_0_honey")});
    Seconds(0.5f);
    EXPECT_EQ(panel->_makeTxt->GetText(), "Go Live!");
    EXPECT_TRUE(panel->_makeBtn->Press()) << "a new showing: pressable again";
    EXPECT_TRUE(live->ActiveSelf()) << "no curtain in this scene: swapped at once";
    EXPECT_EQ(DataCache::CurrentIndexMode, 2);
    EXPECT_EQ(chicken->intros, 1);
}

TEST_F(CompletedTest, ShownAgainDuringItsFadeOutIsANewShowing) {
    ShowDrink();
    panel->_makeBtn->Press();
    Frames(2); // fading out
    ui->ShowCompletedPanel(CookMode::chicken, {});
    Seconds(0.5f);
    EXPECT_TRUE(panel->gameObject()->ActiveSelf()) << "the old fade-out does not hide it";
    EXPECT_FALSE(panel->_waterCtrl->gameObject()->ActiveSelf()) << "only the new dish shows";
    EXPECT_TRUE(panel->_makeBtn->Interactable());
}

// "Go Live!" behind the curtain: the live room replaces this screen while the curtain is closed,
// so the curtain (and the interstitial at its end) opens on the stream, not on "Yummy!".
TEST_F(CompletedTest, WithTheCurtainTheLiveRoomReplacesThisScreenWhileItIsClosed) {
    ui->_transitionPanel = scenes::BuildTransitionPanel(canvas);
    DataCache::CookModes = {CookMode::water};
    ShowDrink();
    ASSERT_TRUE(panel->_makeBtn->Press());
    Seconds(0.5f);
    EXPECT_FALSE(live->ActiveSelf()) << "the curtain is still closing";
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    Seconds(0.6f);
    EXPECT_TRUE(live->ActiveSelf()) << "swapped with the curtain closed";
    Seconds(0.5f);
    EXPECT_TRUE(ui->_transitionPanel->gameObject()->ActiveSelf()) << "the curtain still up";
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "gone before the curtain opens";
}

} // namespace

// The cooking live session screen as its layout builds it: dishes placed by how many there are
// in the order they were cooked, the pick block cleared on show, the results requested once the
// table is cleared (and never after the screen hid), the flash, and the way home.
#include "core/CookMukbangItemSO.h"
#include "core/DecorItemSO.h"
#include "core/TextArraySO.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "live/CookedDishMukbang.h"
#include "live/GamePlayLiveLayout.h"
#include "live/GamePlayLivePanel.h"
#include "live/LiveTestSupport.h"
#include "live/VirtualCommentCtrl.h"
#include "shell/Popup.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using engine::Vec2;
using live_test::LiveFixture;

namespace {

// Records what the session asks of the results screen.
class FakeFinished : public engine::Component, public IFinishedScreen {
public:
    std::vector<int> coins;
    void ShowPanel(int coin) override { coins.push_back(coin); }
};

// The settings popup: keeps the way home the session hands it.
class FakeSetting : public Popup, public ISessionSettingPopup {
public:
    UICallback backHome;
    bool dishAtStake = false;
    int shown = 0;
    void SetBackHome(UICallback onBackHome, bool atStake) override {
        backHome = std::move(onBackHome);
        dishAtStake = atStake;
    }
    void ShowPopup(UICallback) override { ++shown; }
};

LiveDish Dish(const char* name) {
    auto r = std::make_shared<CookMukbangItemSO>();
    r->name = name;
    r->Emotion = EmotionType::Happy;
    auto d = std::make_shared<DecorItemSO>();
    d->ItemType = DecorType::Water;
    d->ItemIMG = "fill";
    return {r, {d}};
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
        finished = engine::GameObject::Create("Finished")->AddComponent<FakeFinished>();
        ui->_finishedPanel = finished;
        panel = cooking_live::BuildGamePlayLivePanel(fx.Root());
    }
    void Cook(std::initializer_list<CookMode> modes) {
        DataCache::LiveItems.Clear();
        for (CookMode m : modes)
            DataCache::LiveItems.Set(m, Dish("dish"));
    }
    void Show() {
        panel->ShowIntro(nullptr);
        fx.Frames(2);
    }
    CookedDishMukbang* DishOf(CookMode m) const {
        return dynamic_cast<CookedDishMukbang*>(panel->DishOf(m));
    }
    bool Shown(CookMode m) const { return DishOf(m)->gameObject()->ActiveSelf(); }
    void EatUp(CookMode m) {
        while (!DishOf(m)->IsDone())
            DishOf(m)->Consume();
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

    LiveFixture fx;
    UIManager* ui = nullptr;
    FakeFinished* finished = nullptr;
    GamePlayLivePanel* panel = nullptr;
};

// Placement point i of the list for n dishes takes the i-th dish cooked, whatever its kind.
TEST_F(PanelTest, DishesStandOnThePointsForTheirCountInCookingOrder) {
    struct Case {
        const char* name;
        std::vector<CookMode> cooked;
    };
    const Case cases[] = {
        {"a drink alone", {CookMode::water}},
        {"drink then noodles (level 3 on)", {CookMode::water, CookMode::noodle}},
        {"chicken then noodles", {CookMode::chicken, CookMode::noodle}},
        {"all three", {CookMode::chicken, CookMode::noodle, CookMode::water}},
        {"all three, drink first", {CookMode::water, CookMode::chicken, CookMode::noodle}},
    };
    for (const auto& c : cases) {
        panel->gameObject()->SetActive(false);
        DataCache::LiveItems.Clear();
        for (CookMode m : c.cooked)
            DataCache::LiveItems.Set(m, Dish("dish"));
        Show();
        const auto& points = c.cooked.size() == 1   ? panel->_attachOneFood
                             : c.cooked.size() == 2 ? panel->_attachTwoFood
                                                    : panel->_attachThreeFood;
        for (size_t i = 0; i < c.cooked.size(); ++i) {
            CookMode m = c.cooked[i];
            ASSERT_TRUE(Shown(m)) << c.name;
            Vec2 at = engine::RectOf(DishOf(m)->gameObject())->WorldPosition();
            EXPECT_LT(Distance(at, points[i]->WorldPosition()), 0.01f) << c.name << " dish " << i;
        }
        for (CookMode m : {CookMode::chicken, CookMode::noodle, CookMode::water})
            if (std::find(c.cooked.begin(), c.cooked.end(), m) == c.cooked.end()) {
                EXPECT_FALSE(Shown(m)) << c.name << ": a dish not cooked stays off the table";
            }
    }
}

TEST_F(PanelTest, NoDishesLeaveTheTableEmptyWithAWarning) {
    DataCache::LiveItems.Clear();
    engine::LogCapture log;
    Show();
    EXPECT_TRUE(log.Contains("No enough attach for 0 food.", engine::LogLevel::Warning));
    for (CookMode m : {CookMode::chicken, CookMode::noodle, CookMode::water})
        EXPECT_FALSE(Shown(m));
}

TEST_F(PanelTest, ShowingClearsAPickBlockLeftByAnotherSession) {
    Cook({CookMode::chicken});
    ItemMukbang::BlockPick = true; // a session left during its intro
    Show();
    EXPECT_FALSE(ItemMukbang::BlockPick);
    EXPECT_TRUE(DishOf(CookMode::chicken)->CanPick());
    fx.Seconds(3);
    EXPECT_FALSE(ItemMukbang::BlockPick) << "this session never blocks picking itself";
}

TEST_F(PanelTest, ResultsOpenOnceAfterTheLastDishWithTheRunsCoins) {
    Cook({CookMode::chicken, CookMode::water});
    Show();
    EatUp(CookMode::water);
    fx.Seconds(panel->_delayToNext + 1);
    EXPECT_TRUE(finished->coins.empty()) << "the chicken is still on the table";
    EXPECT_FALSE(panel->IsResultsPending());

    EatUp(CookMode::chicken);
    EXPECT_TRUE(panel->IsResultsPending());
    fx.Seconds(panel->_delayToNext * 0.5f);
    EXPECT_TRUE(finished->coins.empty()) << "the results wait _delayToNext";
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    fx.Seconds(panel->_delayToNext);
    ASSERT_EQ(finished->coins.size(), 1u);
    EXPECT_EQ(finished->coins[0], 200);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "the session hides behind the results";
    fx.Seconds(3);
    EXPECT_EQ(finished->coins.size(), 1u);
}

TEST_F(PanelTest, ResultsAreInRealTime) {
    Cook({CookMode::water});
    Show();
    engine::Time::SetTimeScale(0);
    EatUp(CookMode::water);
    fx.Seconds(panel->_delayToNext + 0.2f);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(finished->coins.size(), 1u);
}

// Leaving through the settings (or anything else that hides the session) between the last bite
// and the results must not open the results over the next screen.
TEST_F(PanelTest, HidingCancelsThePendingResults) {
    Cook({CookMode::noodle});
    Show();
    EatUp(CookMode::noodle);
    ASSERT_TRUE(panel->IsResultsPending());
    fx.Seconds(panel->_delayToNext * 0.5f);
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(panel->IsResultsPending());
    fx.Seconds(panel->_delayToNext * 3);
    EXPECT_TRUE(finished->coins.empty());

    // A fresh showing sets the table up again; its results come only from its own dishes.
    Show();
    EXPECT_FALSE(DishOf(CookMode::noodle)->IsDone());
    fx.Seconds(panel->_delayToNext * 2);
    EXPECT_TRUE(finished->coins.empty());
    EatUp(CookMode::noodle);
    fx.Seconds(panel->_delayToNext + 0.2f);
    EXPECT_EQ(finished->coins.size(), 1u);
}

// Home through the settings between the last bite and the results: the session hides on the
// way home and the results never open over the home screen.
TEST_F(PanelTest, LeavingThroughTheSettingsGoesHomeWithoutTheResults) {
    auto* setting = engine::GameObject::Create("Setting")->AddComponent<FakeSetting>();
    ui->_setting = setting;
    Cook({CookMode::water});
    Show();
    panel->OnSetting();
    EXPECT_TRUE(setting->dishAtStake) << "leaving now throws the drink away: ask first";
    EatUp(CookMode::water);
    panel->OnSetting();
    EXPECT_EQ(setting->shown, 2);
    ASSERT_TRUE(setting->backHome);
    EXPECT_FALSE(setting->dishAtStake) << "nothing left to lose";
    setting->backHome(); // no curtain in this scene: the swap runs at once
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    fx.Seconds(panel->_delayToNext * 3);
    EXPECT_TRUE(finished->coins.empty());
}

TEST_F(PanelTest, CommentsRunWhileShownAndClearWhenHidden) {
    Cook({CookMode::chicken});
    Show();
    VirtualCommentCtrl* comments = panel->_virtualCommentCtrl.Get();
    ASSERT_NE(comments, nullptr);
    EXPECT_TRUE(comments->IsRunning());
    fx.Seconds(comments->_delayComment * 3);
    EXPECT_FALSE(comments->Showing().empty());
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(comments->IsRunning());
    EXPECT_TRUE(comments->Showing().empty());
}

TEST_F(PanelTest, FlashRunsOnceAtATime) {
    Cook({CookMode::chicken});
    Show();
    engine::UIImage* flash = panel->_flash.Get();
    EXPECT_FALSE(flash->gameObject()->ActiveSelf());
    panel->PlayFlash();
    EXPECT_TRUE(panel->isFlashing);
    fx.Frames(2);
    float alpha = flash->Color().a;
    panel->PlayFlash(); // ignored while flashing
    EXPECT_NEAR(flash->Color().a, alpha, 1e-4f);
    fx.Seconds(panel->flashInDuration + panel->flashOutDuration + 0.1f);
    EXPECT_FALSE(panel->isFlashing);
    EXPECT_FALSE(flash->gameObject()->ActiveSelf());

    panel->PlayFlash();
    panel->gameObject()->SetActive(false); // hidden mid-flash
    EXPECT_FALSE(panel->isFlashing);
    Show();
    EXPECT_FALSE(flash->gameObject()->ActiveSelf());
}

// The viewers see the dishes of this run: a chicken with honey sauce and a cola offer the
// chicken, its sauce and the drink, never noodles; a dish eaten up leaves the talk.
TEST_F(PanelTest, ViewersTalkAboutTheDishesStillOnTheTable) {
    auto chicken = std::make_shared<CookMukbangItemSO>();
    chicken->name = "chicken";
    chicken->EatSound = SoundType::Thigh;
    auto honey = std::make_shared<DecorItemSO>();
    honey->name = "sauce_0_honey";
    honey->ItemType = DecorType::Sauce;
    auto water = std::make_shared<CookMukbangItemSO>();
    water->name = "water";
    water->EatSound = SoundType::Drink;
    auto cola = std::make_shared<DecorItemSO>();
    cola->name = "drink_0_cola";
    cola->ItemType = DecorType::Water;
    cola->ItemIMG = "fill";
    DataCache::LiveItems.Clear();
    DataCache::LiveItems.Set(CookMode::chicken, {chicken, {honey}});
    DataCache::LiveItems.Set(CookMode::water, {water, {cola}});
    Show();

    auto table = panel->WhatIsOnTable();
    for (const char* tag : {"food", "cooked", "chicken", "crunchy", "honey", "drink", "cola"})
        EXPECT_TRUE(table.contains(tag)) << tag;
    EXPECT_FALSE(table.contains("noodle"));

    VirtualCommentCtrl* column = panel->_virtualCommentCtrl.Get();
    ASSERT_TRUE(column && column->_onTable);
    auto lines = std::make_shared<TextArraySO>();
    lines->Texts = {"slurp it!", "honey sauce gang", "the fizz!!"};
    column->_commentDatas["English"] = lines;
    column->_commentFits = {
        {"slurp it!", {"noodle"}}, {"honey sauce gang", {"honey"}}, {"the fizz!!", {"drink"}}};
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(column->RandComment());
    EXPECT_EQ(seen, (std::set<std::string>{"honey sauce gang", "the fizz!!"}));

    EatUp(CookMode::water);
    table = panel->WhatIsOnTable();
    EXPECT_FALSE(table.contains("drink")) << "the cola is finished";
    EXPECT_TRUE(table.contains("chicken"));
    column->RandComment();
    EXPECT_EQ(column->RandComment(), "honey sauce gang");
}

} // namespace

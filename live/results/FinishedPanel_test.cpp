/*
 * Plays the results screen through whole payouts: rounding, the two buttons, the ad's answer,
 * level-ups, mails, the dish and bought items on the table, and the timed exit. The fixture builds
 * the panel on a canvas and swaps the rewarded-ad call for one that keeps the callback, so a test
 * can press claim, look at the waiting screen and then settle it with Answer. Coins are read from
 * the save, and the stub home screen's intros count tells whether the panel has left. The panel
 * comes up through the UI manager with a reward of 200, which the expected sums build on.
 */
#include "live/results/FinishedPanel.h"

#include "core/DecorItemSO.h"
#include "core/SupermarketItemSO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "live/RandBonusBar.h"
#include "live/results/FinishedSupermarket.h"
#include "live/results/ResultsPayout.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"

#include <string>
#include <vector>

namespace {

// Exact halves go to the even neighbour: 5 x 1.5 = 7.5 pays 8 and 7 x 2.5 = 17.5 pays 18, but 3 x
// 1.5 = 4.5 pays 4 and 5 x 2.5 = 12.5 pays 12. Rounding halves up would fail the last two.
TEST(FinishedPanelReward, RewardTimesBonusToTheNearestCoinHalvesToEven) {
    struct Case {
        int coin;
        float bonus;
        int paid;
    };
    // 1.2f has no exact binary value, yet 200 times it must still come to 240.
    const Case cases[] = {{200, 1, 200},    {200, 1.5f, 300}, {200, 2, 400}, {200, 2.5f, 500},
                          {200, 3.5f, 700}, {5, 1.5f, 8},     {3, 1.5f, 4},  {5, 2.5f, 12},
                          {7, 2.5f, 18},    {200, 1.2f, 240}, {0, 3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FinishedPanel::RewardFor(c.coin, c.bonus), c.paid) << c.coin << " x " << c.bonus;
}

class FinishedTest : public GameTest {
protected:
    FinishedTest() : GameTest(Screens()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        home = Stub("HomePanel");
        ui->_homePanel = home;
        ShellServices::Calls calls;
        // The request stays unanswered until the test calls Answer, which leaves room to check the
        // screen while the ad runs.
        calls.showRewarded = [this](ShellServices::AdCallback cb) { pendingAds.push_back(cb); };
        ShellServices::Override(calls);
        panel = FinishedPanel::Build(canvas);
        ui->_finishedPanel = panel;
        // Cooking is the mode for these tests unless one sets another before Show.
        DataCache::LiveStreamMode = LiveStreamMode::Cook;
    }
    void TearDown() override {
        // The override holds a lambda that captures this fixture, so it has to go before the
        // fixture does. DataCache is static and would carry items and the level-up flag into the
        // next test.
        ShellServices::Reset();
        DataCache::Reset();
        GameTest::TearDown();
    }
    StubScreen* Stub(const char* name) {
        auto* go = engine::NewUIObject(name, canvas);
        go->SetActive(false);
        return go->AddComponent<StubScreen>();
    }
    // Tests read this before a press and compare the difference, so the starting balance does not
    // matter.
    int Coins() { return Data().CurrencySavegame().CoinsAmount; }
    void Show() {
        ui->ShowFinishPanel(200);
        Seconds(0.5f); // the intro
    }
    // The pointer held over box `index` (the sweep stopped there).
    void PointAt(int index) {
        RandBonusBar* bar = panel->_randBonus.Get();
        // The sweep is stopped before the point is moved, or it would carry the point off again in
        // the next frame.
        bar->StopPoint();
        auto* point = bar->_point->Rect();
        float x = bar->_bonusRects[static_cast<size_t>(index)]->LocalPosition().x;
        // Only x is taken from the box; the point keeps its own height.
        point->SetLocalPosition({x, point->LocalPosition().y});
        // One frame lets the button's number follow the point's new place.
        Frames(1);
    }
    void Answer(bool earned) {
        // Exactly one request may be waiting: none means the press asked for no ad, two that it
        // asked twice. A failed ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_EQ(pendingAds.size(), 1u);
        auto cb = pendingAds.back();
        // The list is emptied before the callback runs, so a request made from inside the callback
        // would stay in it.
        pendingAds.clear();
        cb(earned);
    }

    UIManager* ui = nullptr;
    FinishedPanel* panel = nullptr;
    StubScreen* home = nullptr;
    std::vector<ShellServices::AdCallback> pendingAds;
};

TEST_F(FinishedTest, NoThanksPaysThePlainRewardOnceAndGoesHome) {
    Show();
    int before = Coins();
    EXPECT_EQ(panel->_coinTxt->GetText(), "200");
    EXPECT_TRUE(panel->_noThankBtn->Press());
    // The first press locks both buttons, so neither a double tap nor a late claim can pay a
    // second time.
    EXPECT_FALSE(panel->_noThankBtn->Press());
    EXPECT_FALSE(panel->_claimBtn->Press());
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_EQ(home->intros, 1) << "no curtain in this scene: home at once";
}

TEST_F(FinishedTest, ClaimPaysWhatTheButtonShowedAtThePress) {
    // Fixed multipliers in box order make the sums known: box 1 pays 200 x 1.5 = 300, box 4 pays
    // 200 x 3.5 = 700.
    panel->_randBonus->_bonuses = {1, 1.5f, 2, 2.5f, 3.5f};
    const int paid[] = {200, 300, 400, 500, 700};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        Show();
        PointAt(i);
        EXPECT_EQ(panel->_coinBonusTxt->GetText(), std::to_string(paid[i]));
        // Read anew each round, because the coins of the earlier rounds stay in the save.
        int before = Coins();
        ASSERT_TRUE(panel->_claimBtn->Press());
        // The ad takes its time; the pointer does not move on meanwhile.
        Seconds(1.3f);
        EXPECT_EQ(panel->_coinBonusTxt->GetText(), std::to_string(paid[i]));
        Answer(true);
        EXPECT_EQ(Coins(), before + paid[i]);
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(FinishedTest, SweepStopsAtThePressEvenWhenTheBarWasMoving) {
    Show();
    Seconds(0.37f); // somewhere along the sweep
    // The number on the button is the expected payment, so the test needs to know neither the
    // bar's multipliers nor where the sweep has got to.
    int shown = std::stoi(panel->_coinBonusTxt->GetText());
    int before = Coins();
    panel->_claimBtn->Press();
    float x = panel->_randBonus->_point->Rect()->LocalPosition().x;
    // The ad is still unanswered during these two seconds; a sweep that ran on would have moved
    // the point.
    Seconds(2);
    EXPECT_FLOAT_EQ(panel->_randBonus->_point->Rect()->LocalPosition().x, x);
    Answer(true);
    EXPECT_EQ(Coins(), before + shown);
}

TEST_F(FinishedTest, AFailedAdPaysNothingAndBothButtonsWorkAgain) {
    Show();
    int before = Coins();
    panel->_claimBtn->Press();
    // No thanks is locked while the ad is pending, or the plain reward could be paid on top of the
    // claim.
    EXPECT_FALSE(panel->_noThankBtn->Interactable());
    Answer(false);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(panel->_claimBtn->Interactable());
    EXPECT_TRUE(panel->_noThankBtn->Interactable());
    EXPECT_EQ(home->intros, 0);
    // Taken after the failed ad's answer, so a different x later shows that the sweep has started
    // again.
    float x = panel->_randBonus->_point->Rect()->LocalPosition().x;
    Seconds(0.3f);
    EXPECT_NE(panel->_randBonus->_point->Rect()->LocalPosition().x, x) << "sweeping again";
    EXPECT_TRUE(panel->_noThankBtn->Press());
    // The plain 200 is due here, whatever multiplier the failed claim had stopped on.
    EXPECT_EQ(Coins(), before + 200);
}

TEST_F(FinishedTest, ClaimWithNoAdToShowSaysSoAndAClosedEarlyAdDoesNot) {
    auto* toast = scenes::BuildNotify(canvas);
    ui->_notifyCtrl = toast;
    struct Case {
        const char* name;
        bool refusedAtOnce; // no ad ready: the request is answered inside the call
        bool toastShown;
    } cases[] = {{"no ad available", true, true}, {"ad closed before its reward", false, false}};
    for (auto& c : cases) {
        // Hidden again each round, or the toast of the first case would still be up in the second,
        // which expects none.
        toast->gameObject()->SetActive(false);
        ShellServices::Calls calls;
        // Replaces the fixture's hook. In the first case the panel gets its answer before Press
        // has returned; in the second the callback waits in the list.
        calls.showRewarded = [this, &c](ShellServices::AdCallback cb) {
            if (c.refusedAtOnce)
                cb(false);
            else
                pendingAds.push_back(cb);
        };
        ShellServices::Override(calls);
        Show();
        panel->_claimBtn->Press();
        // A request refused at once leaves nothing in the list, and Answer would fail on it.
        if (!c.refusedAtOnce) Answer(false);
        EXPECT_EQ(toast->gameObject()->ActiveSelf(), c.toastShown) << c.name;
        if (c.toastShown) {
            EXPECT_EQ(toast->_message->GetText(), ShellServices::kAdNotAvailable) << c.name;
        }
        EXPECT_TRUE(panel->_claimBtn->Interactable()) << c.name;
    }
}

TEST_F(FinishedTest, ShowingGrantsExperienceAndFromLevelThreeEverySecondShowingAMail) {
    // Level 1 needs 2 experience points.
    Show();
    EXPECT_EQ(Data().LevelSavegame().Exp, 1);
    EXPECT_FALSE(DataCache::IsLevelUp);
    panel->gameObject()->SetActive(false);
    // The second showing brings 1 + 1 = 2 points, which is what level 1 needs, so the level
    // becomes 2.
    Show();
    EXPECT_EQ(Data().LevelSavegame().Level, 2);
    EXPECT_TRUE(DataCache::IsLevelUp);
    EXPECT_TRUE(Data().Mails().MailIds.empty()) << "no mail below level 3";

    panel->gameObject()->SetActive(false);
    // Level 3 with no points is written straight into the save, to reach the mail rule without
    // playing up to it.
    Data().Savegame().LevelSavegame = {3, 0};
    Show();
    EXPECT_EQ(Data().Mails().Exp, 1);
    EXPECT_TRUE(Data().Mails().MailIds.empty());
    panel->gameObject()->SetActive(false);
    Show();
    // Two showings make one mail, and the mail points start again from 0.
    EXPECT_EQ(Data().Mails().MailIds.size(), 1u);
    EXPECT_EQ(Data().Mails().Exp, 0);
}

TEST_F(FinishedTest, ALevelUpLeadsToTheLevelUpScreenInsteadOfHome) {
    auto* levelUp = Stub("LevelUpPanel");
    ui->_levelUpPanel = levelUp;
    // One point short of level 2, so the single showing below raises the level.
    Data().Savegame().LevelSavegame = {1, 1};
    Show();
    ASSERT_TRUE(DataCache::IsLevelUp);
    panel->_claimBtn->Press();
    Answer(true);
    Seconds(3); // the coin flight, when the scene has one
    EXPECT_EQ(levelUp->intros, 1);
    EXPECT_EQ(home->intros, 0);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

TEST_F(FinishedTest, WithoutALevelUpScreenALevelUpStillGoesHome) {
    // The same level-up is due, but this test sets no level-up screen in the UI manager, so
    // leaving has to fall back to home.
    Data().Savegame().LevelSavegame = {1, 1};
    Show();
    panel->_noThankBtn->Press();
    EXPECT_EQ(home->intros, 1);
}

TEST_F(FinishedTest, CookedChickenLiesOnItsPlateOnTheRunnerBesideTheDrink) {
    auto item = [](const char* name) {
        return DecorItemSO::Load(std::string("SO/DecorItem/") + name);
    };
    for (bool withDrink : {false, true}) {
        // Emptied each round, so the dish is laid out once without a drink and once with one.
        DataCache::LiveItems = LiveItemMap();
        if (withDrink) DataCache::LiveItems.Set(CookMode::water, {nullptr, {item("drink_0_cola")}});
        DataCache::LiveItems.Set(
            CookMode::chicken,
            {nullptr,
             {item("chicken_0_drumstick"), item("flour_1_crispy"), item("sauce_0_honey")}});
        Show();
        auto* dish = panel->gameObject()->FindDeep("FinishedChicken");
        ASSERT_TRUE(dish && dish->ActiveInHierarchy());
        auto* plate = dish->FindChild("Plate");
        ASSERT_TRUE(plate && plate->ActiveInHierarchy()) << "no piece lies bare on the runner";
        auto bounds = [](engine::GameObject* go) {
            // Corners 0 and 2 lie opposite each other, so their difference gives the width and
            // height.
            engine::Vec2 c[4];
            engine::RectOf(go)->GetWorldCorners(c);
            return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
        };
        engine::Rect onPlate = bounds(plate);
        for (int i = 0; i < 3; ++i) {
            auto* piece = dish->FindChild("Piece" + std::to_string(i));
            ASSERT_TRUE(piece && piece->ActiveInHierarchy());
            // The centre of a piece has to lie on the plate; its edges may hang over the rim.
            EXPECT_TRUE(onPlate.Contains(bounds(piece).Center())) << "piece " << i;
        }
        // Mostly on the runner (x 300..790 of the 1080 canvas), and apart from the glass.
        engine::Rect runner{300, 0, 490, 1920};
        // More than four fifths of the plate's width must overlap the runner: a plate 400 wide
        // needs over 320 between x 300 and 790.
        EXPECT_GT(engine::Rect::Intersect(onPlate, runner).w, onPlate.w * 0.8f) << withDrink;
        if (withDrink) {
            auto* soda = panel->gameObject()->FindDeep("FinishedSoda");
            ASSERT_TRUE(soda && soda->ActiveInHierarchy());
            auto* glass = soda->FindChild("Cup");
            ASSERT_NE(glass, nullptr);
            // The plate's right edge may touch the glass's left edge but not pass it.
            EXPECT_LE(onPlate.x + onPlate.w, bounds(glass).x);
        }
    }
}

TEST_F(FinishedTest, MoreBoughtItemsThanPlacesShowsTheFirstOnesAndSaysSo) {
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    size_t places = panel->_finishedSupermarkets.size();
    // With no places the loop further down would check nothing and the test would pass empty.
    ASSERT_GT(places, 0u);
    DataCache::SupermarketItems.clear();
    for (size_t i = 0; i < places + 3; ++i) {
        auto item = std::make_shared<SupermarketItemSO>();
        item->Steps = {"popcorn"};
        DataCache::SupermarketItems.push_back(item);
    }
    // The capture has to exist before Show, because the warning is logged while the panel fills
    // its places.
    engine::LogCapture log;
    Show();
    EXPECT_TRUE(log.Contains("places for", engine::LogLevel::Warning));
    for (size_t i = 0; i < places; ++i) {
        auto* slot = panel->_finishedSupermarkets[i].Get();
        EXPECT_TRUE(slot->gameObject()->ActiveSelf()) << i;
        // The places take the items in the order they were bought; the three extra ones are left
        // out.
        EXPECT_EQ(slot->Item, DataCache::SupermarketItems[i]);
    }
    EXPECT_FALSE(panel->_tableCook->ActiveSelf());
    EXPECT_TRUE(panel->_tableSupermarket->ActiveSelf());
}

// The payoff is seen whole: with a coin bar that counts, the screen stays until the count has
// ended and its last number has been on show, whichever button paid; and the claim's "+N" rises
// above the button instead of over the button's own number.
TEST_F(FinishedTest, TheScreenLeavesOnlyOnceTheCoinCountWasSeen) {
    auto* flight = live_layout::BuildClaimCoin(canvas);
    ui->_claimCoinCtrl = flight;
    struct Count {
        int32_t coins;
        float seconds;
        double at;
    };
    std::vector<Count> counts;
    // Stands in for the coin bar and records each count, so the test learns when counting began
    // and with how many coins.
    panel->_coinBarCtrl.AddCoin = [&counts](int32_t coins, float seconds) {
        counts.push_back({coins, seconds, engine::Time::Now()});
    };
    panel->_coinBarCtrl.CoinIconPosition = [] { return engine::Vec2{900, 1800}; };
    // 1.0 s of counting and 0.4 s of hold make 1.4 s from the first coin's landing to the exit.
    const float seen = results_payout::kCountSeconds + results_payout::kCountHoldSeconds;
    for (bool claim : {false, true}) {
        SCOPED_TRACE(claim ? "claim" : "no thanks");
        counts.clear();
        // Set back each round, so both buttons are expected to bring home exactly one intro.
        home->intros = 0;
        Show();
        panel->_randBonus->_bonuses = {1, 1.5f, 2, 2.5f, 3.5f};
        // Claim pays 200 x 2 = 400 from here, while no thanks ignores the box and pays 200.
        PointAt(2); // the 2x box
        if (claim) {
            ASSERT_TRUE(panel->_claimBtn->Press());
            Answer(true);
            Frames(1);
            auto* label = flight->_coinTxt.Get();
            ASSERT_TRUE(label->gameObject()->ActiveInHierarchy());
            EXPECT_EQ(label->GetText(), "+400");
            engine::Rect button = engine::RectOf(panel->_claimBtn->gameObject())->WorldBounds();
            engine::Rect rising = label->Rect()->WorldBounds();
            EXPECT_GT(rising.y, button.y + button.h) << "the label starts clear of the button";
            engine::Rect bar = engine::RectOf(panel->_randBonus->gameObject())->WorldBounds();
            EXPECT_GT(rising.y, bar.y + bar.h) << "and of the bonus bar above it";
        } else {
            ASSERT_TRUE(panel->_noThankBtn->Press());
        }
        // Waits for the count rather than a fixed time, since a flight takes longer than a direct
        // payment; the limit of 400 frames ends a run in which no count comes.
        for (int i = 0; i < 400 && counts.empty(); ++i)
            Frames(1); // the flight's first coin
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[0].coins, claim ? 400 : 200);
        EXPECT_FLOAT_EQ(counts[0].seconds, results_payout::kCountSeconds);
        // 1.3 s of the 1.4 have passed, so the panel must still be up.
        Seconds(seen - 0.1f);
        EXPECT_EQ(home->intros, 0) << "still counting, or its last number not yet seen";
        EXPECT_TRUE(panel->gameObject()->ActiveSelf());
        Seconds(3);
        EXPECT_EQ(home->intros, 1) << "home once the count was seen";
        panel->gameObject()->SetActive(false);
    }
}

} // namespace

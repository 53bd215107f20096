// The canteen screens working together: dragging portions from the bowls, the drink sipped at
// her lips, the coins each finished item pays, and what the results pay.
#include "core/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "live/RandBonusBar.h"
#include "live/results/ResultsPayout.h"
#include "modes/canteen/CanteenLivePanel.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/CanteenProcessCtrl.h"
#include "modes/canteen/CanteenTestSupport.h"
#include "modes/canteen/FoodController.h"
#include "modes/canteen/TrayController.h"
#include "shell/UIManager.h"

namespace {

using canteen_test::CanteenTest;
using canteen_test::Food;
using namespace SLunch;
using engine::EventSystem;
using engine::Vec2;

// Plays through the canteen the way a finger does, from bowl to tray, from drink to lips and on to
// the coins, and checks what each step leaves behind. The fixture builds the canteen anew for its
// tests, and its helpers turn bowls and compartments into points for pointer events. How many
// frames run between two events is part of what a test checks, so those counts matter. Payments
// are watched by replacing the coin callbacks or by comparing the savegame before and after.
class CanteenFlowTest : public CanteenTest {
protected:
    void SetUp() override {
        CanteenTest::SetUp();
        // Marked before anything is built, so the tests start as for a player who has already seen
        // the tutorial.
        StoredSettings::MarkTutorialCanteenShown();
        Build();
    }
    // The canteen's root is up only while one of its screens is: each test shows one at once.
    void OpenFilling() {
        manager->gameObject()->SetActive(true);
        manager->canteenPanel->SetActive(true);
        manager->ShowCanteenGameplay();
        fx.Frames(2);
    }
    // The index counts along the row and is not a food id: in the tests below bowl 0 gives food 1.
    Vec2 BowlAt(int i) { return At(manager->_bowlFoods[static_cast<size_t>(i)]->gameObject()); }
    // The point for the finger, not the compartment's centre. The layout puts Aim as far below the
    // centre as the dragged piece rides above the finger, so the piece itself ends on the centre.
    Vec2 AimAt(int slot) {
        return At(manager->_trayController->GetSlotByID(slot)->gameObject()->FindChild("Aim"));
    }
    Tray::BaseSlot* SlotOf(int id) { return manager->_trayController->GetSlotByID(id); }
    Livestream::CanteenLivePanel* Live() { return manager->canteenLivePanel.Get(); }
};

TEST_F(CanteenFlowTest, ADragAddsOnePortionWhereThePieceIsAtTheRelease) {
    OpenFilling();
    // Held over compartment 0 long enough to target it, then moved over 1 and let go at once.
    EventSystem::PointerDown(BowlAt(0));
    fx.Frames(1);
    EventSystem::PointerMove(AimAt(0));
    fx.Frames(3);
    ASSERT_EQ(manager->_foodController->CurrentSlot(), SlotOf(0));
    // No frame runs between this move and the release, so a target refreshed once a frame would
    // still be compartment 0. The release has to look again at where the piece is.
    EventSystem::PointerMove(AimAt(1));
    EventSystem::PointerUp(AimAt(1));
    fx.Frames(1);
    EXPECT_TRUE(SlotOf(0)->IsEmpty());
    EXPECT_EQ(SlotOf(1)->CurrentResultFoodID(), 1);
    EXPECT_EQ(SlotOf(1)->CurrentPhase(), 1);
}

TEST_F(CanteenFlowTest, SecondFingerOnABowlAddsNothing) {
    OpenFilling();
    struct Case {
        const char* name;
        int secondBowl;
    } cases[] = {{"same bowl", 0}, {"another bowl", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would start on top of the first one's portion.
        manager->_trayController->Clear();
        EventSystem::PointerDown(BowlAt(0), 0);
        EventSystem::PointerDown(BowlAt(c.secondBowl), 1);
        fx.Frames(1);
        EventSystem::PointerMove(AimAt(3), 0);
        EventSystem::PointerMove(AimAt(3), 1);
        fx.Frames(2);
        // The second finger lifts first, over a real compartment, so a drag that took it for its
        // own would drop there. The release of finger 0 then adds the one expected portion.
        EventSystem::PointerUp(AimAt(3), 1);
        EventSystem::PointerUp(AimAt(3), 0);
        fx.Frames(1);
        // Food 1 comes from bowl 0, so in the second case this also shows that the other bowl's
        // food did not take over the drag.
        EXPECT_EQ(SlotOf(3)->CurrentResultFoodID(), 1);
        EXPECT_EQ(SlotOf(3)->CurrentPhase(), 1);
        EXPECT_EQ(manager->_trayController->FilledCount(), 1);
    }
}

TEST_F(CanteenFlowTest, DoneShowsWithTheThirdFilledCompartment) {
    OpenFilling();
    auto* done = manager->canteenGameplay->_buttonDone.Get();
    // Two drops go to compartment 0, so the number of filled compartments runs 1, 1, 2, 3.
    // Counting drops instead of compartments would show the button one drop early.
    const int slots[] = {0, 0, 1, 4};
    const bool shown[] = {false, false, false, true};
    for (int i = 0; i < 4; ++i) {
        Drag(BowlAt(i % 3), AimAt(slots[i]));
        EXPECT_EQ(done->gameObject()->ActiveSelf(), shown[i]) << "drop " << i;
    }
    // A locked bowl answers nothing.
    Drag(BowlAt(5), AimAt(2));
    EXPECT_TRUE(SlotOf(2)->IsEmpty());
}

TEST_F(CanteenFlowTest, DrinkSipsWhileHeldThenPostsOneDropAndPaysOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> pictures;
        // A sip moves the cup one picture down, so four pictures give 3 sips. Opening a box uses
        // up its sealed picture: four leave three, which give 2. A box with nothing but the sealed
        // picture still takes 1.
        int sips;
    } cases[] = {
        {"open cup of four", {"j1", "j2", "j3", "j4"}, 3},
        {"boxed carton of four", {"m1", "m2", "m3", "m_0"}, 2},
        {"boxed with one picture", {"b_0"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto drink = Food(101, 0, 0, 1, 0, 0, "drink");
        const_cast<Tray::FoodItemData&>(*drink).BigPhases = c.pictures;
        int coins = 0, sips = 0;
        // Set again in each round, because the lambda refers to that round's own counter.
        Live()->_coinBarCtrl.AddCoin = [&](int32_t coin, float) { coins += coin; };
        manager->gameObject()->SetActive(true);
        Live()->ShowPanel({}, drink);
        fx.Frames(2);
        auto* item = Live()->_drinkMukbang.Get();
        // The handler already on the item is kept and called from the new one, so counting the
        // sips does not cut the session off from them.
        auto inner = item->onConsume;
        item->onConsume = [&, inner](ItemMukbang* i) {
            ++sips;
            inner(i);
        };
        live_test::BusLog log;
        fx.bus->AddObserver(ObserverTopics::OnDropItem,
                            {&log, "log", [&](const std::any& d) { log.Heard(d); }});
        Vec2 at = At(item->gameObject());
        // A box is opened by a tap, a press and release without movement, before the drag to her
        // lips starts.
        if (drink->IsBoxedDrink()) {
            EventSystem::PointerDown(at);
            EventSystem::PointerUp(at);
            fx.Frames(1);
            EXPECT_TRUE(item->IsOpen());
        }
        // FeedSpot lies below the mouth because the straw rides above the finger. A finger on the
        // mouth itself would carry the straw past it.
        Vec2 feed =
            At(Live()->_character->gameObject()->FindChild("MouthPoint")->FindChild("FeedSpot"));
        EventSystem::PointerDown(at);
        fx.Frames(1);
        EventSystem::PointerMove(feed);
        RunUntil([&] { return item->IsDone(); }, 30);
        // The finger stays at her lips for five frames after the last sip, so one sip or payment
        // too many would show in the counts.
        fx.Frames(5);
        EventSystem::PointerUp(feed);
        fx.Frames(2);
        EXPECT_TRUE(item->IsDone());
        EXPECT_EQ(sips, c.sips);
        // The pay is for the finished drink, not for the sips: 3, 2 and 1 sips bring the same 30.
        EXPECT_EQ(coins, 30);
        EXPECT_EQ(log.items.size(), 1u) << "one drop for the one lift";
        // The observer refers to this round's log, so it has to go before the log does.
        fx.bus->RemoveObserverTopic(ObserverTopics::OnDropItem);
        Live()->ShowOuttro(nullptr);
        fx.Frames(1);
    }
}

TEST_F(CanteenFlowTest, EveryFinishedItemPaysThirtyEvenWhenFlightsOverlap) {
    auto* ui = fx.Root()->AddComponent<UIManager>();
    ui->_claimCoinCtrl = live_layout::BuildClaimCoin(fx.Root());
    int coins = 0;
    Live()->_coinBarCtrl.AddCoin = [&](int32_t coin, float) { coins += coin; };
    Live()->_coinBarCtrl.CoinIconPosition = [] { return Vec2{900, 1800}; };
    CanteenManager::TrayContent tray;
    auto rice = manager->FoodCatalogue().GetFoodItemByID(1);
    // The index is the compartment and the pair holds food and portions: one portion in small
    // compartment 0, two in big compartment 3.
    tray[0] = {rice, 1};
    tray[3] = {rice, 2};
    auto milk = manager->DrinkCatalogue().GetFoodItemByID(101);
    manager->gameObject()->SetActive(true);
    Live()->ShowPanel(tray, milk);
    fx.Frames(2);
    // Two filled compartments and the drink. The three empty compartments are not waited for.
    EXPECT_EQ(Live()->ItemsToFinish(), 3);
    // Both compartments finish in the same frame: the second flight cuts the first short.
    Live()->_slotMukbangs[0]->Consume();
    Live()->_slotMukbangs[3]->Consume();
    Live()->_slotMukbangs[3]->Consume();
    auto* drink = Live()->_drinkMukbang.Get();
    // No frame has run since the first bite, so the drink finishes while the coins of both
    // compartments are still under way.
    drink->OpenItem();
    while (!drink->IsDone())
        drink->Consume();
    RunUntil([&] { return !manager->canteenLivePanel->gameObject()->ActiveSelf(); }, 10);
    // 3 items x 30. A payment made only when a flight reaches its end would lose those cut short.
    EXPECT_EQ(coins, 90);
    EXPECT_EQ(Live()->ItemsFinished(), 3);
    EXPECT_TRUE(manager->canteenFinishedPanel->gameObject()->ActiveSelf()) << "the results follow";
}

TEST_F(CanteenFlowTest, AnUnlockInTheLastBiteShowsThePopupBeforeTheResults) {
    CanteenManager::SetCanteenBonusPointFood(7); // broccoli needs 8
    CanteenManager::TrayContent tray;
    tray[0] = {manager->FoodCatalogue().GetFoodItemByID(1), 1};
    manager->gameObject()->SetActive(true);
    Live()->ShowPanel(tray, nullptr);
    fx.Frames(2);
    Live()->_slotMukbangs[0]->Consume();
    RunUntil([&] { return manager->canteenUnlockFoodPopup->gameObject()->ActiveSelf(); }, 6);
    ASSERT_TRUE(manager->canteenUnlockFoodPopup->gameObject()->ActiveSelf());
    // One bite brings the points from 7 to the 8 needed, which raises the level to 2.
    EXPECT_EQ(CanteenManager::CanteenBonusLevelFood(), 2);
    fx.Frames(180);
    EXPECT_FALSE(manager->canteenFinishedPanel->gameObject()->ActiveSelf())
        << "the results wait for the popup";
    manager->canteenUnlockFoodPopup->HidePopup(nullptr);
    RunUntil([&] { return manager->canteenFinishedPanel->gameObject()->ActiveSelf(); }, 6);
    EXPECT_TRUE(manager->canteenFinishedPanel->gameObject()->ActiveSelf());
    // The next session, after an unlock, still reaches its results.
    manager->canteenFinishedPanel->gameObject()->SetActive(false);
    CanteenManager::SetCanteenBonusLevelFood(9); // past the last unlock
    manager->gameObject()->SetActive(true);
    Live()->ShowPanel(tray, nullptr);
    fx.Frames(2);
    Live()->_slotMukbangs[0]->Consume();
    RunUntil([&] { return manager->canteenFinishedPanel->gameObject()->ActiveSelf(); }, 6);
    EXPECT_TRUE(manager->canteenFinishedPanel->gameObject()->ActiveSelf());
    EXPECT_FALSE(Live()->_foodUnlockCtrl->gameObject()->ActiveSelf()) << "nothing left to unlock";
}

// Ties go to the even number: 2.5 x 1 gives 2 but 3.5 x 1 gives 4, and 0.5 x 5 = 2.5 gives 2, as
// does 0.5 x 3 = 1.5. Rounding halves up would give 3 for both 2.5s. Cases that name no reward use
// 200.
TEST(CanteenResults, RewardIsTheShownProductRoundedHalfToEven) {
    struct Case {
        float bonus;
        int32_t coins;
        int32_t reward = 200;
    } cases[] = {{1, 200},     {1.5f, 300},  {3, 600},     {2.5f, 500}, {3.5f, 700},
                 {2.5f, 2, 1}, {3.5f, 4, 1}, {0.5f, 2, 5}, {0.5f, 2, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(CanteenFinishedPanel::RewardFor(c.reward, c.bonus), c.coins)
            << c.reward << " x " << c.bonus;
}

TEST_F(CanteenFlowTest, ResultsPayWhatTheyShow) {
    auto* results = manager->canteenFinishedPanel.Get();
    CanteenManager::TrayContent tray;
    tray[1] = {manager->FoodCatalogue().GetFoodItemByID(2), 2};
    tray[4] = {manager->FoodCatalogue().GetFoodItemByID(1), 9};
    const int coinsBefore = data.Savegame().CurrencySavegame.CoinsAmount;
    const int expBefore = data.Savegame().LevelSavegame.Exp;
    manager->gameObject()->SetActive(true);
    results->ShowPanel(200, tray, manager->DrinkCatalogue().GetFoodItemByID(102));
    fx.Frames(30);
    // Opening the results already gives the experience point, before anything is claimed.
    EXPECT_EQ(data.Savegame().LevelSavegame.Exp, expBefore + 1);
    EXPECT_FALSE(results->_foodSlots[0]->_foodImage->gameObject()->ActiveSelf());
    EXPECT_EQ(live_test::LiveFixture::SpriteOf(results->_foodSlots[4]->_foodImage.Get()),
              "canteen_rice_b4")
        << "a phase past the list shows the fullest picture";
    // A declined ad leaves everything as it was.
    adResult = false;
    results->OnClaim();
    EXPECT_EQ(data.Savegame().CurrencySavegame.CoinsAmount, coinsBefore);
    EXPECT_TRUE(results->_claimBtn->Interactable());
    fx.Frames(17);
    adResult = true;
    // Read right before the claim with no frame between, since the shown number follows the moving
    // bonus.
    int shown = std::stoi(results->_coinBonusTxt->GetText());
    results->OnClaim();
    fx.Frames(1);
    // A frame after the claim the number must be the same, so the bar has stopped on the bonus
    // that was paid.
    EXPECT_EQ(std::stoi(results->_coinBonusTxt->GetText()), shown);
    EXPECT_EQ(data.Savegame().CurrencySavegame.CoinsAmount, coinsBefore + shown);
    EXPECT_EQ(shown, CanteenFinishedPanel::RewardFor(200, results->_randBonus->GetCurrentBonus()));
}

TEST_F(CanteenFlowTest, NoThanksPaysTheRewardOnce) {
    auto* results = manager->canteenFinishedPanel.Get();
    const int coinsBefore = data.Savegame().CurrencySavegame.CoinsAmount;
    manager->gameObject()->SetActive(true);
    results->ShowPanel(200, {}, nullptr);
    fx.Frames(30);
    results->OnNoThanks();
    EXPECT_FALSE(results->_noThankBtn->Interactable());
    EXPECT_EQ(data.Savegame().CurrencySavegame.CoinsAmount, coinsBefore + 200);
}

// As on every results screen, the canteen's leaves only once its coin count has ended and its
// last number has been seen.
TEST_F(CanteenFlowTest, ResultsLeaveOnlyOnceTheCoinCountWasSeen) {
    auto* results = manager->canteenFinishedPanel.Get();
    std::vector<std::pair<int32_t, float>> counted;
    results->_addCoin = [&counted](int32_t coins, float seconds) {
        counted.emplace_back(coins, seconds);
    };
    manager->gameObject()->SetActive(true);
    results->ShowPanel(200, {}, nullptr);
    fx.Frames(30);
    results->OnNoThanks();
    // An assert, because the next line reads element 0.
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].first, 200);
    // Stops 0.1 s short of the count and its hold together, when leaving would still be too early.
    fx.Seconds(results_payout::kCountSeconds + results_payout::kCountHoldSeconds - 0.1f);
    EXPECT_TRUE(results->gameObject()->ActiveSelf()) << "the count is still on show";
    fx.Seconds(2);
    EXPECT_FALSE(results->gameObject()->ActiveSelf()) << "then the results leave";
}

} // namespace

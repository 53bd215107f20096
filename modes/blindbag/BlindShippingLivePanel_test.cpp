/*
 * Plays whole sessions on the panel that the real layout builder makes, with the results screen
 * stubbed and the coin bar's callbacks replaced by recorders. The fixture opens the panel through
 * the UI manager, as the game does, and lets time pass with Seconds, so the waits in the tests
 * have to match the animation and tween lengths. The tests cover single bags, the rat, the
 * payment, and hauls larger than the table.
 */
#include "modes/blindbag/BlindShippingLivePanel.h"

#include "core/DataCache.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "modes/blindbag/BlindBag.h"
#include "modes/blindbag/BlindBagItemCtrl.h"
#include "modes/blindbag/BlindBagTest.h"
#include "modes/blindbag/BlindItemMukbang.h"

#include <numeric>

namespace {

// Calls its callbacks at once, so no test waits for an animation here, and keeps the coin amounts
// it is shown with. An empty list means that the results have not opened yet.
struct StubFinished : engine::Component, IScreen, IFinishedScreen {
    std::vector<int> coins;
    void ShowIntro(UICallback cb) override {
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
    }
    void ShowPanel(int coin) override { coins.push_back(coin); }
};

class BlindLiveTest : public BlindBagTest {
protected:
    void SetUp() override {
        // Has to come first: the canvas and the UI manager used below belong to the base fixture.
        BlindBagTest::SetUp();
        auto* f = engine::NewUIObject("FinishedPanel", canvas);
        f->SetActive(false);
        ui->_finishedPanel = finished = f->AddComponent<StubFinished>();
        ui->_claimCoinCtrl = live_layout::BuildClaimCoin(canvas);
        live = BuildBlindShippingLivePanel(canvas);
        // Payments land in `paid` instead of the visible counter, and the fixed icon position
        // gives the coin flights a target that does not depend on the layout.
        live->_coinBarCtrl.AddCoin = [this](int32_t coin, float) { paid.push_back(coin); };
        live->_coinBarCtrl.CoinIconPosition = [] { return engine::Vec2{900, 1800}; };
        ui->_blindShippingLivePanel = live;
    }
    // Peach soda, the galaxy soda (a secret food) and fries.
    ProductList Haul() { return {Item(0), Item(2), Item(11)}; }
    void Show(const ProductList& items) {
        ui->ShowBlindShippingLivePanel(items);
        Seconds(1.5f); // the box arrives
    }
    // An index past the table throws from at(), so a wrong test stops there and does not read
    // beyond the list.
    BlindItemMukbang* Place(size_t i) {
        return dynamic_cast<BlindItemMukbang*>(live->_itemMukbangs.at(i).Get());
    }
    // Taps the delivery box and tears the bag that comes out.
    void OpenNextBag() {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks that
        // follow in the test still run.
        ASSERT_TRUE(live->_boxButton->Press());
        // Long enough for the click animation to finish; the overlay comes up on its completion.
        Seconds(0.6f);
        BlindBag* bag = live->_blindBag.Get();
        ASSERT_TRUE(live->_blindBagPanel->ActiveSelf());
        ASSERT_FALSE(bag->IsOpen);
        engine::PointerEventData e;
        auto* rt = engine::RectOf(bag->gameObject());
        // The tear is one drag straight down from the bag's own origin, ending 10 units past its
        // threshold. Points are turned from the bag's space to world space, so moving the bag in
        // the layout does not break the gesture.
        e.position = rt->LocalToWorld(bag->dragOrigin);
        bag->OnPointerDown(e);
        e.position = rt->LocalToWorld(bag->dragOrigin - engine::Vec2{0, bag->dragThreshold + 10});
        bag->OnDrag(e);
        bag->OnPointerUp(e);
    }
    StubFinished* finished = nullptr;
    BlindShippingLivePanel* live = nullptr;
    std::vector<int32_t> paid;
};

TEST_F(BlindLiveTest, BagsOpenedOneByOneKeepTheTableBlockedUntilTheLast) {
    Show(Haul());
    EXPECT_EQ(DataCache::LiveStreamMode, LiveStreamMode::Mukbang);
    EXPECT_TRUE(live->_boxSkeleton->gameObject()->ActiveSelf());
    EXPECT_TRUE(live->_openAllButton->gameObject()->ActiveSelf());
    EXPECT_TRUE(ItemMukbang::BlockPick) << "blocked past the intro";
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // This press starts the click animation, so the closed controls can be checked.
        // OpenNextBag presses again right after, while the animation still plays; the panel
        // ignores that tap, and one bag comes out, not two.
        ASSERT_TRUE(live->_boxButton->Press());
        EXPECT_FALSE(live->_closeBagBtn_1->gameObject()->ActiveSelf());
        EXPECT_FALSE(live->_closeBagPanelButton->Interactable()) << "no closing while tearing";
        OpenNextBag();
        EXPECT_TRUE(live->_closeBagBtn_1->gameObject()->ActiveSelf());
        EXPECT_TRUE(live->_closeBagPanelButton->Interactable());
        ASSERT_TRUE(Place(i)->gameObject()->ActiveSelf());
        EXPECT_EQ(Place(i)->Item(), Haul()[i]);
        EXPECT_EQ(live->OpenedItemCount(), static_cast<int>(i + 1));
        // Blocked after the first and second bag, free after the third.
        EXPECT_EQ(ItemMukbang::BlockPick, i < 2);
        // The box is tapped on every pass, but the result counts just for the first two, where the
        // tap must be refused. On the last pass `i < 2` is false and either answer is accepted.
        EXPECT_FALSE(Place(i)->_blindBox->OnTapBox() && i < 2) << "boxes wait for the last bag";
        live->_closeBagBtn_1->Press();
        EXPECT_FALSE(live->_blindBagPanel->ActiveSelf());
    }
    EXPECT_FALSE(live->_boxSkeleton->gameObject()->ActiveSelf());
    EXPECT_FALSE(live->_openAllButton->gameObject()->ActiveSelf());
    // Called directly because the box and its button are hidden by now; the counter equals the
    // haul's size, so no bag may appear.
    live->OnOpenBlindBox(); // nothing left in the box
    Seconds(1);
    EXPECT_FALSE(live->_blindBagPanel->ActiveSelf());
}

TEST_F(BlindLiveTest, TheSecretFoodFromItsBagSetsTheRatRunningButNotWhenLaidOutAll) {
    Show(Haul());
    const float start = live->_ratRectTransform->AnchoredPosition().x;
    OpenNextBag(); // peach soda
    Seconds(0.2f);
    EXPECT_FALSE(live->_ratIcon->gameObject()->ActiveSelf());
    live->CloseBagPanel();
    OpenNextBag(); // galaxy soda
    EXPECT_TRUE(live->_ratIcon->gameObject()->ActiveSelf());
    // Just past the one-second wait, so the icon has gone and the rat is about 0.1 seconds into
    // its run.
    Seconds(1.1f);
    EXPECT_FALSE(live->_ratIcon->gameObject()->ActiveSelf());
    EXPECT_TRUE(live->IsRatRunning());
    // The rat has now run for about 0.85 seconds at 800 units per second, some 680 units, well
    // clear of the 400 asked for.
    Seconds(0.75f);
    EXPECT_GT(live->_ratRectTransform->AnchoredPosition().x, start + 400);
    // Takes the run past its 1.5 seconds, so the rat must be hidden and back at its start.
    Seconds(1);
    EXPECT_FALSE(live->IsRatRunning());
    EXPECT_NEAR(live->_ratRectTransform->AnchoredPosition().x, start, 1) << "back at its start";

    // The same panel is used for a second session, so this also checks that the counter starts
    // over. The haul again holds the secret food, but laying everything out skips the path that
    // starts the rat.
    live->ShowOuttro(nullptr);
    Show(Haul());
    ASSERT_TRUE(live->_openAllButton->Press());
    Seconds(0.6f);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Place(i)->Item(), Haul()[i]);
    EXPECT_FALSE(ItemMukbang::BlockPick);
    EXPECT_FALSE(live->_ratIcon->gameObject()->ActiveSelf());
    // Longer than the one-second delay, so a rat started by mistake would be on screen by now.
    Seconds(1.2f);
    EXPECT_FALSE(live->IsRatRunning());
}

TEST_F(BlindLiveTest, EveryItemPaysItsPriceWithBonusThenTheResultsOpen) {
    Show(Haul());
    ASSERT_TRUE(live->_openAllButton->Press());
    Seconds(0.6f);
    for (size_t i = 0; i < 3; ++i) {
        BlindItemMukbang* p = Place(i);
        // The layout asks for two taps per box; the limit of three keeps a box that refuses to
        // open from looping for ever.
        for (int t = 0; t < 3 && !p->IsBoxOpen(); ++t)
            p->OpenItem();
        ASSERT_TRUE(p->IsBoxOpen());
    }
    // All three finish on the same frame: no coin flight may swallow another's coins.
    for (int bite = 0; bite < 10; ++bite)
        for (size_t i = 0; i < 3; ++i)
            Place(i)->Consume();
    // Enough for the coins to be paid, yet short of the three seconds the panel waits before the
    // results; the two seconds further down pass that mark.
    Seconds(1.5f);
    std::vector<int32_t> expected;
    for (auto& item : Haul())
        expected.push_back(item->RewardCoins());
    // Sorted because the order in which the coins arrive is not part of what is checked.
    std::sort(paid.begin(), paid.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paid, expected);
    EXPECT_TRUE(finished->coins.empty()) << "the results wait " << live->_delayToNext << " s";
    Seconds(2);
    // A single entry also shows that the results opened once and not once per item.
    EXPECT_EQ(finished->coins, std::vector<int>{200});
}

TEST_F(BlindLiveTest, HidingLiftsTheBlockAndAHaulBiggerThanTheTableIsCut) {
    ProductList many;
    for (int id = 0; id < 8; ++id)
        many.push_back(Item(id));
    // Eight items meet five places: opening all fills the table and moves the counter to 8, so the
    // later call finds nothing to bring out.
    Show(many);
    ASSERT_TRUE(live->_openAllButton->Press());
    Seconds(0.6f);
    for (size_t i = 0; i < live->_itemMukbangs.size(); ++i)
        EXPECT_TRUE(Place(i)->gameObject()->ActiveSelf());
    live->OnOpenBlindBox(); // every bag is out: nothing to index
    Seconds(1);
    EXPECT_FALSE(live->_blindBagPanel->ActiveSelf());

    live->ShowOuttro(nullptr);
    Show(Haul());
    // The block has to be on before hiding, or the last check would pass without proving anything.
    ASSERT_TRUE(ItemMukbang::BlockPick);
    live->ShowOuttro(nullptr);
    EXPECT_FALSE(ItemMukbang::BlockPick) << "a hidden session never leaves the next one frozen";
}

} // namespace

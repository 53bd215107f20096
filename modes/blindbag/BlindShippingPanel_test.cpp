/*
 * Exercises the order screen through its slots and buttons: a test opens the panel, presses, lets
 * game time run with Seconds, then reads the cart, the coins, the toast and the stub screens. The
 * fixture hangs a fresh panel on the UI manager, since Open shows it from there. Expected totals
 * rest on the prices and item counts of the base fixture's catalogue. The last two tests leave the
 * screen closed and call the static Draw after seeding the random source.
 */
#include "modes/blindbag/BlindShippingPanel.h"

#include "core/DataCache.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "modes/blindbag/BlindBagTest.h"
#include "modes/blindbag/ShippingSlot.h"

#include <set>

namespace {

class ShippingTest : public BlindBagTest {
protected:
    // The base SetUp runs first, since the canvas, ui and data used below come from it. 1000 coins
    // cover the dearest full cart, five main dishes for 500, so the money check matters only where
    // a test lowers the balance.
    void SetUp() override {
        BlindBagTest::SetUp();
        panel = BuildBlindShippingPanel(canvas);
        ui->_blindShippingPanel = panel;
        Data().Savegame().CurrencySavegame.CoinsAmount = 1000;
    }
    // The half second lets the fade-in run before the first press.
    void Open() {
        ui->ShowBlindShippingPanel();
        Seconds(0.5f);
    }
    // at() throws on a bad index, so a wrong slot number fails the test instead of reading past
    // the slots.
    ShippingSlot* Slot(int i) { return panel->_slots.at(static_cast<size_t>(i)).Get(); }
    std::string Counter() { return panel->_goodsNumTxt->GetText(); }
    bool PayPressable() { return panel->_payBtn->Interactable(); }
    BlindShippingPanel* panel = nullptr;
};

// Slot 0 drinks (60 coins, 5 items), slot 1 main dishes (100, 6), slot 2 side dishes (80, 6).
struct CartCase {
    const char* name;
    int coins, maxAmount, requireAmount;
    // The offset by one lets slot 0 be taken out too: -1 means slot 0 and -3 means slot 2.
    std::vector<int> presses; // slot index to add, or -1 - index to take out
    int bags, total;
    const char* counter;
    bool pay;
    const char* toast;
};

// Full cart: {1, 1, 2, 2, 0, 0} adds 100 + 100 + 80 + 80 + 60 = 420 and the sixth press is
// refused. Short of money: with 150 coins a second main dish would bring the total to 200, so the
// cart stays at 100. The counter keeps 5 as its denominator even when maxAmount is 3 or 9.
TEST_F(ShippingTest, CartFollowsCoinsCapacityAndEachKindsItemCount) {
    const CartCase cases[] = {
        {"one bag", 1000, 5, 1, {1}, 1, 100, "1/5", true, ""},
        {"cart full at five", 1000, 5, 1, {1, 1, 2, 2, 0, 0}, 5, 420, "5/5", true, "Cart is full"},
        {"a bigger cart still stops at five",
         1000,
         9,
         1,
         {2, 2, 2, 2, 2, 2},
         5,
         400,
         "5/5",
         true,
         "Cart is full"},
        {"smaller cart", 1000, 3, 1, {0, 0, 0, 0}, 3, 180, "3/5", true, "Cart is full"},
        {"not enough money", 150, 5, 1, {1, 1}, 1, 100, "1/5", true, "Not Enough Money"},
        {"too few bags to pay", 1000, 5, 2, {1}, 1, 100, "1/5", false, ""},
        {"take out the first of its kind", 1000, 5, 1, {0, 1, -1}, 1, 100, "1/5", true, ""},
        {"take out with none of that kind", 1000, 5, 1, {1, -3}, 1, 100, "1/5", true, ""},
        {"take out everything", 1000, 5, 1, {2, -3}, 0, 0, "0/5", false, ""},
    };
    // One panel serves the whole table, so each case sets its own coins and limits and closes the
    // panel at the end; the next Open has to start from an empty cart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data().Savegame().CurrencySavegame.CoinsAmount = c.coins;
        panel->_maxAmount = c.maxAmount;
        panel->_requireAmount = c.requireAmount;
        // Without this, a case that expects no toast could read the message left by the one
        // before.
        ui->_notifyCtrl->_message->SetText("");
        Open();
        EXPECT_FALSE(PayPressable());
        for (int p : c.presses) {
            if (p >= 0)
                Slot(p)->OnAddPressed();
            else
                Slot(-1 - p)->OnMinusPressed();
        }
        EXPECT_EQ(panel->PickNum(), c.bags);
        EXPECT_EQ(panel->CurTotalPrice(), c.total);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(PayPressable(), c.pay);
        EXPECT_EQ(Toast(), c.toast);
        panel->ShowOuttro(nullptr);
        Seconds(0.5f);
        EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    }
}

TEST_F(ShippingTest, AKindCannotBeOrderedMoreOftenThanItHasItems) {
    // Two side dishes only: a third side-dish bag would be paid for and give nothing.
    auto small = std::make_shared<BlindItemListSO>();
    // Two side dishes make the kind's limit 2, well under the cart's 5, so the third press is
    // refused by the kind alone and the total stays at 2 x 80 = 160.
    small->Items = {items->Items.front(), Item(11), Item(13)};
    panel->_blindItems = small;
    Open();
    for (int i = 0; i < 3; ++i)
        Slot(2)->OnAddPressed();
    EXPECT_EQ(panel->GetAmountByBlindType(BlindType::SideDishes), 2);
    EXPECT_EQ(Slot(2)->Amount(), 2);
    EXPECT_EQ(Toast(), "Cart is full");
    EXPECT_EQ(panel->CurTotalPrice(), 160);
}

TEST_F(ShippingTest, SlotSwapsCartButtonAndPlusMinusWithTheAmount) {
    Open();
    ShippingSlot* s = Slot(1);
    EXPECT_EQ(s->_name->GetText(), "Main Dish Bag");
    EXPECT_EQ(s->_price->GetText(), "100");
    EXPECT_TRUE(s->_buttonCart->gameObject()->ActiveSelf());
    EXPECT_FALSE(s->_addCartContainer->ActiveSelf());
    // The first bag goes in through the cart button, which then gives way to plus and minus. One
    // press on plus makes 2, and two on minus lead back to 0 and the cart button.
    ASSERT_TRUE(s->_buttonCart->Press());
    EXPECT_FALSE(s->_buttonCart->gameObject()->ActiveSelf());
    EXPECT_TRUE(s->_addCartContainer->ActiveSelf());
    ASSERT_TRUE(s->_buttonAdd->Press());
    EXPECT_EQ(s->_number->GetText(), "2");
    s->_buttonMinus->Press();
    s->_buttonMinus->Press();
    EXPECT_EQ(s->Amount(), 0);
    EXPECT_TRUE(s->_buttonCart->gameObject()->ActiveSelf());
    EXPECT_FALSE(s->Init(nullptr));
    EXPECT_EQ(s->_name->GetText(), "Main Dish Bag") << "no bag changes nothing";
}

TEST_F(ShippingTest, PayTakesTheCoinsDeliversAndHandsTheHaulToTheLiveStream) {
    // Two drinks and a side dish cost 60 + 60 + 80 = 200, which leaves 300 of these 500.
    Data().Savegame().CurrencySavegame.CoinsAmount = 500;
    Open();
    Slot(0)->OnAddPressed();
    Slot(0)->OnAddPressed();
    Slot(2)->OnAddPressed();
    ASSERT_TRUE(panel->_payBtn->Press());
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 300);
    EXPECT_EQ(panel->CurScreen(), ShipScreen::Wait);
    EXPECT_TRUE(panel->_screens[ShipScreen::Wait]->ActiveSelf());
    EXPECT_FALSE(panel->_screens[ShipScreen::Pick]->ActiveSelf());
    EXPECT_FALSE(panel->_xBtn->Interactable()) << "the delivery cannot be closed";
    // Direct calls get past the disabled button, so the handlers themselves must keep the screen
    // and the cart unchanged during a delivery.
    panel->OnPressXBtn();
    Slot(0)->OnAddPressed();
    EXPECT_EQ(panel->PickNum(), 3) << "the cart is settled once paid";
    // The two waits land in different stages: after 3.1 seconds the order is complete but the
    // stream has nothing yet, and 2.5 more cover the handover.
    Seconds(3.1f);
    EXPECT_EQ(panel->CurScreen(), ShipScreen::Complete);
    EXPECT_TRUE(liveStub->shown.empty());
    Seconds(2.5f);
    ASSERT_EQ(liveStub->shown.size(), 1u);
    const ProductList& haul = liveStub->shown[0];
    ASSERT_EQ(haul.size(), 3u);
    // The cast to a reference throws on a product of another type, so a wrong haul cannot pass as
    // a kind.
    auto kind = [](const auto& p) { return dynamic_cast<const BlindShipItemSO&>(*p).BlindType; };
    EXPECT_EQ(kind(haul[0]), BlindType::Drink);
    EXPECT_EQ(kind(haul[1]), BlindType::Drink);
    EXPECT_NE(haul[0], haul[1]);
    EXPECT_EQ(kind(haul[2]), BlindType::SideDishes);
    EXPECT_EQ(DataCache::SupermarketItems, haul);
    EXPECT_EQ(homeStub->outros, 1);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_TRUE(liveStub->gameObject()->ActiveSelf());
}

TEST_F(ShippingTest, AnEmptyCartNeverPaysNorOpensAStream) {
    Open();
    EXPECT_FALSE(panel->_payBtn->Press());
    // The button already refused the press; this checks that the handler turns away an empty cart
    // by itself.
    panel->OnPressPayBtn();
    // Six seconds outlast the 5.6 that a paid order gets in the delivery test, so a stream opened
    // by mistake would show.
    Seconds(6);
    EXPECT_EQ(panel->CurScreen(), ShipScreen::Pick);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 1000);
    EXPECT_TRUE(liveStub->shown.empty());
}

// The bag was affordable when picked, so only a second check at payment can stop a 100-coin order
// against 50 coins.
TEST_F(ShippingTest, PayWithCoinsSpentMeanwhileDoesNothing) {
    Open();
    Slot(1)->OnAddPressed();
    Data().Savegame().CurrencySavegame.CoinsAmount = 50;
    panel->OnPressPayBtn();
    EXPECT_EQ(panel->CurScreen(), ShipScreen::Pick);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 50);
}

// The absent live panel has to be noticed before the coins are taken, as the haul would have
// nowhere to go.
TEST_F(ShippingTest, WithoutTheLiveStreamPayRefusesAndKeepsTheCoins) {
    ui->_blindShippingLivePanel = {};
    Open();
    Slot(1)->OnAddPressed();
    ASSERT_TRUE(panel->_payBtn->Press());
    EXPECT_EQ(Toast(), "Comming soon");
    EXPECT_EQ(panel->CurScreen(), ShipScreen::Pick);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 1000);
}

TEST_F(ShippingTest, CloseFadesOutAndLeavesHomeShown) {
    Open();
    ASSERT_TRUE(panel->_xBtn->Press());
    Seconds(0.5f);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(homeStub->outros, 0);
}

// The draw, straight on the catalogue.
using Items = BlindShippingPanel::BlindItems;

// The result points at the catalogue's own items, so draws can be compared by identity.
Items All(const BlindItemListSO& list) {
    return Items(list.Items.begin(), list.Items.end());
}

// Nine main dishes asked of six give six, and -1 drinks give none: the amount is bounded at both
// ends.
TEST_F(ShippingTest, DrawGroupsByKindInSlotOrderWithoutRepeatsAndWithinEachKind) {
    struct Case {
        int drinks, mains, sides;
        size_t expected[3];
    } const cases[] = {{2, 0, 1, {2, 0, 1}},
                       {0, 9, 0, {0, 6, 0}},
                       {5, 6, 6, {5, 6, 6}},
                       {0, 0, 0, {0, 0, 0}},
                       {-1, 1, 0, {0, 1, 0}}};
    for (const auto& c : cases) {
        engine::Random::Seed(7);
        Items out = BlindShippingPanel::Draw(All(*items), {{BlindType::Drink, c.drinks},
                                                           {BlindType::MainDishes, c.mains},
                                                           {BlindType::SideDishes, c.sides}});
        size_t seen[3] = {0, 0, 0};
        int last = 0;
        std::set<const BlindShipItemSO*> distinct;
        for (auto& i : out) {
            // The kind's value serves as index into seen and as sort position, which relies on the
            // kinds being numbered 0, 1, 2 in slot order.
            int k = static_cast<int>(i->BlindType);
            EXPECT_GE(k, last) << "drinks, then main dishes, then side dishes";
            last = k;
            ++seen[k];
            distinct.insert(i.get());
        }
        EXPECT_EQ(distinct.size(), out.size());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(seen[k], c.expected[k]) << "kind " << k;
    }
}

TEST_F(ShippingTest, DrawIsShuffledBySeedAndEveryItemOfAKindCanComeFirst) {
    Items all = All(*items);
    auto first = [&](uint64_t seed) {
        // Reseeding before each draw makes it depend on the seed alone, not on earlier draws.
        engine::Random::Seed(seed);
        return BlindShippingPanel::Draw(all, {{BlindType::Drink, 1}}).at(0);
    };
    EXPECT_EQ(first(42), first(42)) << "the same seed draws the same bag";
    std::set<int> firsts;
    // In a fair draw, one given drink of five misses first place 200 times with a chance of 0.8 to
    // the 200th, about 4e-20.
    for (uint64_t seed = 1; seed <= 200; ++seed)
        firsts.insert(first(seed)->Id);
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3, 4})) << "every drink can come out";
}

} // namespace

/*
 * Plays whole checkouts through the real panel, machine and states, with a fake live screen that
 * records the products it receives. Open shows the panel for a list of product names; the helpers
 * then press, move and release products as a finger would, and step frames or seconds so that the
 * state machine and the tweens can advance. The checks read what the player would see, such as the
 * page, light, bill and Done button, along with the coins.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/BillItemCtrl.h"
#include "modes/supermarket/PayMachineCtrl.h"
#include "modes/supermarket/PayMachineState.h"
#include "modes/supermarket/PayPanel.h"
#include "modes/supermarket/ScanItem.h"
#include "modes/supermarket/ShopTestSupport.h"
#include "ui/ImageState.h"

namespace {

// Remembers the haul the live session was opened with.
class FakeLive : public engine::Component, public IProductsScreen {
public:
    std::vector<ProductList> shown;
    void ShowPanel(const ProductList& items) override { shown.push_back(items); }
};

class PayTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        auto* liveGo = engine::NewUIObject("Live", canvas);
        liveGo->SetActive(false);
        live = liveGo->AddComponent<FakeLive>();
        ui->_supermarketLivePanel = live;
        pay = PayPanel::Build(canvas);
        ui->_payPanel = pay;
        ui->_homePanel = nullptr;
    }
    void Open(const std::vector<std::string>& names) {
        ProductList items;
        for (const auto& n : names)
            items.push_back(Product(n));
        ui->ShowPayPanel(items);
        Seconds(0.5f);
    }
    PayMachineCtrl& Machine() { return *pay->_payMachineCtrl; }
    PayMachineState& Driver() { return *Machine().GetComponent<PayMachineState>(); }
    ScanItem& Counter(size_t i) { return *Machine()._scanItems[i]; }
    engine::Vec2 ScannerPoint() {
        return engine::RectOf(Machine().Scan()->gameObject())->WorldPosition();
    }
    engine::Vec2 Offset(const ScanItem& item) { return item._offset; }
    // Picks the product up, brings it over the light and keeps holding it.
    void HoldOverScanner(ScanItem& item) {
        item.PointerDown(engine::RectOf(item.gameObject())->WorldPosition());
        Frames(2);
        // PlaceAt adds the offset to the pointer, so it is taken off here to put the product
        // itself on the light. With the default offset of (0, 40) the pointer goes 40 below the
        // scanner.
        item.PointerMove(ScannerPoint() - Offset(item));
        Frames(2);
    }
    void ScanAndRelease(ScanItem& item) {
        HoldOverScanner(item);
        // Long enough for the pop and the move to the bagging spot to finish. The release that
        // follows is ignored, because the scan has set BlockControl.
        Seconds(1.5f);
        item.PointerUp(ScannerPoint());
    }
    bool LightOn() {
        auto* img = Machine().Scan()->_image.Get();
        return img->GetSprite() == Machine().Scan()->_on;
    }
    bool DoneShown() { return pay->_doneBtn->gameObject()->ActiveSelf(); }
    std::vector<std::string> PrintedLines() {
        std::vector<std::string> lines;
        for (auto& b : Machine()._billItems)
            if (b->gameObject()->ActiveSelf())
                lines.push_back(b->_itemName->GetText() + " " + b->_itemPrice->GetText());
        return lines;
    }

    PayPanel* pay = nullptr;
    FakeLive* live = nullptr;
};

TEST_F(PayTest, OpensOnTheScanPageWithTheProductsOnTheCounter) {
    Open({"Pretzel", "Ramune"});
    EXPECT_EQ(Machine().CurScreen(), PayScreen::Scan);
    EXPECT_TRUE(Machine()._screens[PayScreen::Scan]->ActiveSelf());
    EXPECT_TRUE(Counter(0).gameObject()->ActiveSelf());
    EXPECT_TRUE(Counter(1).gameObject()->ActiveSelf());
    // Two products fill two places, so the third must stay hidden.
    EXPECT_FALSE(Counter(2).gameObject()->ActiveSelf());
    EXPECT_EQ(Counter(1).SO()->name, "Ramune");
    EXPECT_EQ(Driver().CurrentState(), PayMachineState::Idle);
    EXPECT_FALSE(LightOn());
    EXPECT_FALSE(DoneShown());
}

TEST_F(PayTest, HoldingLightsTheScannerAndADropAwayPutsItBack) {
    Open({"Pretzel"});
    ScanItem& item = Counter(0);
    const engine::Vec2 home = engine::RectOf(item.gameObject())->WorldPosition();
    // Pressed 10 above its place, and with the default offset of 40 the product jumps 50 up. The
    // last check therefore fails unless the release really puts it back.
    item.PointerDown(home + engine::Vec2{0, 10});
    Frames(2);
    EXPECT_EQ(Driver().CurrentState(), PayMachineState::WaitScan);
    EXPECT_TRUE(LightOn());
    EXPECT_TRUE(Machine().ScaneEffect()->gameObject()->ActiveSelf());
    item.PointerUp(home);
    Frames(2);
    EXPECT_EQ(Driver().CurrentState(), PayMachineState::Idle);
    EXPECT_FALSE(LightOn());
    EXPECT_FALSE(Machine().ScaneEffect()->gameObject()->ActiveSelf());
    EXPECT_FALSE(item.IsScan);
    EXPECT_EQ(engine::RectOf(item.gameObject())->WorldPosition(), home);
}

TEST_F(PayTest, DoneShowsOnlyAfterTheLastScanHasFinished) {
    Open({"Pretzel", "Ramune", "Popcorn"});
    ScanAndRelease(Counter(0));
    ScanAndRelease(Counter(1));
    EXPECT_FALSE(DoneShown());
    HoldOverScanner(Counter(2));
    EXPECT_EQ(Driver().CurrentState(), PayMachineState::Scan);
    // PrintItem runs as soon as the scan starts, so the count is complete while the tweens are
    // still going. The driver stays in scan until they end, and the button waits with it.
    EXPECT_TRUE(Machine().IsScanAll()) << "counted at once";
    EXPECT_FALSE(DoneShown()) << "the bagging is still running";
    Seconds(1.5f);
    EXPECT_EQ(Driver().CurrentState(), PayMachineState::Done);
    EXPECT_TRUE(DoneShown());
    EXPECT_EQ(Machine().CurScreen(), PayScreen::Bill);
}

TEST_F(PayTest, AScannedProductIgnoresThePointer) {
    Open({"Pretzel", "Ramune"});
    ScanItem& item = Counter(0);
    ScanAndRelease(item);
    const engine::Vec2 bagged = engine::RectOf(item.gameObject())->WorldPosition();
    EXPECT_TRUE(item.IsScan);
    // Empties the driver's SelectItem, so the machine falls back to idle before the scanned
    // product is pressed again.
    Observer::Instance()->NotifyWithData(ObserverTopics::OnDropItem, &item);
    Frames(2);
    // The press is 200 to the side, so if the product still followed the pointer it would visibly
    // leave the bagging spot.
    item.PointerDown(bagged + engine::Vec2{200, 0});
    item.PointerMove(ScannerPoint());
    Frames(2);
    EXPECT_EQ(engine::RectOf(item.gameObject())->WorldPosition(), bagged);
    EXPECT_EQ(Machine().CountScan(), 1);
    EXPECT_NE(Driver().CurrentState(), PayMachineState::Scan);
}

struct BillCase {
    const char* name;
    std::vector<std::string> products;
    std::vector<std::string> lines;
    std::string total;
};

class BillLines : public PayTest, public ::testing::WithParamInterface<BillCase> {};

TEST_P(BillLines, SameProductsShareALine) {
    const BillCase& c = GetParam();
    Open(c.products);
    for (size_t i = 0; i < c.products.size(); ++i)
        ScanAndRelease(Counter(i));
    EXPECT_EQ(PrintedLines(), c.lines);
    EXPECT_EQ(Machine()._totalTxt->GetText(), c.total);
    EXPECT_EQ(Driver().CurrentState(), PayMachineState::Done);
}

// Lines appear in the order of each product's first scan, and a repeat raises the count and amount
// of its line. In the mixed case Pretzel costs 25, FireRamen 60 and Lollipop 15, so the lines read
// 50, 120 and 15 and the total is 185.
INSTANTIATE_TEST_SUITE_P(
    Checkout, BillLines,
    ::testing::Values(BillCase{"One", {"Ramune"}, {"Ramune x1 30"}, "30"},
                      BillCase{"TwoAlike", {"Pretzel", "Pretzel"}, {"Pretzel x2 50"}, "50"},
                      BillCase{"MixedInScanOrder",
                               {"Pretzel", "FireRamen", "Pretzel", "Lollipop", "FireRamen"},
                               {"Pretzel x2 50", "FireRamen x2 120", "Lollipop x1 15"},
                               "185"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayTest, ALineBeyondTheBillStillCountsInTheTotal) {
    Open({"Ramune"});
    // Gives every bill line a product, which leaves none free for Ramune. The lollipops go
    // straight to the lines and not through PrintItem, so they stay out of the total and only
    // Ramune's 30 is expected.
    for (auto& line : Machine()._billItems)
        line->AddItem(Product("Lollipop"));
    Machine().PrintItem(Product("Ramune"));
    EXPECT_EQ(Machine()._totalTxt->GetText(), "30");
}

TEST_F(PayTest, DoneChargesTheBillOnceAndGoesLive) {
    SetCoins(200);
    Open({"Pretzel", "FireRamen"});
    ScanAndRelease(Counter(0));
    ScanAndRelease(Counter(1));
    ASSERT_TRUE(DoneShown());
    pay->OnDone();
    // The second press must change nothing: 200 less 25 and 60 leaves 115, while a second charge
    // would leave 30.
    pay->OnDone();
    EXPECT_EQ(Coins(), 115);
    EXPECT_TRUE(pay->IsPaid());
    EXPECT_EQ(Machine().CurScreen(), PayScreen::Thank);
    EXPECT_FALSE(DoneShown());
    Seconds(pay->_timeToNext + 0.6f);
    EXPECT_EQ(Coins(), 115);
    ASSERT_EQ(live->shown.size(), 1u);
    EXPECT_EQ(live->shown[0].size(), 2u);
    EXPECT_EQ(DataCache::SupermarketItems.size(), 2u);
    EXPECT_FALSE(pay->gameObject()->ActiveSelf());
}

// Two FireRamen cost 120. The 200 coins cover that when the checkout opens, but the 100 left at
// the press do not, so the whole bill is refused and no part of it is taken.
TEST_F(PayTest, CoinsThatNoLongerCoverTheBillChargeNothing) {
    SetCoins(200);
    Open({"FireRamen", "FireRamen"});
    ScanAndRelease(Counter(0));
    ScanAndRelease(Counter(1));
    SetCoins(100); // spent elsewhere meanwhile
    pay->OnDone();
    EXPECT_EQ(Toast(), "Not enough coin");
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(pay->IsPaid());
    Seconds(pay->_timeToNext + 4);
    EXPECT_TRUE(live->shown.empty()) << "no free haul";
    EXPECT_FALSE(pay->gameObject()->ActiveSelf()) << "back home";
}

TEST_F(PayTest, EveryCheckoutOpensOnTheScanPage) {
    Open({"Ramune"});
    ScanAndRelease(Counter(0));
    pay->OnDone();
    Seconds(pay->_timeToNext + 0.6f);
    // Makes sure the first checkout ended on another page; otherwise the reset checked below would
    // prove nothing.
    ASSERT_EQ(Machine().CurScreen(), PayScreen::Thank);
    Open({"Pretzel"});
    EXPECT_EQ(Machine().CurScreen(), PayScreen::Scan);
    EXPECT_TRUE(Machine()._screens[PayScreen::Scan]->ActiveSelf());
    EXPECT_FALSE(Machine()._screens[PayScreen::Thank]->ActiveSelf());
    EXPECT_TRUE(PrintedLines().empty());
    EXPECT_EQ(Machine().CountScan(), 0);
    EXPECT_FALSE(pay->IsPaid());
}

} // namespace

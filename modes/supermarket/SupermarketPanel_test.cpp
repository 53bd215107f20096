/*
 * Drives the shopping floor, the dessert machine and the doors through their public calls, steps
 * time forward and reads back toasts, labels and basket contents. FloorTest builds a real floor
 * with a fake checkout behind the UIManager and opens it before each case; PickRules and
 * DessertTest build on that, while DoorTest needs only the canvas. Flights and fades take time, so
 * where a check stands relative to Seconds or RunUntil decides whether it sees a product in the
 * air or landed.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/BasketCtrl.h"
#include "modes/supermarket/DoorPanel.h"
#include "modes/supermarket/LuckyDessertCtrl.h"
#include "modes/supermarket/ShopTestSupport.h"
#include "modes/supermarket/SlotBasket.h"
#include "modes/supermarket/SupermarketPanel.h"
#include <map>

namespace {

// Remembers the products the checkout was opened with.
class FakePay : public engine::Component, public IScreen, public IProductsScreen {
public:
    // One entry per opening, so the size tells how often the checkout was opened.
    std::vector<ProductList> shown;
    void ShowIntro(UICallback cb) override {
        gameObject()->SetActive(true);
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
    }
    void ShowPanel(const ProductList& items) override { shown.push_back(items); }
};

class FloorTest : public ShopTest {
protected:
    // The checkout is hooked into the UIManager before the floor opens, so that OnDone has a
    // screen to hand its products to.
    void SetUp() override {
        ShopTest::SetUp();
        auto* payGo = engine::NewUIObject("Pay", canvas);
        payGo->SetActive(false);
        pay = payGo->AddComponent<FakePay>();
        ui->_payPanel = pay;
        floor = SupermarketPanel::Build(canvas);
        ui->_supermarketPanel = floor;
        Open();
    }
    void Open() {
        floor->ShowIntro(nullptr);
        // Gives the intro time to play before a test starts to tap.
        Seconds(0.5f);
    }
    BasketCtrl& Basket() { return *floor->Basket(); }
    // A missing product fails the expectation with its name, but the null pointer is still
    // returned, and Pick would then dereference it.
    SlotShelfCtrl* Place(const std::string& product) {
        SlotShelfCtrl* p = PlaceOf(floor->gameObject(), product);
        EXPECT_NE(p, nullptr) << product;
        return p;
    }
    void Pick(const std::string& product) { Place(product)->Tap(); }
    void TapBasket() { Basket().OnTap(); }
    std::string Text(const engine::Handle<engine::Text>& t) { return t->GetText(); }
    bool DonePressable() { return floor->_doneBtn->Interactable(); }
    // Names in the order of picking, with products in the air included.
    std::vector<std::string> BasketNames() {
        std::vector<std::string> names;
        for (auto& item : Basket().Items())
            names.push_back(item->name);
        return names;
    }

    SupermarketPanel* floor = nullptr;
    FakePay* pay = nullptr;
};

// Each case picks products one after another (letting each land), then reads the toast, the
// basket and the totals. Prices: Pretzel 25, CupNoodle 40, ChiliChips 30, FireRamen 60,
// Lollipop 15.
struct PickCase {
    const char* name;
    int coins;
    std::vector<std::string> picks;
    // No value means that no pick may raise a toast.
    std::optional<std::string> toast;
    std::vector<std::string> basket;
    int total;
};

class PickRules : public FloorTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickRules, KeepTheBasketWithinRoomAndCoins) {
    const PickCase& c = GetParam();
    SetCoins(c.coins);
    std::optional<std::string> toast;
    for (const auto& p : c.picks) {
        Pick(p);
        // The last toast seen wins. Clearing it after each pick keeps an old one from being read
        // again for the next product.
        if (auto t = Toast()) toast = t;
        ClearToast();
        // Long enough for a product to land, so the labels are up to date before the next pick.
        Seconds(0.8f);
    }
    EXPECT_EQ(toast, c.toast);
    EXPECT_EQ(BasketNames(), c.basket);
    EXPECT_EQ(floor->CurTotalPrice(), c.total);
    EXPECT_EQ(Text(floor->_totalTxt), std::to_string(c.total));
    EXPECT_EQ(Text(floor->_goodsNumTxt), std::to_string(c.basket.size()) + "/5");
    EXPECT_EQ(Coins(), c.coins) << "the floor takes no coins";
}

// The first case stops at 80 + 30 = 110 against 100 coins. The second reaches 40 + 60 = 100 and
// passes, so spending the last coin is allowed. The third holds 15 + 15 + 25 + 15 + 25 = 95, and a
// sixth at 15 would be affordable with 500 coins, so only the lack of room can refuse it. The
// fourth fails on its first product, 15 against 0.
INSTANTIATE_TEST_SUITE_P(
    Floor, PickRules,
    ::testing::Values(PickCase{"TwoFitTheThirdIsTooDear",
                               100,
                               {"CupNoodle", "CupNoodle", "ChiliChips"},
                               "Not enough coin",
                               {"CupNoodle", "CupNoodle"},
                               80},
                      PickCase{"ExactlyTheCoins",
                               100,
                               {"CupNoodle", "FireRamen"},
                               std::nullopt,
                               {"CupNoodle", "FireRamen"},
                               100},
                      PickCase{
                          "SixthIsRefused",
                          500,
                          {"Lollipop", "Lollipop", "Pretzel", "Lollipop", "Pretzel", "Lollipop"},
                          "Basket is full",
                          {"Lollipop", "Lollipop", "Pretzel", "Lollipop", "Pretzel"},
                          95},
                      PickCase{"NoCoinsAtAll", 0, {"Lollipop"}, "Not enough coin", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two at 40 leave 20 of the 100 coins, too few for a product at 30. With one taken out the total
// is 40, and 40 + 30 = 70 fits.
TEST_F(FloorTest, TakingOneOutMakesRoomForACheaperProduct) {
    SetCoins(100);
    for (const char* p : {"CupNoodle", "CupNoodle"}) {
        Pick(p);
        Seconds(0.8f);
    }
    Pick("ChiliChips");
    EXPECT_EQ(Toast(), "Not enough coin");
    ClearToast();
    TapBasket();
    Seconds(0.6f);
    EXPECT_EQ(floor->CurTotalPrice(), 40);
    Pick("ChiliChips");
    Seconds(0.8f);
    EXPECT_EQ(Toast(), std::nullopt);
    EXPECT_EQ(BasketNames(), (std::vector<std::string>{"CupNoodle", "ChiliChips"}));
    EXPECT_EQ(Text(floor->_totalTxt), "70");
}

// No time passes between the taps. PickNum has to count products from the tap on, or a quick
// player could send more than five on their way.
TEST_F(FloorTest, SixthPickIsRefusedWhileTheFifthStillFlies) {
    for (int i = 0; i < 5; ++i)
        Pick("Lollipop");
    EXPECT_GT(Basket().InFlight(), 0);
    Pick("Lollipop");
    EXPECT_EQ(Toast(), "Basket is full");
    EXPECT_EQ(Basket().PickNum(), 5);
}

TEST_F(FloorTest, NothingComesOutWhileAProductFliesIn) {
    Pick("Pretzel");
    Seconds(0.8f);
    Pick("CupNoodle");
    ASSERT_EQ(Basket().InFlight(), 1);
    // PickNum is 2, so the empty notice is skipped. The take-out is refused, and summing the
    // basket again gives 25 + 40 = 65.
    TapBasket();
    EXPECT_EQ(Toast(), std::nullopt) << "not empty: no toast";
    EXPECT_EQ(BasketNames(), (std::vector<std::string>{"Pretzel", "CupNoodle"}));
    EXPECT_EQ(floor->CurTotalPrice(), 65) << "recomputed and unchanged";
    // Once both have landed, the last one in comes out first.
    Seconds(0.8f);
    // The checks follow without a time step: the product leaves the list and the labels are
    // rewritten within the tap.
    TapBasket();
    EXPECT_EQ(BasketNames(), (std::vector<std::string>{"Pretzel"}));
    EXPECT_EQ(Text(floor->_goodsNumTxt), "1/5");
    EXPECT_EQ(Text(floor->_totalTxt), "25");
}

// The picks start 0.2 seconds apart so that there is a moment with one product landed and one
// flying. That single flight must be enough to refuse a take-out, even of the landed product.
TEST_F(FloorTest, AnEarlierLandingDoesNotOpenTakeOutWhileALaterProductFlies) {
    Pick("Pretzel");
    Seconds(0.2f);
    Pick("CupNoodle");
    // The first lands while the second is still on its way.
    RunUntil([&] { return Basket().InFlight() == 1; });
    EXPECT_FALSE(Basket().CanTakeOut());
    EXPECT_FALSE(Basket().TakeOutItem());
    EXPECT_EQ(Basket().PickNum(), 2);
}

TEST_F(FloorTest, TakeOutOfAnEmptyBasketSaysSo) {
    TapBasket();
    EXPECT_EQ(Toast(), "Basket is empty");
    // The sum over an empty basket gives 0, so the label stays as it was.
    EXPECT_EQ(Text(floor->_totalTxt), "0");
}

// The shelf's own copy is inactive during the flight and active again after the landing, which
// makes the place look restocked.
TEST_F(FloorTest, LandingBringsTheShelfCopyBackAndBouncesTheBasket) {
    SlotShelfCtrl* place = Place("Popcorn");
    Pick("Popcorn");
    EXPECT_FALSE(place->GetFirstView()->gameObject()->ActiveSelf()) << "the copy left the shelf";
    Seconds(0.8f);
    EXPECT_TRUE(place->GetFirstView()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Basket().CanTakeOut());
}

TEST_F(FloorTest, DoneFollowsTheRequiredAmountUpAndDown) {
    // Raised from the default of 1, so that one product is no longer enough.
    floor->_requireAmount = 2;
    EXPECT_FALSE(DonePressable());
    Pick("Lollipop");
    Seconds(0.8f);
    EXPECT_FALSE(DonePressable());
    Pick("Pretzel");
    // The basket already counts two products here, but RefreshDone runs only from the landing
    // callback.
    EXPECT_FALSE(DonePressable()) << "only once it has landed";
    Seconds(0.8f);
    EXPECT_TRUE(DonePressable());
    TapBasket();
    // A take-out refreshes Done at once, so no time step is needed.
    EXPECT_FALSE(DonePressable());
}

TEST_F(FloorTest, DoneHandsTheBasketToTheCheckoutOnce) {
    Pick("Pretzel");
    Seconds(0.8f);
    Pick("FireRamen");
    Seconds(0.8f);
    floor->OnDone();
    // The second call finds _leaving set and returns, so the checkout gets one list and not two.
    floor->OnDone();
    ASSERT_EQ(pay->shown.size(), 1u);
    ASSERT_EQ(pay->shown[0].size(), 2u);
    EXPECT_EQ(pay->shown[0][0]->name, "Pretzel");
    EXPECT_EQ(pay->shown[0][1]->name, "FireRamen");
    Seconds(0.6f);
    EXPECT_FALSE(floor->gameObject()->ActiveSelf()) << "faded out";
}

TEST_F(FloorTest, CloseAndComeBackFindsAnEmptyBasketAndTheShelvesAtTheStart) {
    Pick("Pretzel");
    Pick("Lollipop"); // still flying when the floor closes
    // Moved away from the start, so that the 0 read after reopening can only come from the reset
    // in OnEnable.
    floor->_scrollRect->SetHorizontalNormalizedPosition(0.7f);
    floor->OnClose();
    Seconds(0.6f);
    ASSERT_FALSE(floor->gameObject()->ActiveSelf());
    // Opening again enables the panel, which clears the total, the labels, Done and the scroll
    // position.
    Open();
    EXPECT_EQ(Basket().PickNum(), 0);
    EXPECT_EQ(floor->CurTotalPrice(), 0);
    EXPECT_EQ(Text(floor->_totalTxt), "0");
    EXPECT_EQ(Text(floor->_goodsNumTxt), "0/5");
    EXPECT_FLOAT_EQ(floor->_scrollRect->HorizontalNormalizedPosition(), 0);
    EXPECT_FALSE(DonePressable());
    EXPECT_TRUE(Place("Lollipop")->GetFirstView()->gameObject()->ActiveSelf())
        << "the copy that was in the air is back on the shelf";
}

TEST_F(FloorTest, APlaceWithoutAProductIgnoresTaps) {
    auto* go = engine::NewUIObject("EmptyPlace", floor->gameObject());
    auto* empty = go->AddComponent<SlotShelfCtrl>();
    Seconds(0.1f);
    EXPECT_FALSE(empty->CanPick());
    empty->Tap();
    // Tap is stopped by the place itself, so the message is also sent directly to reach the
    // panel's own check for a place without a product.
    Observer::Instance()->NotifyWithData(ObserverTopics::OnPickItem, empty);
    EXPECT_EQ(Toast(), std::nullopt);
    EXPECT_EQ(Basket().PickNum(), 0);
    EXPECT_EQ(Plays("click"), 0);
}

TEST_F(FloorTest, EveryProductOfTheCatalogueStandsInOnePlaceWithItsPrice) {
    std::vector<SlotShelfCtrl*> places;
    // Inactive objects are searched too, so a hidden place would still be counted.
    floor->gameObject()->GetComponentsInChildren<SlotShelfCtrl>(places, true);
    std::map<std::string, int> seen;
    for (auto* p : places) {
        if (!p->Item()) continue; // the dessert machine's prize place is filled by a draw
        ++seen[p->Item()->name];
        ASSERT_NE(p->_priceTxt.Get(), nullptr) << p->Item()->name;
        EXPECT_EQ(p->_priceTxt->GetText(), std::to_string(p->Item()->Price)) << p->Item()->name;
    }
    ASSERT_FALSE(SupermarketItemData::Items().empty());
    // Indexing the map adds a missing product with count 0, which fails here by name. The size
    // check that follows can then only be upset by names outside the catalogue.
    for (const auto& item : SupermarketItemData::Items())
        EXPECT_EQ(seen[item->name], 1) << item->name;
    EXPECT_EQ(seen.size(), SupermarketItemData::Items().size()) << "nothing but catalogue products";
}

class DessertTest : public FloorTest {
protected:
    LuckyDessertCtrl& Machine() {
        return *floor->gameObject()->GetComponentInChildren<LuckyDessertCtrl>(true);
    }
    // The tests do not fix which dessert is drawn, so they accept any of these four.
    static bool IsDessert(const std::string& name) {
        for (const char* d : {"Macaron", "Parfait", "StrawberryShortcake", "Crepe"})
            if (name == d) return true;
        return false;
    }
};

TEST_F(DessertTest, DessertsInTheCaseCannotBeTapped) {
    for (auto& p : Machine()._items) {
        ASSERT_NE(p->Item(), nullptr);
        EXPECT_FALSE(p->CanPick());
        // Tapped in spite of CanPick, to show that the tap itself is refused and nothing flies to
        // the basket.
        p->Tap();
    }
    Seconds(0.8f);
    EXPECT_EQ(Basket().PickNum(), 0);
}

TEST_F(DessertTest, AWatchedAdDrawsADessertPaidAtItsPrice) {
    Machine().Play();
    EXPECT_EQ(adRequests, 1);
    EXPECT_TRUE(Machine().IsDrawing());
    // Covers both the draw and the flight into the basket.
    Seconds(4);
    ASSERT_EQ(Basket().PickNum(), 1);
    auto prize = Basket().Items()[0];
    EXPECT_TRUE(IsDessert(prize->name)) << prize->name;
    // The ad pays for the draw only: the dessert adds its full price to the total like a product
    // from the shelf.
    EXPECT_EQ(floor->CurTotalPrice(), prize->Price);
    EXPECT_FALSE(Machine()._item->gameObject()->ActiveSelf()) << "the prize place hides again";
    EXPECT_FALSE(Machine().IsDrawing());
}

TEST_F(DessertTest, NoDrawWithoutTheAdOrWithAFullBasket) {
    // With the ad refused, Play must leave the machine idle, or IsDrawing would block the next
    // try.
    adResult = false;
    Machine().Play();
    Seconds(4);
    EXPECT_EQ(Basket().PickNum(), 0);
    EXPECT_FALSE(Machine().IsDrawing()) << "the machine can be played again";
    adResult = true;
    for (int i = 0; i < 5; ++i)
        Pick("Lollipop");
    Seconds(1);
    Machine().Play();
    Seconds(4);
    EXPECT_EQ(Basket().PickNum(), 5);
    // A sixth pick reaching the panel would raise "Basket is full", so the missing toast shows
    // that the machine stopped before picking.
    EXPECT_EQ(Toast(), std::nullopt) << "silently";
}

TEST_F(DessertTest, TheDrawnDessertStillNeedsTheCoins) {
    // Works only while each of the desserts costs more than 10 coins, as the draw may end on any
    // of them.
    SetCoins(10);
    Machine().Play();
    RunUntil([&] { return Toast().has_value(); }, 4);
    EXPECT_EQ(Toast(), "Not enough coin");
    Seconds(1);
    EXPECT_EQ(Basket().PickNum(), 0);
}

// Built straight on ShopTest, without the floor and the checkout.
class DoorTest : public ShopTest {};

TEST_F(DoorTest, ShownClosedOpensOnceAndHidesWhenOpen) {
    DoorPanel* door = DoorPanel::Build(canvas);
    int opened = 0, shown = 0;
    door->ShowPanel([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    DoorCtrl* ctrl = door->_doorCtrl.Get();
    // The closed positions are noted before opening; both the slide and the later reset are
    // measured against them.
    const float left = ctrl->_leftDoor->AnchoredPosition().x;
    const float right = ctrl->_rightDoor->AnchoredPosition().x;
    door->OnOpenDoor = [&] { ++opened; };
    door->OpenDoor();
    // The second call comes while the doors are still moving and must not report another opening.
    door->OpenDoor();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(door->_doorBtn->Interactable());
    // The slide's own duration plus a small margin, so the last step is surely done.
    Seconds(ctrl->_time + 0.1f);
    EXPECT_FALSE(door->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(ctrl->_leftDoor->AnchoredPosition().x, left - DoorCtrl::OpenDistance);
    EXPECT_FLOAT_EQ(ctrl->_rightDoor->AnchoredPosition().x, right + DoorCtrl::OpenDistance);
    EXPECT_FALSE(door->OnOpenDoor) << "cleared when the panel hid";
    // Shown again: closed, pressable.
    door->ShowPanel(nullptr);
    EXPECT_FLOAT_EQ(ctrl->_leftDoor->AnchoredPosition().x, left);
    EXPECT_FLOAT_EQ(ctrl->_rightDoor->AnchoredPosition().x, right);
    EXPECT_TRUE(door->_doorBtn->Interactable());
}

} // namespace

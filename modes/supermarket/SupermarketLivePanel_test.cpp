/*
 * Plays the live session from the laid table to the results screen on the shared shop fixture.
 * Each test opens the screen through the UI manager with products looked up by name, lets the
 * intro pass, eats through the places and compares the coins in the save or those given to a fake
 * results screen. Waiting matters: picking is blocked during the intro, and coins and results
 * arrive with a delay.
 */
#include "core/DataCache.h"
#include "live/SupermarketItemMukbang.h"
#include "modes/supermarket/ShopTestSupport.h"
#include "modes/supermarket/SupermarketLivePanel.h"

namespace {

// Records the coins the results screen was opened with.
class FakeResults : public engine::Component, public IFinishedScreen {
public:
    // One entry per opening, so a second opening would show up as well as a wrong amount.
    std::vector<int> shown;
    void ShowPanel(int coin) override { shown.push_back(coin); }
};

class SupermarketLiveTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        live = SupermarketLivePanel::Build(canvas);
        ui->_supermarketLivePanel = live;
        results = engine::NewUIObject("Results", canvas)->AddComponent<FakeResults>();
        // The manager gets the fake in place of the real results screen, so the end of a session
        // can be observed.
        ui->_finishedPanel = results;
    }
    void Open(const std::vector<std::string>& names) {
        ProductList items;
        for (const auto& n : names)
            items.push_back(Product(n));
        ui->ShowSupermarketLivePanel(items);
    }
    SupermarketItemMukbang& Place(size_t i) { return *live->_itemMukbangs[i]; }
    // Bites (opening a sealed one first) until the product is finished.
    void Eat(SupermarketItemMukbang& item) {
        if (!item.IsOpen()) item.OpenItem();
        // The limit of 20 bites turns a product that never finishes into a failed assertion
        // instead of an endless loop.
        for (int bites = 0; bites < 20 && !item.IsDone(); ++bites)
            item.Consume();
        ASSERT_TRUE(item.IsDone()) << item.Item()->name;
    }

    SupermarketLivePanel* live = nullptr;
    FakeResults* results = nullptr;
};

TEST_F(SupermarketLiveTest, TheHaulLiesOnTheTableAndWaitsForTheIntro) {
    Open({"CupNoodle", "Ramune", "Pretzel"});
    EXPECT_EQ(DataCache::LiveStreamMode, LiveStreamMode::Mukbang);
    ASSERT_EQ(DataCache::SupermarketItems.size(), 3u);
    EXPECT_EQ(DataCache::SupermarketItems[1]->name, "Ramune");
    for (size_t i = 0; i < SupermarketLivePanel::kPlaces; ++i)
        EXPECT_EQ(Place(i).gameObject()->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(Place(0).Item()->name, "CupNoodle");
    EXPECT_TRUE(ItemMukbang::BlockPick) << "touches wait for the intro";
    // 1.1 seconds in all, past the 0.9 the intro takes with five places.
    Seconds(live->_introTime + 0.6f);
    EXPECT_FALSE(ItemMukbang::BlockPick);
}

struct CoinCase {
    const char* product;
    int coins;
};

class ProductCoins : public SupermarketLiveTest, public ::testing::WithParamInterface<CoinCase> {};

// Price + Price x Bonus / 100 to the nearest coin, halves to even; the dessert machine's gacha
// desserts pay their bonus flat.
TEST_P(ProductCoins, EachFinishedProductPaysItsCoins) {
    const CoinCase& c = GetParam();
    ui->_claimCoinCtrl = nullptr; // no flight: the coins go in at once
    // The second product stays uneaten, so the table is not cleared and the session does not move
    // on while the coins are compared.
    Open({c.product, "Ramune"});
    Seconds(1);
    const int before = Coins();
    Eat(Place(0));
    EXPECT_EQ(Coins() - before, c.coins);
    EXPECT_EQ(live->CountItem(), 1);
    EXPECT_TRUE(results->shown.empty()) << "the second product is still on the table";
}

// The product doubles as the test's name, so each may appear only once in this list.
INSTANTIATE_TEST_SUITE_P(Live, ProductCoins,
                         ::testing::Values(CoinCase{"CupNoodle", 50}, CoinCase{"ChipsTube", 46},
                                           CoinCase{"LemonSoda", 32}, CoinCase{"Lollipop", 22},
                                           CoinCase{"Sandwich", 44}, CoinCase{"Macaron", 70},
                                           CoinCase{"Parfait", 95}),
                         [](const auto& info) { return std::string(info.param.product); });

TEST_F(SupermarketLiveTest, ClearingTheTableOpensTheResultsOnce) {
    // Pretzel comes twice on purpose or not, it is paid for each place it lies on.
    Open({"Pretzel", "Macaron", "Pretzel", "CupNoodle", "Ramune"});
    Seconds(1.5f);
    for (size_t i = 0; i < 5; ++i)
        Eat(Place(i));
    EXPECT_TRUE(results->shown.empty()) << "after a pause";
    Seconds(live->_delayToNext + 1.5f);
    // Pretzel 32, Macaron 70, Pretzel 32 and CupNoodle 50 make 184; Ramune brings the remaining
    // 16.
    EXPECT_EQ(results->shown, std::vector<int>{200});
    EXPECT_EQ(DataCache::SupermarketItems.size(), 5u) << "the results show the haul";
    EXPECT_FALSE(live->gameObject()->ActiveSelf());
}

TEST_F(SupermarketLiveTest, EveryCoinOfOverlappingFlightsReachesTheSave) {
    Open({"CupNoodle", "FireRamen", "Pretzel"});
    Seconds(1.5f);
    const int before = Coins();
    Eat(Place(0));
    Frames(3); // the first flight is still in the air
    Eat(Place(1));
    Frames(3);
    Eat(Place(2));
    // Long enough for the session to move on as well, so coins still flying at that moment have to
    // arrive too: 50 + 90 + 32 = 172.
    Seconds(live->_delayToNext + 3);
    EXPECT_EQ(Coins() - before, 50 + 90 + 32);
}

} // namespace

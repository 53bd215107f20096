// The shared live session as a product session uses it: picking blocked through the intro and
// never left blocked, every product's coins paid through the shared coin flight even when the
// flights overlap, and the results once the whole table is eaten (never after the session hid).
#include "live/LiveSessionPanel.h"

#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "live/LiveTestSupport.h"
#include "live/SupermarketItemMukbang.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <numeric>

using live_test::LiveFixture;

namespace {

// Keeps the coins of every ShowPanel call in order, so a test can check both the amount and how
// many times the results opened.
class FakeFinished : public engine::Component, public IFinishedScreen {
public:
    std::vector<int> coins;
    void ShowPanel(int coin) override { coins.push_back(coin); }
};

// The smallest product session: an intro that takes a while, the products laid out in order.
class ProductSession : public LiveSessionPanel {
public:
    float introSeconds = 0.5f;
    // The intro begins before the products are laid, so the pick block is already set when they
    // reach the table. Product i goes to place i, and places beyond the list get nothing.
    void ShowPanel(const ProductList& items) {
        BeginIntro(true);
        for (size_t i = 0; i < items.size(); ++i)
            LayProduct(i, items[i]);
    }
    void ShowIntro(UICallback onCompleted) override {
        gameObject()->SetActive(true);
        // The tween holds the callback until the delay runs out, so the end of the intro takes
        // several frames and the tests can act while picking is blocked.
        _intro = engine::DelayedCall(introSeconds, std::move(onCompleted), true);
    }

protected:
    // Killing the delayed call drops its callback, so an intro left halfway can't report its end
    // to a hidden session.
    void OnHide() override { _intro.Kill(); }

private:
    engine::Tween _intro;
};

std::shared_ptr<SupermarketItemSO> Product(int price, int bonus) {
    auto p = std::make_shared<SupermarketItemSO>();
    p->name = "product";
    p->Steps = {"snack_99", "snack_1", "snack_2"};
    p->Price = price;
    p->BonusPercent = bonus;
    return p;
}

// Builds a real session frame with three product places, but collects the payments in `paid` and
// the results in `finished` instead of showing them.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
        finished = engine::GameObject::Create("Finished")->AddComponent<FakeFinished>();
        ui->_finishedPanel = finished;
        live_layout::SessionFrameOptions options;
        options.coinBar = true;
        live_layout::SessionFrame frame =
            live_layout::BuildSessionFrame(fx.Root(), "ProductSession", options);
        session = frame.root->AddComponent<ProductSession>();
        live_layout::WireSession(session, frame);
        for (int i = 0; i < 3; ++i)
            session->_itemMukbangs.emplace_back(
                live_layout::BuildProductPlace(frame.table, "Place" + std::to_string(i)));
        // Set after WireSession, which wires _coinBarCtrl to the frame's own coin bar and would
        // replace these calls if it ran later.
        session->_coinBarCtrl.AddCoin = [this](int32_t coin, float) { paid.push_back(coin); };
        session->_coinBarCtrl.CoinIconPosition = [] { return engine::Vec2{900, 1800}; };
    }
    // Activation comes first because it clears the pick block; done after ShowPanel, it would undo
    // the block the intro has just set.
    void Show(const ProductList& items) {
        session->gameObject()->SetActive(true);
        session->ShowPanel(items);
        fx.Frames(1);
    }
    SupermarketItemMukbang* Place(size_t i) const { return session->_itemMukbangs[i].Get(); }
    // Bites through Consume() directly, without a touch, so the pick block plays no part. The
    // place must hold a product that gets done, or the loop would not end.
    void EatUp(size_t i) {
        while (!Place(i)->IsDone())
            Place(i)->Consume();
    }
    int Paid() const { return std::accumulate(paid.begin(), paid.end(), 0); }

    LiveFixture fx;
    UIManager* ui = nullptr;
    FakeFinished* finished = nullptr;
    ProductSession* session = nullptr;
    std::vector<int32_t> paid;
};

TEST_F(SessionTest, PickingWaitsForTheIntroAndIsNeverLeftBlocked) {
    Show({Product(10, 0), Product(20, 0)});
    EXPECT_TRUE(ItemMukbang::BlockPick);
    EXPECT_FALSE(Place(0)->CanPick()) << "touches during the intro are ignored";
    EXPECT_FALSE(Place(2)->gameObject()->ActiveSelf()) << "a place without a product stays hidden";
    fx.Seconds(session->introSeconds + 0.1f);
    EXPECT_FALSE(ItemMukbang::BlockPick);
    EXPECT_TRUE(Place(0)->CanPick());

    session->gameObject()->SetActive(false);
    Show({Product(10, 0)});
    ASSERT_TRUE(ItemMukbang::BlockPick);
    // The intro's callback, which normally lifts the block, has not run yet, so hiding has to lift
    // it.
    session->gameObject()->SetActive(false); // left during the intro
    EXPECT_FALSE(ItemMukbang::BlockPick) << "the next session's table must not be frozen";
    // Twice the intro's length, enough for a callback that survived the hiding to show itself.
    fx.Seconds(session->introSeconds * 2);
    EXPECT_FALSE(ItemMukbang::BlockPick);
}

// A product finished while the previous product's coins are still in the air: both pay.
TEST_F(SessionTest, EveryProductPaysItsCoinsEvenWhenTheFlightsOverlap) {
    struct Case {
        const char* name;
        bool flight; // the shared coin flight is in the scene
    };
    const Case cases[] = {{"through the coin flight", true},
                          {"no coin flight: paid at once", false}};
    ClaimCoinCtrl* flight = live_layout::BuildClaimCoin(fx.Root(), 6);
    for (const auto& c : cases) {
        // Both cases use the same session, and only the link to the coin flight changes. Without
        // it the coins go straight to AddCoin.
        ui->_claimCoinCtrl = c.flight ? flight : nullptr;
        paid.clear();
        // Hidden first so that Show() really activates the session and the new showing starts with
        // an empty table and count.
        session->gameObject()->SetActive(false);
        Show({Product(30, 50), Product(20, 50), Product(10, 25)});
        fx.Seconds(session->introSeconds + 0.1f);
        EatUp(0);
        if (c.flight) {
            EXPECT_TRUE(flight->IsPlaying()) << c.name;
            EXPECT_TRUE(paid.empty()) << c.name << ": paid when the first coin lands";
        }
        // No frame has run since the first product was finished, so its coins can't have landed.
        // Claiming the second product's coins has to complete that flight first, which keeps 45
        // ahead of 30 in `paid`.
        EatUp(1); // at once: the first flight is cut short
        fx.Seconds(0.1f);
        EatUp(2);
        fx.Seconds(3);
        // The bonus is a percentage on top of the price, with the fraction dropped: 30 + 50% = 45,
        // 20 + 50% = 30, and 10 + 25% = 12.5, paid as 12. Comparing the whole list also catches a
        // payment that is doubled or out of order.
        EXPECT_EQ(paid, (std::vector<int32_t>{45, 30, 12})) << c.name;
        EXPECT_EQ(session->CountItem(), 3) << c.name;
    }
}

TEST_F(SessionTest, ResultsFollowTheLastProductOnceAndNeverAfterHiding) {
    Show({Product(10, 0), Product(20, 0)});
    fx.Seconds(session->introSeconds + 0.1f);
    EatUp(0);
    // Longer than the results delay, so results wrongly started by the first product alone would
    // have opened by now.
    fx.Seconds(session->_delayToNext + 1);
    EXPECT_FALSE(session->IsResultsPending()) << "a product is still on the table";
    EatUp(1);
    EXPECT_TRUE(session->IsResultsPending());
    fx.Seconds(session->_delayToNext + 0.2f);
    // The results get _resultCoins, 200 by default, and not the 10 + 20 = 30 coins the products
    // paid on their own.
    EXPECT_EQ(finished->coins, std::vector<int>{200});
    EXPECT_FALSE(session->gameObject()->ActiveSelf());
    EXPECT_EQ(Paid(), 30) << "the last product's coins land after the session hid";

    Show({Product(10, 0)});
    fx.Seconds(session->introSeconds + 0.1f);
    EXPECT_EQ(session->CountItem(), 0) << "a new showing starts from an empty count";
    EatUp(0);
    session->gameObject()->SetActive(false); // home through the settings
    fx.Seconds(session->_delayToNext * 3);
    // The one entry is from the first showing; the second was hidden before its delay ran out and
    // adds none.
    EXPECT_EQ(finished->coins.size(), 1u);
}

} // namespace

/*
 * Posts food mails straight to the observer, without the mailbox, and watches the home live view
 * take them. The fixture builds the hub and the mail screens, then keeps the view and its session.
 * The tests drive the eating bite by bite and follow the coins, the waiting queue and the idle
 * toys through game time.
 */
#include "meta/mail/HomeLivePanel.h"

#include "core/DataMailReward.h"
#include "core/SupermarketItemData.h"
#include "live/SupermarketItemMukbang.h"
#include "meta/HomePanel.h"
#include "meta/mail/MailScreens.h"
#include "shell/GameTest.h"
#include "shell/Observer.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

namespace {

class HomeLiveTest : public GameTest {
protected:
    static Setup Preset() {
        Setup s = Screens();
        s.skeletons = true;
        s.blankSprites = 100;
        return s;
    }
    HomeLiveTest() : GameTest(Preset()) {}

    void SetUp() override {
        GameTest::SetUp();
        SupermarketItemData::ClearData();
        ui = canvas->AddComponent<UIManager>();
        // The order matters: BuildMailScreens reads ui->_homePanel to attach the live view, so the
        // hub must be stored there first or there is no view to fetch.
        ScreenOrder order(*ui);
        home = order.Screen(HomePanel::Build(canvas));
        ui->_homePanel = home;
        BuildMailScreens(order);
        view = home->gameObject()->GetComponent<HomeLivePanel>();
        session = view->_session.Get();
        Frames(2);
    }
    static void Mail(const char* food) {
        ItemMailData m;
        m.Id = 2;
        m.MailType = MailType::Food;
        m.Name = m.ItemsRewad = food;
        Observer::Instance()->NotifyWithData(ObserverTopics::OnClaimMailFood, m);
    }
    // Slot 0 is read afresh on each call, so after a change of food this gives the item now on the
    // table.
    SupermarketItemMukbang* Place() const { return session->_itemMukbangs[0].Get(); }
    void EatUp() {
        Seconds(0.6f); // the intro lifts the pick block
        // The cap of 50 bites turns food that never finishes into a failed assertion instead of an
        // endless loop.
        for (int bite = 0; bite < 50 && !Place()->IsDone(); ++bite)
            Place()->Consume();
        ASSERT_TRUE(Place()->IsDone());
    }
    int Coins() { return Data().CurrencySavegame().CoinsAmount; }

    HomePanel* home = nullptr;
    HomeLivePanel* view = nullptr;
    HomeLiveSession* session = nullptr;
};

TEST_F(HomeLiveTest, AMailedFoodIsEatenAndPaidAndASecondWaitsItsTurn) {
    ASSERT_TRUE(view && session);
    int start = Coins();
    Mail("RiceBall");
    Mail("CupNoodle"); // arrives while the rice ball is on the table
    EXPECT_TRUE(session->gameObject()->ActiveSelf());
    EXPECT_FALSE(view->_toys->ActiveSelf()) << "the idle decoration makes way";
    EXPECT_EQ(Place()->Item()->name, "RiceBall");
    EXPECT_EQ(view->Waiting(), 1u);
    EXPECT_EQ(DataCache::LiveStreamMode, LiveStreamMode::Mukbang);

    EatUp();
    // The coins are in after half a second while the eaten rice ball still holds the table; the
    // noodles are checked 1.5 seconds later.
    Seconds(0.5f);
    EXPECT_EQ(Coins(), start + RewardCoins(25, 20)) << "the rice ball paid, halves to even";
    EXPECT_EQ(Place()->Item()->name, "RiceBall") << "the noodles wait until it is paid";
    Seconds(1.5f);
    EXPECT_TRUE(session->gameObject()->ActiveSelf());
    EXPECT_EQ(Place()->Item()->name, "CupNoodle");
    EXPECT_EQ(view->Waiting(), 0u);

    EatUp();
    Seconds(2.5f);
    // Both rewards on top of the starting sum show that neither food was paid twice.
    EXPECT_EQ(Coins(), start + RewardCoins(25, 20) + RewardCoins(40, 25));
    EXPECT_FALSE(session->gameObject()->ActiveSelf()) << "back to the room as it was";
    EXPECT_TRUE(view->_toys->ActiveSelf());
    EXPECT_FALSE(view->IsBusy());
}

TEST_F(HomeLiveTest, ARecordWithoutAFoodChangesNothing) {
    for (const char* food : {"", "NoSuchFood"})
        Mail(food);
    // A payload of another type must be ignored just like an empty or unknown food name.
    Observer::Instance()->NotifyWithData(ObserverTopics::OnClaimMailFood, std::string("junk"));
    EXPECT_FALSE(session->gameObject()->ActiveSelf());
    EXPECT_FALSE(view->IsBusy());
    EXPECT_TRUE(view->_toys->ActiveSelf());
}

} // namespace

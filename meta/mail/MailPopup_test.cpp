/*
 * Runs the mailbox against a small table of five kinds, from stored ids to rows, claims and the
 * save. Each test writes ids with Mails, then calls Open, because the popup reads the save when it
 * is shown. Presses go through the real buttons, and results are checked in the save, the coin
 * sum, the hub's badge and the food messages the fixture itself collects.
 */
#include "meta/mail/MailPopup.h"

#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "meta/ClaimGiftPopup.h"
#include "meta/HomePanel.h"
#include "meta/mail/ItemMail.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Observer.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

#include <any>
#include <vector>

namespace {

class MailTest : public GameTest {
protected:
    MailTest() : GameTest(Screens()) {}

    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        home = HomePanel::Build(canvas);
        ui->_homePanel = home;
        ui->_claimCoinCtrl = live_layout::BuildClaimCoin(canvas);
        // The gift box has to be registered in the manager, since a food claim finds it there and
        // gives up without it.
        gift = ClaimGiftPopup::BuildInto(*ui, canvas);
        popup = MailPopup::BuildInto(*ui, canvas);
        // Kinds 0..4: coins, coins, food, wardrobe, food.
        auto table = std::make_shared<DataMailReward>();
        // The name and the reward field get the same food, and each id equals the kind's place in
        // the table.
        auto kind = [](int id, MailType type, int coins, const char* food) {
            ItemMailData k;
            k.Id = id;
            k.MailType = type;
            k.CoinReward = coins;
            k.Name = k.ItemsRewad = food;
            return k;
        };
        table->ItemMailDatas = {kind(0, MailType::Coin, 50, ""), kind(1, MailType::Coin, 150, ""),
                                kind(2, MailType::Food, 0, "StrawberryMilk"),
                                kind(3, MailType::Skin, 0, ""),
                                kind(4, MailType::Food, 0, "CupNoodle")};
        Data().SetMailTable(table);
        Data().Savegame().LevelSavegame.Level = 3;
        // The fixture listens in place of the home live view, which is not built here, so a test
        // can tell when food is handed over and which.
        Observer::Instance()->AddObserver(ObserverTopics::OnClaimMailFood,
                                          {this, &MailTest::Heard});
    }
    void Heard(const std::any& data) { heard.push_back(Observer::DataAs<ItemMailData>(data, {})); }
    // Replaces the whole mailbox and saves it. An open popup does not notice, so call this before
    // Open.
    void Mails(std::vector<int32_t> ids) {
        Data().Savegame().MailSavegame.MailIds = std::move(ids);
        Data().SaveData();
    }
    const std::vector<int32_t>& Ids() { return Data().Mails().MailIds; }
    void Open() {
        popup->ShowPopup();
        Seconds(0.5f);
    }
    // Counts the visible rows; the hidden ones remain in _items, so its size says nothing about
    // the mails.
    int Rows() const {
        int n = 0;
        for (auto& r : popup->_items)
            n += r->gameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Counts from the top, and after a claim the same index gives the next mail.
    ItemMail* Row(int i) const { return popup->_items[i].Get(); }
    int Coins() { return Data().CurrencySavegame().CoinsAmount; }

    HomePanel* home = nullptr;
    ClaimGiftPopup* gift = nullptr;
    MailPopup* popup = nullptr;
    std::vector<ItemMailData> heard;
};

TEST_F(MailTest, TheListShowsUpToFiveMailsWithTheirKinds) {
    struct Case {
        std::vector<int32_t> ids;
        int rows;
        const char* quantity;
        std::vector<MailType> types;
    };
    // The types may cover just the first rows: the last case has seven ids, shows five rows,
    // counts "7/5" and names three types.
    const Case cases[] = {
        {{}, 0, "0/5", {}},
        {{1, 2, 3}, 3, "3/5", {MailType::Coin, MailType::Food, MailType::Skin}},
        // An id naming no kind shows the first kind.
        {{42}, 1, "1/5", {MailType::Coin}},
        {{1, 1, 2, 2, 4, 4, 1}, 5, "7/5", {MailType::Coin, MailType::Coin, MailType::Food}},
    };
    for (const auto& c : cases) {
        Mails(c.ids);
        Open();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(popup->_textQuantity->GetText(), c.quantity);
        EXPECT_EQ(popup->_emptyNote->ActiveSelf(), c.ids.empty());
        for (size_t i = 0; i < c.types.size(); ++i) {
            EXPECT_EQ(Row(i)->MailType(), c.types[i]);
            EXPECT_EQ(Row(i)->_coinIcon->ActiveSelf(), c.types[i] == MailType::Coin);
            EXPECT_EQ(Row(i)->_giftIcon->ActiveSelf(), c.types[i] != MailType::Coin);
        }
        EXPECT_EQ(home->_mailBadge->ActiveSelf(), !c.ids.empty());
        // Closing between the cases makes the next Open a fresh showing that rebuilds the list
        // from the new ids.
        popup->HidePopup();
        Seconds(0.5f);
    }
    Mails({1});
    Open();
    EXPECT_EQ(Row(0)->_textCoin->GetText(), "+150");
}

TEST_F(MailTest, ACoinMailPaysAndLeavesByTheIdItsRowWasBuiltFrom) {
    Mails({42, 1, 42});
    Open();
    int start = Coins();
    // The row shows kind 0 for the unknown id 42; taking it removes 42, not 0.
    Row(0)->ClaimBtn()->Press();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 42}));
    EXPECT_EQ(Coins(), start + 50);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "the mailbox stays open";
    EXPECT_EQ(popup->_textQuantity->GetText(), "2/5");
    // The save had the coins at once; the wait is for the bar, which catches up when the flight
    // lands.
    Seconds(2.5f);
    EXPECT_EQ(home->CoinBar()->CurrentCoin(), Coins()) << "the flown coins were counted in";
    // The refresh moved the remaining mails up, so pressing row 0 twice takes id 1 for 150 and
    // then the second 42 for 50.
    Row(0)->ClaimBtn()->Press();
    Row(0)->ClaimBtn()->Press();
    EXPECT_EQ(Ids(), std::vector<int32_t>{});
    EXPECT_EQ(Coins(), start + 50 + 150 + 50);
    EXPECT_FALSE(home->_mailBadge->ActiveSelf());
}

// A wardrobe kind ends in the default branch of ClaimReward, so the press must leave the mail, the
// coins and the gift box untouched.
TEST_F(MailTest, AWardrobeMailShowsAGiftAndStays) {
    Mails({3});
    Open();
    int start = Coins();
    Row(0)->ClaimBtn()->Press();
    Seconds(1);
    EXPECT_EQ(Ids(), std::vector<int32_t>{3});
    EXPECT_EQ(Coins(), start);
    EXPECT_FALSE(gift->gameObject()->ActiveSelf());
    EXPECT_TRUE(heard.empty());
}

TEST_F(MailTest, AFoodMailOpensTheGiftBoxAndHandsTheFoodOverWhenItOpens) {
    Mails({4, 2});
    Open();
    Row(0)->ClaimBtn()->Press();
    Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "the gift box closes the mailbox";
    EXPECT_TRUE(gift->gameObject()->ActiveSelf());
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 2})) << "nothing leaves before the box opens";
    EXPECT_TRUE(heard.empty());
    // This press opens the box and so runs the callback that announces the food and removes id 4.
    gift->OverlayBtn()->Press();
    Seconds(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].ItemsRewad, "CupNoodle");
    EXPECT_EQ(Ids(), std::vector<int32_t>{2});
    // The gift box gets a second press and time to go before the mailbox is shown again with id 2
    // moved up to row 0.
    gift->OverlayBtn()->Press();
    Seconds(0.5f);
    Open();
    EXPECT_EQ(Rows(), 1) << "the mailbox opens again without that mail";
    EXPECT_EQ(Row(0)->Item().ItemsRewad, "StrawberryMilk");
}

} // namespace

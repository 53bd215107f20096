// The wardrobe as the player meets it: the order of the list, what each cell offers, buying at
// the coin boundary, rewarded ads that do not finish, trying a look on and closing.
#include "meta/wardrobe/WardrobeTest.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "meta/wardrobe/ConfirmBuyPopup.h"
#include "meta/wardrobe/DecorPanel.h"
#include "meta/wardrobe/ItemDecor.h"
#include "meta/wardrobe/ListItemDecorController.h"
#include "meta/wardrobe/WardrobeScreens.h"
#include "shell/ScreenOrder.h"

#include <set>

namespace {

using T = TypeItemDecor;
using U = TypeUnlockItemDecor;
using S = DecorButtonState;

// Checks the pure state function without building any screen. The free rows show that such items
// can be worn unowned, and the level rows that a kind with no button of its own still gets Equip
// once it is owned.
TEST(DecorButtonStateTest, OwnedEquippedAndUnlockKindGiveTheCellsButtons) {
    struct Case {
        bool owned, equipped;
        U unlock;
        S state;
    };
    const Case cases[] = {
        {false, false, U::free, S::Equip},
        {false, true, U::free, S::Equipped},
        {true, false, U::free, S::Equip},
        {true, true, U::free, S::Equipped},
        {false, false, U::coin, S::Buy},
        {true, false, U::coin, S::Equip},
        {true, true, U::coin, S::Equipped},
        {false, false, U::ad, S::Ads},
        {true, false, U::ad, S::Equip},
        {true, true, U::ad, S::Equipped},
        {false, false, U::loginreward, S::Reward},
        {true, false, U::loginreward, S::Equip},
        {false, false, U::gacha, S::None},
        {false, false, U::starter, S::None},
        {false, false, U::dailyMission, S::None},
        {false, false, U::level, S::None},
        {true, false, U::level, S::Equip},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed flags and unlock kind tell
    // which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(DecorButtonStateFor(c.owned, c.equipped, c.unlock), c.state)
            << c.owned << c.equipped << " " << ToString(c.unlock);
}

// Builds the wardrobe screens for each test and replaces the rewarded ad with a hook that merely
// stores the callback. A test then decides when the ad ends and whether it was earned.
class DecorPanelTest : public WardrobeTest {
protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        ScreenOrder order(*ui);
        BuildWardrobeScreens(order);
        panel = UIManager::As<DecorPanel>(ui->_decorPanel);
        ItemDecor::RewardedAd() = [this](ItemDecor::AdCallback cb) { pendingAd = cb; };
    }
    void TearDown() override {
        // The hook is a function-local static that outlives the fixture and captures this, so it
        // must be emptied before the fixture goes away.
        ItemDecor::RewardedAd() = nullptr;
        WardrobeTest::TearDown();
    }

    void Open() {
        ui->ShowDecorPanel("");
        // Gives the intro time to finish before the test presses anything.
        Seconds(0.6f);
    }
    ListItemDecorController& List() { return *panel->List(); }
    void Tab(T type) {
        for (auto& t : panel->_buttonTypeDecors)
            if (t->type == type) t->button->Press();
    }
    // Finds a cell of the selected tab by item id. Most callers use the result unchecked, so the
    // id has to belong to the tab that is open.
    ItemDecor* Cell(int32_t id) {
        for (auto& v : List().listItemDecor)
            if (v->GetItemDecorData().id == id) return v.Get();
        return nullptr;
    }
    // Ids in the order of the list's own vector; the sort test compares sibling positions
    // separately.
    std::vector<int32_t> Order() {
        std::vector<int32_t> ids;
        for (auto& v : List().listItemDecor)
            ids.push_back(v->GetItemDecorData().id);
        return ids;
    }
    ConfirmBuyPopup* Confirm() { return List().confirmBuyPopup.Get(); }

    DecorPanel* panel = nullptr;
    ItemDecor::AdCallback pendingAd;
};

TEST_F(DecorPanelTest, OpeningSelectsTheFirstTabAndSaysSoToTheHome) {
    std::vector<bool> posts;
    Observer::Instance()->AddObserver(ObserverTopics::OnOpenDecor,
                                      ObserverCallback(this, "open", [&](const std::any& d) {
                                          // The fallback is false, so a payload of the wrong type
                                          // would show up as a wrong first entry in posts.
                                          posts.push_back(Observer::DataAs<bool>(d, false));
                                      }));
    Open();
    EXPECT_TRUE(panel->_buttonTypeDecors.front()->IsSelected());
    EXPECT_EQ(List().Type(), T::hair);
    Tab(T::hat);
    EXPECT_FALSE(panel->_buttonTypeDecors.front()->IsSelected());
    EXPECT_EQ(List().Type(), T::hat);
    panel->buttonX->Press();
    Seconds(0.5f);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // Exactly one post per change: switching to the hat tab in between must not post again.
    EXPECT_EQ(posts, (std::vector<bool>{true, false}));
}

// Featured first (two coin items not owned, drawn at random), then owned ones in catalogue
// order, then everything else from the highest id down.
TEST_F(DecorPanelTest, SortItemsLeadsWithTwoRandomCoinItemsThenOwnedThenTheRestDescending) {
    // Unlocked as 4 then 0 on purpose: the list is expected to show 0 before 4, which proves
    // catalogue order and not the order of unlocking.
    Decor().UnlockItem(T::hat, 4);
    Decor().UnlockItem(T::hat, 0);
    Open();
    Tab(T::hat);
    std::set<std::pair<int32_t, int32_t>> featuredPairs;
    // Twelve seeds repeat the checks over different draws, so a rule that holds by luck in one
    // draw is likely to be caught in another.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        List().SortItems(T::hat);
        auto order = Order();
        // An ASSERT, because the fixed positions read below would run past the end of a short
        // list.
        ASSERT_EQ(order.size(), Decor().DataHat()->dataSkin.size());
        for (int k = 0; k < 2; ++k) {
            const ItemDecorData* d = Decor().GetItemDecorData(T::hat, order[k]);
            EXPECT_EQ(d->typeUnlock, U::coin) << seed;
            EXPECT_FALSE(Decor().IsOwnerItem(T::hat, d->id)) << seed;
        }
        EXPECT_NE(order[0], order[1]);
        // The pair keeps its order, so the same two items swapped count as another result.
        featuredPairs.insert({order[0], order[1]});
        EXPECT_EQ(order[2], 0) << "owned, catalogue order";
        EXPECT_EQ(order[3], 4);
        // Positions 0 and 1 are featured and 2 and 3 are owned, so the rest begins at 4 and the
        // first pair to compare is 4 with 5.
        for (size_t i = 5; i < order.size(); ++i)
            EXPECT_GT(order[i - 1], order[i]) << "the rest runs from the highest id down";
        // The list shows that order.
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(List().listItemDecor[i]->gameObject()->SiblingIndex(), static_cast<int>(i));
    }
    EXPECT_GT(featuredPairs.size(), 1u) << "opening again may feature other items";
    engine::Random::Seed(5);
    List().SortItems(T::hat);
    auto first = Order();
    // Seeded again because the first sort has already used up numbers from the generator.
    engine::Random::Seed(5);
    List().SortItems(T::hat);
    EXPECT_EQ(Order(), first) << "the same seed gives the same list";
}

TEST_F(DecorPanelTest, WhenFewerThanTwoCoinItemsAreLeftOnlyThoseLead) {
    // Owning all coin outfits but id 5 leaves a single candidate for the two leading places, so
    // the owned items must follow at position 1.
    for (const auto& d : Decor().DataBody()->dataSkin)
        if (d.typeUnlock == U::coin && d.id != 5) Decor().UnlockItem(T::body, d.id);
    Open();
    Tab(T::body);
    auto order = Order();
    EXPECT_EQ(order.front(), 5);
    // Owned (catalogue order) right after it: 0 from the default save, then 1 and 2.
    EXPECT_EQ(std::vector<int32_t>(order.begin() + 1, order.begin() + 4),
              (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(DecorPanelTest, TheWornFreeItemSaysEquippedAndEquipMovesTheMark) {
    // With no equipped hat saved, the current id is -1, which is the catalogue's entry for wearing
    // no hat.
    Data().Savegame().SkinSavegames.EquippedHat.reset();
    Open();
    Tab(T::hat);
    ItemDecor* none = Cell(-1);
    ItemDecor* cat = Cell(0);
    ASSERT_TRUE(none && cat);
    EXPECT_EQ(none->State(), S::Equipped);
    EXPECT_TRUE(none->textEquip->gameObject()->ActiveSelf());
    EXPECT_EQ(none->textEquip->GetText(), "Equipped");
    EXPECT_FALSE(none->imageSkin->gameObject()->ActiveSelf()) << "no hat shows no picture";
    EXPECT_EQ(cat->State(), S::Buy);
    EXPECT_TRUE(cat->buttonBuy->gameObject()->ActiveSelf());
    EXPECT_EQ(cat->textPrice->GetText(), "500");

    Decor().UnlockItem(T::hat, 0);
    // Cells redraw on EquipOtherItem and ResetPreview, and UnlockItem is called here without
    // either, so the test refreshes the cell by hand.
    cat->SetStateButton();
    cat->buttonEquip->Press();
    EXPECT_EQ(cat->State(), S::Equipped);
    EXPECT_EQ(none->State(), S::Equip) << "the free item is not owned, yet still wearable";
    EXPECT_TRUE(none->equipFrame->ActiveSelf() == false);
    // The frame takes the same path as the cell's visible button; in the Equip state that is
    // Equip, with no popup in between.
    none->buttonFrame->Press();
    EXPECT_EQ(none->State(), S::Equipped);
    EXPECT_EQ(Decor().GetIdEquipCurrent(T::hat), -1);
    EXPECT_FALSE(Decor().IsOwnerItem(T::hat, -1)) << "free items never join the owned list";
}

// Tries both sides of the boundary for the 500-coin hat: 499 must change nothing, and 500 must buy
// it and leave 0.
TEST_F(DecorPanelTest, BuyingNeedsThePriceExactly) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case& c : {Case{499, false}, Case{500, true}}) {
        // Coins, owned items and the worn hat are all reset, so the second round does not depend
        // on what the first one did.
        Data().Savegame().CurrencySavegame.CoinsAmount = c.coins;
        Data().Savegame().SkinSavegames.Skins.clear();
        Data().Savegame().SkinSavegames.EquippedHat.reset();
        Open();
        Tab(T::hat);
        // Drops any earlier message, so the toast read after the purchase can only come from this
        // round.
        TakeToast();
        Cell(0)->buttonFrame->Press();
        ASSERT_TRUE(Confirm()->gameObject()->ActiveSelf());
        EXPECT_EQ(Confirm()->textQuestion->GetText(), "Do you want to buy this item?");
        EXPECT_EQ(Confirm()->CanAfford(), c.bought);
        Confirm()->buttonBuy->Press();
        Seconds(0.5f);
        EXPECT_EQ(Decor().IsOwnerItem(T::hat, 0), c.bought) << c.coins;
        EXPECT_EQ(Decor().GetIdEquipCurrent(T::hat), c.bought ? 0 : -1);
        EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, c.bought ? 0 : c.coins);
        EXPECT_EQ(TakeToast(), c.bought ? "" : "Not enough coin");
        // A refused purchase keeps the popup open; a successful one hides it.
        EXPECT_EQ(Confirm()->gameObject()->ActiveSelf(), !c.bought);
        if (c.bought) {
            EXPECT_EQ(Cell(0)->State(), S::Equipped);
        }
        Confirm()->HidePopup(nullptr);
        panel->ShowOuttro(nullptr);
        Seconds(0.5f);
    }
}

TEST_F(DecorPanelTest, ARewardedAdUnlocksOnlyWhenItFinishes) {
    Open();
    Tab(T::hat); // flower crown, id 2, is an ad item
    // The failed ad comes first: once the item is earned its cell is Equipped, and pressing the
    // frame would ask for no further ad.
    for (bool earned : {false, true}) {
        TakeToast();
        Cell(2)->buttonFrame->Press();
        ASSERT_TRUE(pendingAd);
        // Taking the callback out empties pendingAd, so the ASSERT in the next round proves that a
        // new ad was requested.
        auto cb = std::exchange(pendingAd, nullptr);
        cb(earned);
        EXPECT_EQ(Decor().IsOwnerItem(T::hat, 2), earned);
        EXPECT_EQ(Decor().GetIdEquipCurrent(T::hat) == 2, earned);
        EXPECT_EQ(Cell(2)->State(), earned ? S::Equipped : S::Ads);
        EXPECT_EQ(TakeToast(), earned ? "" : ItemDecor::AdFailedText);
    }
}

TEST_F(DecorPanelTest, ATriedOnLookComesOffWhenTheWardrobeClosesWithoutBuying) {
    DecorItem* streamer = Streamer("Streamer");
    Data().Savegame().CurrencySavegame.CoinsAmount = 10;
    Open();
    // Read before anything is tried on, as the look that must return when the wardrobe closes.
    std::string worn = SlotSprite(streamer, "hairFront");
    Cell(4)->buttonFrame->Press(); // lavender curls, 2000 coins
    EXPECT_EQ(SlotSprite(streamer, "hairFront"), "streamer_hair4_front");
    // Closing the popup alone keeps the preview; it is ShowOuttro of the panel that clears it.
    Confirm()->buttonX->Press();
    Seconds(0.4f);
    EXPECT_EQ(SlotSprite(streamer, "hairFront"), "streamer_hair4_front") << "still trying it on";
    panel->buttonX->Press();
    Seconds(0.5f);
    EXPECT_EQ(SlotSprite(streamer, "hairFront"), worn);
    // The preview never reached the save: hair 0 is still the equipped id.
    EXPECT_EQ(Decor().GetIdEquipCurrent(T::hair), 0);
}

TEST_F(DecorPanelTest, ABoughtLookStaysAfterClosing) {
    DecorItem* streamer = Streamer("Streamer");
    Data().Savegame().CurrencySavegame.CoinsAmount = 5000;
    Open();
    Tab(T::body);
    Cell(5)->buttonFrame->Press();
    Confirm()->buttonBuy->Press();
    Seconds(0.4f);
    panel->buttonX->Press();
    Seconds(0.5f);
    EXPECT_EQ(SlotSprite(streamer, "torso"), "streamer_outfit5_torso");
    // 5000 minus the outfit's price of 2000; the purchase also keeps the look through the
    // ClearPreview done on closing.
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 3000);
}

TEST_F(DecorPanelTest, AKindWithoutCatalogueShowsAnEmptyList) {
    Decor().SetCatalogue(T::table, std::nullopt);
    Open();
    // Capturing starts after Open, which loads the hair tab, so the message has to come from
    // pressing the table tab.
    engine::LogCapture log;
    Tab(T::table);
    EXPECT_TRUE(List().listItemDecor.empty());
    EXPECT_TRUE(log.Contains("Failed to load DataItemDecor for type: table"));
}

} // namespace

/*
 * Follows trips from asset to payout: shipped and broken records, the glide sequence, a trip of
 * one product, and the way from the picker into the session. The fixture puts a UIManager with
 * fake home and results screens under the test root, and BuildLive makes a session whose coins
 * land in paid. Tests advance time with live.Seconds, and the waits are chosen around the 3 s
 * glide and the 1 s delay before the results. Asset roots and the product registry are static, so
 * SetUp sets them anew for each test.
 */
#include "core/DataCache.h"
#include "core/SupermarketItemData.h"
#include "engine/core/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/ItemMukbang.h"
#include "live/LiveTestSupport.h"
#include "live/SupermarketItemMukbang.h"
#include "modes/travel/TravelLivePanel.h"
#include "modes/travel/TravelMapSO.h"
#include "modes/travel/TravelPanel.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Records the results screen it is asked for.
struct FakeResults : engine::Component, IFinishedScreen, IScreen {
    // One entry per call, which tells no payout, one payout and a repeated payout apart.
    std::vector<int> coins;
    void ShowPanel(int coin) override { coins.push_back(coin); }
    void ShowIntro(UICallback cb) override {
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
    }
};

struct FakeHome : engine::Component, IScreen {
    void ShowIntro(UICallback cb) override {
        gameObject()->SetActive(true);
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
        // Going inactive is how the Go test sees that home was closed.
        gameObject()->SetActive(false);
    }
};

class TravelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test of broken assets points the store at its own directory; this brings the next
        // test back to the shipped ones.
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        SupermarketItemData::ClearData();
        ui = live.Root()->AddComponent<UIManager>();
        auto* results = engine::NewUIObject("Results", live.Root());
        fakeResults = results->AddComponent<FakeResults>();
        ui->_finishedPanel = fakeResults;
        auto* home = engine::NewUIObject("Home", live.Root());
        ui->_homePanel = home->AddComponent<FakeHome>();
    }

    // The session as the game builds it, its coins recorded instead of counted on a bar.
    TravelLivePanel* BuildLive() {
        auto* panel = TravelLivePanel::Build(live.Root());
        // Each call appends one entry, so the size of paid counts the payments and its order is
        // the order of eating.
        panel->_coinBarCtrl.AddCoin = [this](int32_t coin, float) { paid.push_back(coin); };
        panel->_coinBarCtrl.CoinIconPosition = [] { return engine::Vec2{900, 1800}; };
        // The checks at 0.9 s and 1.1 s after the last product depend on this value.
        panel->_delayToNext = 1.0f;
        return panel;
    }
    static void EatUp(TravelLivePanel* p, int i) {
        auto* item = p->_itemMukbangs[i].Get();
        // The cap of 50 bites turns a product that never finishes into a failed assertion instead
        // of an endless loop. A failed ASSERT_TRUE leaves only this helper, not the calling test.
        for (int bite = 0; bite < 50 && !item->IsDone(); ++bite)
            item->Consume();
        ASSERT_TRUE(item->IsDone());
    }
    static std::shared_ptr<const TravelMapSO> Trip(int products) {
        auto trip = std::make_shared<TravelMapSO>();
        trip->Id = "test";
        trip->Background = "trip_bg_test";
        trip->Pot = "trip_pot_test";
        const char* names[] = {"Popsicle", "CupNoodle", "Croissant", "Ramune"};
        // The names repeat after four: a fifth product would be Popsicle again.
        for (int i = 0; i < products; ++i)
            trip->Items.push_back(SupermarketItemData::GetItem(names[i % 4]));
        return trip;
    }
    // Declared before live and so destroyed after it; panels built under live's root hold a
    // callback that writes here.
    std::vector<int32_t> paid;
    static float X(TravelLivePanel* p, int i) { return p->_places[i]->LocalPosition().x; }
    static bool Shown(TravelLivePanel* p, int i) {
        return p->_places[i]->gameObject()->ActiveSelf();
    }

    live_test::LiveFixture live;
    UIManager* ui = nullptr;
    FakeResults* fakeResults = nullptr;
};

TEST_F(TravelTest, TheShippedTripsHaveTheirOwnPlacesPotsAndFood) {
    auto maps = TravelMapCollectionSO::Load();
    ASSERT_TRUE(maps);
    // Trips that fail to load are absent from the list, not null, so this lower bound is what
    // notices them; it also keeps the loop from passing on an empty list.
    ASSERT_GE(maps->TravelMaps.size(), 4u);
    std::set<std::string> ids, backgrounds, icons, pots;
    const std::string art = std::string(NOMCAST_SOURCE_DIR) + "/assets/art/travel/";
    for (const auto& trip : maps->TravelMaps) {
        SCOPED_TRACE(trip->Id);
        EXPECT_FALSE(trip->Name.empty());
        EXPECT_TRUE(trip->CanStart());
        // Products that fail to load are dropped from Items, so the count shows a lost one.
        EXPECT_EQ(trip->Items.size(), 3u) << "every authored product loads";
        // This compares pointers: a separately loaded copy would have the same name and still
        // fail.
        for (const auto& item : trip->Items)
            EXPECT_EQ(SupermarketItemData::GetItem(item->name), item)
                << "products are the registry's own records";
        for (const auto& sprite : {trip->Background, trip->Icon, trip->Pot})
            EXPECT_TRUE(engine::FileSystem::Exists(art + sprite + ".svg")) << sprite;
        ids.insert(trip->Id);
        backgrounds.insert(trip->Background);
        icons.insert(trip->Icon);
        pots.insert(trip->Pot);
    }
    // A set drops duplicates: if two of 4 trips shared a pot, pots would hold 3 entries.
    for (const auto* set : {&ids, &backgrounds, &icons, &pots})
        EXPECT_EQ(set->size(), maps->TravelMaps.size()) << "no two trips share a picture or id";
}

TEST_F(TravelTest, TripAssetsThatAreBrokenLoadNothingOrLeaveOutWhatIsMissing) {
    struct Case {
        const char* name;
        std::string json;
        bool loads;
        size_t products;
    };
    // The third record lists three products and keeps one: Popsicle loads, NoSuchFood does not,
    // and 7 is not a path. The fourth still loads, because its wrongly typed fields read as empty
    // and UnlockType 99 falls back to Free.
    const Case cases[] = {
        {"wrong kind", R"({"Type": "SupermarketItemListSO", "Items": []})", false, 0},
        {"not an object", R"([1, 2, 3])", false, 0},
        {"missing product left out",
         R"({"Type": "TravelMapSO", "Id": "x", "Items": ["SO/SupermarketItem-1/Popsicle",
             "SO/SupermarketItem-1/NoSuchFood", 7]})",
         true, 1},
        {"fields of the wrong type read as empty",
         R"({"Type": "TravelMapSO", "Id": 5, "Name": [], "UnlockType": 99, "Items": {}})", true, 0},
    };
    const std::string dir = std::string(NOMCAST_BINARY_DIR) + "/travel-test-assets";
    engine::FileSystem::CreateDirectories(dir + "/SO/Trips");
    // The shipped assets stay as the second root, so that Popsicle can still be found.
    engine::AssetStore::SetRoots({dir, std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    engine::Log::SetQuiet(true);
    for (const auto& c : cases) {
        // Every case writes to the same path, so a cached record could otherwise answer for the
        // case before.
        engine::AssetStore::ClearCache();
        engine::FileSystem::WriteFileAtomic(dir + "/SO/Trips/Broken.json", c.json);
        auto trip = TravelMapSO::Load("SO/Trips/Broken");
        ASSERT_EQ(trip.has_value(), c.loads) << c.name;
        if (!trip) continue;
        EXPECT_EQ(trip->Items.size(), c.products) << c.name;
        EXPECT_EQ(trip->UnlockType, UnlockType::Free) << c.name;
        EXPECT_EQ(trip->CanStart(), c.products > 0) << c.name;
    }
    engine::Log::SetQuiet(false);
}

TEST_F(TravelTest, GlidesInFromTheRightThenFromTheLeftAndPaysAfterTheLast) {
    auto* panel = BuildLive();
    // Activating first runs OnShow on its own; ShowPanel then finds the panel already active and
    // lays the table.
    panel->gameObject()->SetActive(true);
    ASSERT_TRUE(panel->ShowPanel(Trip(3)));
    EXPECT_EQ(DataCache::LiveStreamMode, LiveStreamMode::Mukbang);
    EXPECT_EQ(live_test::LiveFixture::SpriteOf(panel->_background.Get()), "trip_bg_test");
    EXPECT_EQ(live_test::LiveFixture::SpriteOf(panel->_pots[2].Get()), "trip_pot_test");
    EXPECT_FLOAT_EQ(X(panel, 0), TravelLivePanel::X_START) << "the first enters from the right";
    EXPECT_TRUE(ItemMukbang::BlockPick) << "no picking during the glide";
    // Halfway through the glide, OutCubic has covered 1 - 0.5^3 = 0.875 of the way, so x is near
    // 100.
    live.Seconds(1.5f);
    EXPECT_GT(X(panel, 0), 0);
    EXPECT_LT(X(panel, 0), TravelLivePanel::X_START);
    EXPECT_TRUE(ItemMukbang::BlockPick);
    // 3.1 s in total, just past the end of the glide.
    live.Seconds(1.6f);
    EXPECT_FLOAT_EQ(X(panel, 0), 0);
    // At about 4.1 s the bob has finished one 4 s cycle and is rising again, so y is small but not
    // 0; a wait ending at exactly 4 s would find it at 0.
    live.Seconds(1.0f);
    EXPECT_NE(panel->_places[0]->LocalPosition().y, 0) << "it keeps bobbing on the table";
    EXPECT_LE(panel->_places[0]->LocalPosition().y, TravelLivePanel::FloatStrength);
    EXPECT_FALSE(ItemMukbang::BlockPick) << "picking is allowed once it has arrived";

    // Round 0 eats product 0 and brings in place 1; round 1 eats product 1 and brings in place 2.
    for (int done = 0; done < 2; ++done) {
        EatUp(panel, done);
        EXPECT_TRUE(ItemMukbang::BlockPick);
        // No time has passed since the last bite: StartFloatyMove sets the start position at once,
        // before its tweens run.
        EXPECT_FLOAT_EQ(X(panel, done + 1), TravelLivePanel::X_END) << "later ones from the left";
        live.Seconds(3.1f);
        EXPECT_FLOAT_EQ(X(panel, done), TravelLivePanel::X_START) << "the eaten one left right";
        EXPECT_FALSE(Shown(panel, done));
        EXPECT_FLOAT_EQ(X(panel, done + 1), 0);
        EXPECT_FALSE(ItemMukbang::BlockPick);
    }
    // The third finish makes _countItem equal to the number of products, so OnDone returns before
    // any glide.
    EatUp(panel, 2);
    EXPECT_TRUE(Shown(panel, 2)) << "the last one stays: no glide-out";
    EXPECT_FLOAT_EQ(X(panel, 2), 0);
    // 0.9 s and then 0.2 s more fall on either side of the 1 s delay.
    live.Seconds(0.9f);
    EXPECT_TRUE(fakeResults->coins.empty()) << "the results wait _delayToNext";
    live.Seconds(0.2f);
    // Comparing the whole vector checks the amount and also that the session was paid just once.
    EXPECT_EQ(fakeResults->coins, std::vector<int>{LiveSessionPanel::kRewardCoins});
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // Each product paid its own coins as it was eaten.
    ASSERT_EQ(paid.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(paid[i], panel->_items[i]->RewardCoins());
}

TEST_F(TravelTest, AOneProductTripEndsWithoutGlidingAndAShowResetsTheTable) {
    auto* panel = BuildLive();
    panel->gameObject()->SetActive(true);
    ASSERT_TRUE(panel->ShowPanel(Trip(1)));
    EXPECT_TRUE(Shown(panel, 0));
    EXPECT_FALSE(Shown(panel, 1)) << "places beyond the trip's products stay hidden";
    EXPECT_FALSE(panel->_itemMukbangs[0]->CanPick()) << "not while it glides in";
    live.Seconds(3.1f);
    // With one product, the first finish already ends the chain, so place 0 remains at x 0 with no
    // place following it.
    EatUp(panel, 0);
    live.Seconds(1.1f);
    EXPECT_EQ(fakeResults->coins.size(), 1u);
    EXPECT_FLOAT_EQ(X(panel, 0), 0);

    // Activation alone has to undo the last session, which left place 0 visible at x 0 and
    // _countItem at 1.
    panel->gameObject()->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(panel, i)) << "nothing on the table before ShowPanel";
        EXPECT_FLOAT_EQ(X(panel, i), TravelLivePanel::X_START);
    }
    EXPECT_EQ(panel->_countItem, 0);
    EXPECT_FALSE(panel->ShowPanel(Trip(0))) << "an empty trip cannot start";
}

TEST_F(TravelTest, GoStartsTheTripBehindTheCurtainAndAnEmptyTripIsRefused) {
    auto* live_ = BuildLive();
    auto* travel = TravelPanel::Build(live.Root());
    // Without this link, Go would answer with the NoSession toast and stay on the picker.
    travel->_travelLivePanel = live_;
    auto maps = std::make_shared<TravelMapCollectionSO>();
    // Slot 0 gets a trip that can start and slot 1 an empty one; slots 2 and 3 have no trip and
    // stay hidden.
    maps->TravelMaps = {Trip(2), Trip(0)};
    // Has to be set before ShowPanel, whose activation deals the cards from it.
    travel->_travelMaps = maps;
    ui->_homePanel->gameObject()->SetActive(true);
    travel->ShowPanel();
    live.Seconds(0.5f);
    ASSERT_EQ(travel->_slots.size(), 4u);
    EXPECT_TRUE(travel->_slots[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(travel->_slots[2]->gameObject()->ActiveSelf()) << "never more cards than trips";

    // The refusal leaves the buttons enabled and _leaving false, which the press on slot 0 below
    // relies on.
    travel->_slots[1]->_button->Press();
    live.Seconds(0.5f);
    EXPECT_TRUE(travel->gameObject()->ActiveSelf()) << "the empty trip is refused";
    EXPECT_FALSE(live_->gameObject()->ActiveSelf());

    travel->_slots[0]->_button->Press();
    travel->_slots[0]->_button->Press(); // a second press while it fades changes nothing
    // The wait has to cover the fade out and the transition up to its callback, because the
    // session starts only there.
    live.Seconds(0.5f);
    EXPECT_FALSE(travel->gameObject()->ActiveSelf());
    EXPECT_FALSE(ui->_homePanel->gameObject()->ActiveSelf());
    EXPECT_TRUE(live_->gameObject()->ActiveSelf());
    // Comparing addresses shows that the session holds the very trip of the card, not a copy.
    EXPECT_EQ(live_->Trip(), maps->TravelMaps[0].get());
    EXPECT_EQ(DataCache::SupermarketItems, maps->TravelMaps[0]->Items);
}

} // namespace

// Room decoration against a real save: the shipped catalogues, buying and placing from the store
// cells, the order of the store list, the room pieces following what is placed (also empty and
// unknown places), the drawer of the screen, and what survives a restart.
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/room/RoomItem.h"
#include "live/room/RoomLayout.h"
#include "meta/room/ListRoomDecorController.h"
#include "meta/room/RoomDecorPanel.h"
#include "meta/room/RoomItemSlot.h"
#include "meta/room/RoomStorePanel.h"
#include "meta/wardrobe/WardrobeTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

namespace {

using RoomDecor::DataItemRoom;
using RoomDecor::ItemRoomData;
using RoomDecor::RoomItemSlot;
using K = TypeRoomDecor;
using U = TypeUnlockItemDecor;

// The base SetUp runs first, as the rest needs canvas. The UIManager gets a real notify control so
// that the cells' "Not enough coin" message can be read back through Toast.
class RoomDecorTest : public WardrobeTest {
protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
    }

    // A chair catalogue for the buying rules: the placed default, a cheap and a dear coin
    // chair, an ad chair and one the store cannot sell.
    void UseTestChairs() {
        DataItemRoom chairs;
        chairs.TypeItem = K::chair;
        // Only chair 4 has an unlock kind for which SetStateButton binds no press. Chair 2 costs
        // 5000, above the 400 coins its rows give.
        chairs.dataSkin = {{0, "Default", U::coin, 300, "chair_0", "chair_0_icon"},
                           {1, "Cheap", U::coin, 300, "chair_1", "chair_1_icon"},
                           {2, "Dear", U::coin, 5000, "chair_2", "chair_2_icon"},
                           {3, "Ad", U::ad, 0, "chair_3", "chair_3_icon"},
                           {4, "Gift", U::gacha, 0, "chair_4", "chair_4_icon"}};
        Decor().RoomCatalogues().Set(K::chair, std::make_shared<const DataItemRoom>(chairs));
    }

    // The screen, shown with its drawer open.
    RoomDecor::RoomDecorPanel* OpenPanel() {
        auto* panel = RoomDecor::RoomDecorPanel::BuildInto(*ui, canvas);
        panel->ShowIntro(nullptr);
        Seconds(1);
        return panel;
    }
    RoomDecor::ListRoomDecorController* List(RoomDecor::RoomDecorPanel* p) {
        return p->_roomDecorController.Get();
    }
    // Reads the list as (kind, id) pairs in list order. A handle whose cell is gone is skipped; a
    // live cell must already have been given its data.
    static std::vector<std::pair<K, int32_t>> Order(RoomDecor::ListRoomDecorController* list) {
        std::vector<std::pair<K, int32_t>> out;
        for (auto& h : list->listItemDecor)
            if (auto* c = h.Get()) out.emplace_back(c->typeDecor, c->data->id);
        return out;
    }
    // ASSERT_TRUE returns from this helper alone, so with a null button the calling test goes on
    // without a press.
    static void Press(const engine::Handle<engine::Button>& b) {
        ASSERT_TRUE(b.Get());
        b->onClick.Invoke();
    }
    // An empty string stands for no visible toast, which is how the case table writes it.
    std::string Toast() {
        auto* n = ui->_notifyCtrl.Get();
        return n && n->gameObject()->ActiveSelf() ? n->_message->GetText() : std::string();
    }
    int Coins() { return Data().CurrencySavegame().CoinsAmount; }

    UIManager* ui = nullptr;
};

// Checks the shipped catalogues for what the store relies on: cells are found by kind and id, so
// ids must be unique within a kind, and an unlock kind other than coin or ad would leave a cell
// that cannot be pressed.
TEST_F(RoomDecorTest, EveryKindShipsFivePiecesWithArtTheStoreCanSell) {
    const std::string art = std::string(NOMCAST_SOURCE_DIR) + "/assets/art/";
    for (K kind : RoomDecor::kRoomKinds) {
        const DataItemRoom* data = Decor().RoomCatalogue(kind);
        ASSERT_NE(data, nullptr) << RoomDecor::ToString(kind);
        EXPECT_EQ(data->TypeItem, kind);
        EXPECT_GE(data->dataSkin.size(), 5u) << RoomDecor::ToString(kind);
        std::set<int32_t> ids;
        for (const ItemRoomData& item : data->dataSkin) {
            EXPECT_TRUE(ids.insert(item.id).second) << "repeated id " << item.id;
            EXPECT_TRUE(item.typeUnlock == U::coin || item.typeUnlock == U::ad) << item.name;
            EXPECT_FALSE(item.name.empty());
            // Sprite and icon must lie in the same folder: a sprite in room/ with its icon only in
            // roomwall/ does not count as drawn.
            bool drawn = false;
            for (const char* folder : {"room/", "roomwall/"})
                drawn = drawn || (std::filesystem::exists(art + folder + item.sprite + ".svg") &&
                                  std::filesystem::exists(art + folder + item.icon + ".svg"));
            EXPECT_TRUE(drawn) << item.sprite;
        }
        // The default save places and owns item 0 of every kind.
        EXPECT_TRUE(Decor().IsOwnerRoomItem(kind, 0));
        ASSERT_NE(Decor().PlacedRoomItem(kind), nullptr);
        EXPECT_EQ(Decor().PlacedRoomItem(kind)->id, 0);
    }
}

// What pressing a cell does, by the item's unlock kind and ownership.
TEST_F(RoomDecorTest, PressingACellBuysOrPlacesByItsState) {
    struct Case {
        const char* what;
        int32_t id;
        bool ownedBefore;
        int coinsBefore;
        int coinsAfter;
        bool ownedAfter;
        bool placedAfter;
        const char* toast;
    };
    const Case cases[] = {
        {"coin chair with enough coins", 1, false, 400, 100, true, true, ""},
        {"coin chair with the exact price", 1, false, 300, 0, true, true, ""},
        {"coin chair one coin short", 1, false, 299, 299, false, false,
         RoomItemSlot::NotEnoughCoin},
        {"dear chair", 2, false, 400, 400, false, false, RoomItemSlot::NotEnoughCoin},
        {"ad chair, no ad needed", 3, false, 0, 0, true, true, ""},
        {"chair the store cannot sell", 4, false, 5000, 5000, false, false, ""},
        {"owned chair is placed for free", 2, true, 400, 400, true, true, ""},
    };
    UseTestChairs();
    auto* panel = OpenPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& room = Data().Savegame().SkinRoomSavegames;
        // The rows share one save and one panel, so each starts by wiping the chairs the row
        // before left behind; other kinds are untouched.
        std::erase_if(room.Skins, [](const RoomSavegame& s) { return s.Type == K::chair; });
        room.Skins.push_back({0, K::chair});
        if (c.ownedBefore) room.Skins.push_back({c.id, K::chair});
        // Chair 0 is placed at the start of every row, and no row presses it, so a different
        // placed chair can only come from the press.
        room.EquippedChair = RoomSavegame{0, K::chair};
        Data().Savegame().CurrencySavegame.CoinsAmount = c.coinsBefore;
        // The save was edited directly, which announces nothing, so the list is filled again for
        // the cells to read it.
        List(panel)->Init(K::bg, nullptr);
        // Equip redraws a cell only through the subscription made in Start, so the new cells need
        // to start before the press.
        Frames(2);
        RoomItemSlot* cell = List(panel)->CellOf(K::chair, c.id);
        ASSERT_NE(cell, nullptr);
        Seconds(1.5f); // the previous toast is gone
        Press(cell->buttonFrame);
        Frames(1);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Decor().IsOwnerRoomItem(K::chair, c.id), c.ownedAfter);
        // Compares two booleans: after a refused press on chair 2 the placed id is still 0, so 0
        // == 2 gives false, as placedAfter says.
        EXPECT_EQ(Decor().GetIdRoomEquipCurrent(K::chair) == c.id, c.placedAfter);
        EXPECT_EQ(Toast(), c.toast);
        // A placed item's cell wears the equip frame and no price.
        EXPECT_EQ(cell->_equipFrame->gameObject()->ActiveSelf(), c.placedAfter);
        // Refused rows are left out because their tags differ: still shown on the coin chairs,
        // hidden on the gacha one.
        if (c.placedAfter) {
            EXPECT_FALSE(cell->priceTag->gameObject()->ActiveSelf());
        }
    }
}

// Buy runs three times on one cell and may charge only the first time: 1000 - 300 = 700.
TEST_F(RoomDecorTest, BuyOnAnOwnedCoinItemNeverChargesAgain) {
    UseTestChairs();
    auto* panel = OpenPanel();
    Data().Savegame().CurrencySavegame.CoinsAmount = 1000;
    RoomItemSlot* cell = List(panel)->CellOf(K::chair, 1);
    ASSERT_NE(cell, nullptr);
    cell->Buy();
    EXPECT_EQ(Coins(), 700);
    List(panel)->CellOf(K::chair, 0)->Equip();
    cell->Buy(); // bought already: placed again, not paid again
    // Now the chair is both owned and placed, so this Buy has nothing left to change in the save.
    Press(cell->buttonBuy);
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(Decor().GetIdRoomEquipCurrent(K::chair), 1);
    const auto& skins = Data().SkinRoomCollection().Skins;
    EXPECT_EQ(std::count(skins.begin(), skins.end(), RoomSavegame{1, K::chair}), 1);
}

TEST_F(RoomDecorTest, BuyingAChairChangesTheRoomAndMovesTheEquipFrame) {
    Data().Savegame().CurrencySavegame.CoinsAmount = 500;
    RoomDecor::RoomPieces room = RoomDecor::BuildRoom(canvas);
    auto* panel = OpenPanel();
    EXPECT_EQ(room.Piece(K::chair)->SpriteName(), "room_chair_0");
    RoomItemSlot* old = List(panel)->CellOf(K::chair, 0);
    RoomItemSlot* bought = List(panel)->CellOf(K::chair, 1);
    ASSERT_TRUE(old && bought);
    // Ties the shipped price to the 500 coins above, so a changed price stops here and not in the
    // balance checks below.
    ASSERT_EQ(bought->data->price, 500);
    EXPECT_TRUE(old->_equipFrame->gameObject()->ActiveSelf());
    // No frame passes before the checks, so the room piece and both cells must change within the
    // press itself.
    Press(bought->buttonFrame);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(room.Piece(K::chair)->SpriteName(), "room_chair_1");
    EXPECT_FALSE(old->_equipFrame->gameObject()->ActiveSelf());
    EXPECT_TRUE(bought->_equipFrame->gameObject()->ActiveSelf());
    // The other pieces keep theirs; pressing the old chair's cell places it back for free.
    EXPECT_EQ(room.Piece(K::table)->SpriteName(), "room_table_0");
    Press(old->buttonFrame);
    EXPECT_EQ(room.Piece(K::chair)->SpriteName(), "room_chair_0");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(old->_equipFrame->gameObject()->ActiveSelf());
}

// Both rows must leave the pillow blank; they differ only in the log, since an empty place is
// normal and an id without a catalogue entry earns a warning.
TEST_F(RoomDecorTest, EmptyOrUnknownPlacesShowNothingAndOnlyUnknownIdsAreLogged) {
    struct Case {
        const char* what;
        std::optional<RoomSavegame> placed;
        bool logged;
    };
    const Case cases[] = {
        {"nothing placed", std::nullopt, false},
        {"an id the catalogue lacks", RoomSavegame{42, K::pillow}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data().Savegame().SkinRoomSavegames.EquippedPillow = c.placed;
        engine::LogCapture log;
        RoomDecor::RoomPieces room = RoomDecor::BuildRoom(canvas);
        Frames(2);
        EXPECT_EQ(room.Piece(K::pillow)->SpriteName(), "");
        EXPECT_FALSE(room.Piece(K::pillow)->image->Enabled());
        EXPECT_EQ(room.Piece(K::tree)->SpriteName(), "room_tree_0");
        EXPECT_EQ(log.Contains("Room item 42 of pillow is not in the catalogue",
                               engine::LogLevel::Warning),
                  c.logged);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        engine::GameObject::Destroy(room.root);
        Frames(1);
    }
}

TEST_F(RoomDecorTest, StoreListsEveryKindInOrderAndReopensTheSame) {
    auto* panel = OpenPanel();
    auto order = Order(List(panel));
    std::vector<std::pair<K, int32_t>> expected;
    for (K kind : RoomDecor::kRoomKinds)
        for (const ItemRoomData& item : Decor().RoomCatalogue(kind)->dataSkin)
            expected.emplace_back(kind, item.id);
    EXPECT_EQ(order, expected);
    // The expected list is built from kRoomKinds too, so a reordering there would go unnoticed;
    // these two lines pin both ends.
    EXPECT_EQ(order.front().first, K::bg);
    EXPECT_EQ(order.back().first, K::pillow);
    EXPECT_TRUE(panel->IsStoreOpen());

    // The drawer button closes the drawer (the list hides after its outro) and opens it again.
    Press(panel->buttonOpen);
    // The outro's callback hides the list and gives the button its opening action; pressed
    // earlier, the button would still try to close and do nothing.
    Seconds(1);
    EXPECT_FALSE(panel->IsStoreOpen());
    EXPECT_FALSE(List(panel)->gameObject()->ActiveInHierarchy());
    Press(panel->buttonOpen);
    Seconds(1);
    EXPECT_TRUE(panel->IsStoreOpen());
    EXPECT_TRUE(List(panel)->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(Order(List(panel)), expected);
    // Only the new row is left once the old cells are gone.
    EXPECT_EQ(List(panel)->_content->ChildCount(), expected.size());
}

// Covers the two ways out: the close button, which hides the screen at once, and ShowOuttro, which
// hides it once the top bar's outro has ended.
TEST_F(RoomDecorTest, CloseButtonGoesHomeAndTheOuttroHidesTheScreen) {
    auto* homeGo = engine::NewUIObject("Home", canvas);
    struct Home : engine::Component, IScreen {
        int intros = 0;
        void ShowIntro(UICallback cb) override {
            ++intros;
            gameObject()->SetActive(true);
            if (cb) cb();
        }
        void ShowOuttro(UICallback cb) override {
            if (cb) cb();
        }
    };
    auto* home = homeGo->AddComponent<Home>();
    ui->_homePanel = home;
    auto* panel = OpenPanel();
    Press(panel->_xBtn);
    EXPECT_EQ(home->intros, 1);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());

    // The close button left the screen inactive and the store flag down; a fresh intro brings both
    // back before the outro is tried.
    panel->ShowIntro(nullptr);
    Seconds(1);
    bool done = false;
    panel->ShowOuttro([&] { done = true; });
    Seconds(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

// RoomStorePanel keeps its own _open flag, so it can drive the borrowed drawer without touching
// the screen's IsStoreOpen.
TEST_F(RoomDecorTest, StoreDrawerOnItsOwnTogglesAndBuildsItsList) {
    auto* panel = OpenPanel(); // borrows the screen's list and drawer for the stand-alone store
    auto* go = engine::NewUIObject("RoomStorePanel", canvas);
    auto* btnGo = engine::NewUIObject("Btn", go);
    btnGo->AddComponent<engine::SolidRect>();
    auto* store = go->AddComponent<RoomDecor::RoomStorePanel>();
    store->buttonOpen = btnGo->AddComponent<engine::Button>();
    store->_animPanel = panel->_animPanel;
    store->_roomDecorController = panel->_roomDecorController;
    // Start attaches Toggle to buttonOpen, so the handle is set above and a frame passes before
    // the first press.
    Frames(1);
    // Emptied first, so that cells found after ShowPanel prove that it filled the list itself.
    List(panel)->DeSpawnListItemDecor();
    store->ShowPanel(K::chair);
    EXPECT_TRUE(store->IsOpen());
    EXPECT_FALSE(List(panel)->listItemDecor.empty());
    Press(store->buttonOpen);
    EXPECT_FALSE(store->IsOpen());
    Press(store->buttonOpen);
    EXPECT_TRUE(store->IsOpen());
}

// Starts at 2000 coins: tree 2 costs 700, the ad floor nothing, and the tree placed back is owned
// already, which leaves 1300.
TEST_F(RoomDecorTest, WhatIsBoughtAndPlacedSurvivesARestart) {
    Data().Savegame().CurrencySavegame.CoinsAmount = 2000;
    auto* panel = OpenPanel();
    Press(List(panel)->CellOf(K::tree, 2)->buttonFrame);  // 700 coins
    Press(List(panel)->CellOf(K::floor, 4)->buttonFrame); // an ad floor
    Press(List(panel)->CellOf(K::tree, 0)->buttonFrame);  // the old plant back

    // A second manager on the same path plays the restart. The test asks for no save, so buying
    // and placing must have written it.
    DataManager reread(Data().KEY);
    reread.dataPath = Data().dataPath;
    reread.LoadData();
    EXPECT_EQ(reread.CurrencySavegame().CoinsAmount, 1300);
    EXPECT_TRUE(RoomDecor::IsOwnerRoomItem(reread, K::tree, 2));
    EXPECT_TRUE(RoomDecor::IsOwnerRoomItem(reread, K::floor, 4));
    EXPECT_EQ(RoomDecor::GetIdRoomEquipCurrent(reread, K::tree), 0);
    EXPECT_EQ(RoomDecor::GetIdRoomEquipCurrent(reread, K::floor), 4);
}

TEST(RoomCatalogueTest, LoadingDropsBrokenRecordsAndRefusesOtherKinds) {
    // No fixture here, so the roots are set by hand, and the cache is cleared to make the
    // catalogue load anew.
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    engine::AssetStore::ClearCache();
    auto chairs = DataItemRoom::Load(DataItemRoom::PathOf(K::chair));
    ASSERT_TRUE(chairs);
    EXPECT_EQ(chairs->TypeItem, K::chair);
    engine::LogCapture log;
    EXPECT_EQ(DataItemRoom::Load("SO/ItemDecor/hair"), nullptr); // a wardrobe catalogue
    EXPECT_TRUE(log.Contains("is not a room catalogue", engine::LogLevel::Error));

    DataItemRoom authored;
    // The icons decide the number of items: three icons and two sprites give ids 0 to 2, and the
    // last item has an empty sprite.
    authored._icons = {"a_icon", "b_icon", "c_icon"};
    authored._sprites = {"a", "b"};
    authored.SetItem();
    ASSERT_EQ(authored.dataSkin.size(), 3u);
    EXPECT_EQ(authored.dataSkin[2].id, 2);
    EXPECT_EQ(authored.dataSkin[2].price, DataItemRoom::DefaultPrice);
    EXPECT_EQ(authored.dataSkin[1].sprite, "b");
    EXPECT_EQ(authored.dataSkin[2].sprite, "");
    // The value 8 lies outside the kinds, so the name falls back to a question mark.
    EXPECT_EQ(RoomDecor::ToString(static_cast<K>(8)), "?");
}

} // namespace

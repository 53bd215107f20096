// The wardrobe's manager against the shipped catalogues and a real save: what is owned and worn,
// empty and unknown places, equipping reaching every streamer on screen and the file, previews.
#include "meta/wardrobe/WardrobeTest.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <nlohmann/json.hpp>

namespace {

using T = TypeItemDecor;

class ItemDecorManagerTest : public WardrobeTest {};

// Kind 9 lies outside the enum and has no catalogue. The list lookup must then answer null and the
// equipped id 0, not the -1 that an empty hat place gives, so callers can't take it for a real
// "wears nothing".
TEST_F(ItemDecorManagerTest, DailyLoginFindsItsOutfitAndHairstyle) {
    auto bodies = Decor().GetItemByUnlockType(T::body, TypeUnlockItemDecor::loginreward);
    auto hairs = Decor().GetItemByUnlockType(T::hair, TypeUnlockItemDecor::loginreward);
    ASSERT_FALSE(bodies.empty());
    ASSERT_FALSE(hairs.empty());
    for (const auto& d : bodies)
        EXPECT_EQ(d.typeUnlock, TypeUnlockItemDecor::loginreward);
    EXPECT_EQ(Decor().GetItemListByType(static_cast<T>(9)), nullptr);
    EXPECT_EQ(Decor().GetIdEquipCurrent(static_cast<T>(9)), 0);
}

TEST_F(ItemDecorManagerTest, PetCatalogueNamesThePetSkins) {
    const char* names[] = {"pet/cat", "pet/dog", "pet/bunny", "pet/hamster"};
    // The id doubles as the index into names, so reordering the shipped pets or renumbering them
    // fails here.
    for (int32_t id = 0; id < 4; ++id) {
        const ItemDecorData* d = Decor().GetItemDecorData(T::pet, id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->name, names[id]);
    }
}

// Clearing the optionals makes both places empty. The hat then reads -1, the id of the real
// "hat/none" record, while hair falls back to "hair/0", so EquippedItem has a record to return in
// both cases. SetEquip fills the empty place itself, and hat 2 needs no unlocking first.
TEST_F(ItemDecorManagerTest, EmptyPlaceWearsTheDefaultAndEquippingFillsIt) {
    auto& s = Data().Savegame().SkinSavegames;
    s.EquippedHat.reset();
    s.EquippedHair.reset();
    EXPECT_EQ(Decor().GetIdEquipCurrent(T::hat), -1);
    ASSERT_NE(Decor().EquippedItem(T::hat), nullptr);
    EXPECT_EQ(Decor().EquippedItem(T::hat)->name, "hat/none");
    EXPECT_EQ(Decor().EquippedItem(T::hair)->name, "hair/0");
    Decor().SetEquip(T::hat, 2);
    ASSERT_TRUE(s.EquippedHat.has_value());
    EXPECT_EQ(s.EquippedHat->Id, 2);
    EXPECT_EQ(s.EquippedHat->Type, T::hat);
}

TEST_F(ItemDecorManagerTest, UnknownEquippedIdIsSkippedWithAWarning) {
    // Written straight into the save, since this stands for a file that names an item the
    // catalogue lacks. The place is filled, so the lookup has to fail on id 77 and fall back to
    // "body/0".
    Data().Savegame().SkinSavegames.EquippedBody = SkinSavegame{77, T::body};
    engine::LogCapture log;
    const ItemDecorData* shown = Decor().EquippedItem(T::body);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name, "body/0");
    Decor().EquippedItem(T::body); // a redraw says it no more
    // Two lookups ran under the capture but one warning is expected, because screens ask for the
    // worn item again on redraws and would otherwise flood the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ItemDecorManagerTest, UnlockKeepsOneEntryAndSavesToDisk) {
    Decor().UnlockItem(T::hair, 4);
    Decor().UnlockItem(T::hair, 4);
    EXPECT_TRUE(Decor().IsOwnerItem(T::hair, 4));
    // Ownership goes by kind and id together: hair 4 is owned, while body 4 with the same number
    // is not.
    EXPECT_FALSE(Decor().IsOwnerItem(T::body, 4));
    Decor().SetEquip(T::hair, 4);

    // A second manager with the same key and path reads the file back, so the checks below see
    // what reached the disk and not what the first manager holds in memory. Both unlocks and the
    // equip must have been saved by now, as nothing here asks for a save.
    DataManager reread(Data().KEY);
    reread.dataPath = Data().dataPath;
    reread.LoadData();
    const auto& skins = reread.SkinCollectionSavegame();
    // The count compares id and kind, so unlocking hair 4 twice must leave a single entry.
    EXPECT_EQ(std::count(skins.Skins.begin(), skins.Skins.end(), SkinSavegame{4, T::hair}), 1);
    ASSERT_TRUE(skins.EquippedHair.has_value());
    EXPECT_EQ(skins.EquippedHair->Id, 4);
}

TEST_F(ItemDecorManagerTest, EquipRedressesEveryStreamerOnScreenAndTellsThePet) {
    DecorItem* a = Streamer("StreamerA");
    DecorItem* b = Streamer("StreamerB");
    Frames(1);
    int petCalls = 0;
    Observer::Instance()->AddObserver(
        ObserverTopics::OnChangePet,
        ObserverCallback(this, "pet", [&](const std::any&) { ++petCalls; }));
    Decor().UnlockAndEquipItem(T::hat, 1);
    Decor().UnlockAndEquipItem(T::body, 3);
    // Both streamers must change from the same two calls, and the later body change must leave the
    // hat put on before it in place.
    for (DecorItem* d : {a, b}) {
        EXPECT_EQ(SlotSprite(d, "hat"), "streamer_hat1");
        EXPECT_EQ(SlotSprite(d, "torso"), "streamer_outfit3_torso");
        EXPECT_EQ(d->baseHat, "hat/1");
    }
    // Neither a hat nor a body is a pet, yet two equips give two calls: the topic is sent on
    // equipping whatever the kind.
    EXPECT_EQ(petCalls, 2);
    // A streamer shown later is dressed as she is now.
    DecorItem* c = Streamer("StreamerC");
    // No frame is run after adding her, so AddTo itself has to put the worn look on.
    EXPECT_EQ(SlotSprite(c, "torso"), "streamer_outfit3_torso");
}

TEST_F(ItemDecorManagerTest, PreviewShowsUntilClearedThenTheWornLookReturns) {
    DecorItem* d = Streamer("Streamer");
    Frames(1);
    // Taken before the preview starts, as it is what ClearPreview has to bring back.
    std::string worn = SlotSprite(d, "hairFront");
    int resets = 0;
    Decor().ResetPreview.Subscribe(
        nullptr, [&](const bool&) { ++resets; }, false);
    Decor().SetPreview(T::hair, 2);
    EXPECT_EQ(SlotSprite(d, "hairFront"), "streamer_hair2_front");
    EXPECT_EQ(Decor().GetIdEquipCurrent(T::hair), 0); // nothing bought or worn
    Decor().ClearPreview();
    EXPECT_EQ(SlotSprite(d, "hairFront"), worn);
    EXPECT_FALSE(Decor().HasPreview());
    // The subscription was made before SetPreview, so the count covers both that call and
    // ClearPreview.
    EXPECT_EQ(resets, 2);
}

TEST_F(ItemDecorManagerTest, TableAndRoomPicturesFollowWhatIsWorn) {
    auto* tableGo = engine::NewUIObject("Table", canvas);
    // The sprite set before AddTo becomes the picture's own look, the one to return to when no
    // table is worn.
    tableGo->AddComponent<engine::UIImage>()->SetSprite("table_top");
    DecorItem* table = DecorItem::AddTo(tableGo, T::table);
    Decor().UnlockAndEquipItem(T::table, 2);
    EXPECT_EQ(table->image.Get()->GetSprite()->name, "table_walnut");
    // Editing the save directly tells nobody, unlike UnlockAndEquipItem, so ChangeSkin has to be
    // called by hand.
    Data().Savegame().SkinSavegames.EquippedTable.reset();
    table->ChangeSkin();
    EXPECT_EQ(table->image.Get()->GetSprite()->name, "table_top");
}

TEST_F(ItemDecorManagerTest, DressTreeDressesEveryStreamerAndFullPictureButNoOther) {
    auto* root = engine::NewUIObject("Screens", canvas);
    auto* her = engine::NewUIObject("Streamer", root);
    her->AddComponent<engine::SkeletonGraphic>()->SetSkeletonData(std::string("streamer"));
    auto* guest = engine::NewUIObject("Customer", root);
    guest->AddComponent<engine::SkeletonGraphic>()->SetSkeletonData(std::string("streamer"));
    guest->AddComponent<KeepsOwnLook>();
    auto picture = [&](const char* name, const char* sprite, engine::Vec2 size) {
        auto* go = engine::NewUIObject(name, root);
        engine::RectOf(go)->SetSizeDelta(size);
        go->AddComponent<engine::UIImage>()->SetSprite(std::string(sprite));
        return go;
    };
    auto* room = picture("Room", "room_stream", {1080, 1920});
    auto* table = picture("Table", "table_top", {1080, 640});
    auto* icon = picture("RoomIcon", "room_stream", {120, 120});
    // The three are the streamer, the room and the table. The guest has the same skeleton but
    // carries KeepsOwnLook, and the icon shows the room's sprite at 120 by 120 instead of 1080 by
    // 1920, so both are passed over.
    EXPECT_EQ(DecorItem::DressTree(root), 3);
    EXPECT_NE(her->GetComponent<DecorItem>(), nullptr);
    EXPECT_EQ(guest->GetComponent<DecorItem>(), nullptr);
    EXPECT_EQ(room->GetComponent<DecorItem>()->type, T::bg);
    EXPECT_EQ(table->GetComponent<DecorItem>()->type, T::table);
    EXPECT_EQ(icon->GetComponent<DecorItem>(), nullptr);
    EXPECT_EQ(DecorItem::DressTree(root), 0) << "once is enough";
}

// One catalogue text and what loading it must give. When loads is false there is no result to
// compare, so ids stays empty.
struct BadCatalogue {
    const char* json;
    bool loads;
    std::vector<int32_t> ids;
};

// A bad record is dropped alone, a bad file is refused whole. A repeated id leaves one record and
// a price of -20 drops its record, while -1 is a good id and sorts first. An unknown kind, an id
// too big for 32 bits, an id given as text, a missing dataSkin or a top level that is no object
// gives no catalogue.
TEST(DataItemDecorTest, LoadingKeepsGoodRecordsInIdOrder) {
    const BadCatalogue cases[] = {
        {R"({"typeItem": 2, "dataSkin": [{"id": 3}, {"id": -1}, {"id": 1}]})", true, {-1, 1, 3}},
        {R"({"typeItem": 0, "dataSkin": [{"id": 1}, {"id": 1, "price": 5}]})", true, {1}},
        {R"({"typeItem": 0, "dataSkin": [{"id": 1, "price": -20}, {"id": 2}]})", true, {2}},
        {R"({"typeItem": 9, "dataSkin": []})", false, {}},
        {R"({"typeItem": 0, "dataSkin": [{"id": 1e12}]})", false, {}},
        {R"({"typeItem": 0, "dataSkin": [{"id": "one"}]})", false, {}},
        {R"({"typeItem": 0})", false, {}},
        {R"([1, 2])", false, {}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // The texts are all well-formed JSON, so parse does not throw and a refusal comes from
        // FromJson.
        auto data = DataItemDecor::FromJson(nlohmann::json::parse(c.json), "test");
        ASSERT_EQ(data.has_value(), c.loads) << c.json;
        if (!data) continue;
        std::vector<int32_t> ids;
        for (auto& d : data->dataSkin)
            ids.push_back(d.id);
        EXPECT_EQ(ids, c.ids) << c.json;
    }
}

// Three icons call for three records. Index 1 already has one, which keeps its name; index 0 gets
// picture "s0" as a coin item at 2000; index 2 has an icon but no sprite, so its sprite stays
// empty and the log says so.
TEST(DataItemDecorTest, AddMissingItemDataFillsPictureIndexesAsCoinItems) {
    DataItemDecor data;
    data.dataSkin = {{1, "kept", TypeUnlockItemDecor::free, 0, "s1", "i1"}, {}};
    data._icons = {"i0", "i1", "i2"};
    data._sprites = {"s0"};
    engine::LogCapture log;
    data.AddMissingItemData();
    ASSERT_EQ(data.dataSkin.size(), 3u);
    EXPECT_EQ(data.dataSkin[0].sprite, "s0");
    EXPECT_EQ(data.dataSkin[0].price, 2000);
    EXPECT_EQ(data.dataSkin[0].typeUnlock, TypeUnlockItemDecor::coin);
    EXPECT_EQ(data.dataSkin[1].name, "kept");
    EXPECT_EQ(data.dataSkin[2].icon, "i2");
    EXPECT_TRUE(data.dataSkin[2].sprite.empty());
    EXPECT_TRUE(log.Contains("[DataItemDecor] Index: 2 | Id: 2 | Sprite: null"));
}

} // namespace

/*
 * Checks how ingredients are loaded, grouped, numbered and looked up, first with small
 * hand-written assets and then with the shipped catalogue. The fixture tests write JSON files into
 * a temporary asset root and load them through a local DecorItemData, leaving the shared instance
 * out of it. The shipped tests turn the relations between assets into rules, such as picture
 * counts that must match the number of flours and sauces, so they fail when an asset is added
 * without its counterparts.
 */
#include "core/DecorItemData.h"

#include "core/CookItemListSO.h"
#include "core/TestAssetFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The default id of 99 is one that no case expects, so an item that Regroup failed to number
// stands out.
std::shared_ptr<DecorItemSO> Decor(const std::string& name, DecorType type, int32_t id = 99) {
    auto so = std::make_shared<DecorItemSO>();
    so->name = name;
    so->ItemType = type;
    so->Id = id;
    return so;
}

TEST(CookItemListSO, RegroupsByKindAndNumbersWithinEachKind) {
    using D = DecorType;
    struct Case {
        std::vector<std::pair<std::string, DecorType>> in;
        std::vector<std::pair<std::string, int32_t>> out; // name, Id
    };
    // Kinds come out in enum order, whatever the input order, and items keep their input order
    // within a kind. So s1, c1, s2 becomes c1, s1, s2, and the sauces get 0 and 1 while the
    // chicken starts again at 0.
    const Case cases[] = {
        {{}, {}},
        {{{"s1", D::Sauce}, {"c1", D::Chicken}, {"s2", D::Sauce}},
         {{"c1", 0}, {"s1", 0}, {"s2", 1}}},
        {{{"w1", D::Water},
          {"n1", D::Noodle},
          {"w2", D::Water},
          {"f1", D::Flour},
          {"n2", D::Noodle},
          {"c1", D::Chicken}},
         {{"c1", 0}, {"f1", 0}, {"n1", 0}, {"n2", 1}, {"w1", 0}, {"w2", 1}}},
        {{{"m1", D::Meat}}, {{"m1", 0}}},
    };
    for (auto& c : cases) {
        CookItemListSO list;
        for (auto& [name, type] : c.in)
            list.Items.push_back(Decor(name, type));
        list.Regroup();
        std::vector<std::pair<std::string, int32_t>> got;
        for (auto& item : list.Items)
            got.emplace_back(item->name, item->Id);
        EXPECT_EQ(got, c.out);
    }
}

class DecorItemDataTest : public TestAssetFolder {};

TEST_F(DecorItemDataTest, LoadsEveryKindInAssetNameOrder) {
    // Written before a_leg but expected after it: the position comes from the asset name, not from
    // the order of creation.
    Asset("SO/DecorItem/b_wing", R"({"Type": "DecorItemSO", "Id": 1, "ItemType": 0,
        "ItemIMGFlour": ["w_f0", "w_f1"], "UnlockType": 1, "Price": 120, "LevelRequire": 3})");
    Asset("SO/DecorItem/a_leg", R"({"Type": "DecorItemSO", "Id": 0, "ItemType": 0})");
    Asset("SO/DecorItem/c_honey", R"({"Type": "DecorItemSO", "Id": 0, "ItemType": 2,
        "Name": "honey", "UnlockType": 2})");
    // An asset of another type in the same folder has to be passed over without disturbing the
    // rest.
    Asset("SO/DecorItem/notes", R"({"Type": "Something"})");
    DecorItemData data;
    data.ClearData();
    auto& chicken = data.GetDecorItemByType(DecorType::Chicken);
    ASSERT_EQ(chicken.size(), 2u);
    EXPECT_EQ(chicken[0]->name, "a_leg");
    EXPECT_EQ(chicken[1]->name, "b_wing");
    EXPECT_EQ(chicken[1]->UnlockType, UnlockType::Coin);
    EXPECT_EQ(chicken[1]->Price, 120);
    EXPECT_EQ(chicken[1]->LevelRequire, 3);
    EXPECT_EQ(chicken[1]->ItemIMGFlour, (std::vector<std::string>{"w_f0", "w_f1"}));
    auto& sauces = data.GetDecorItemByType(DecorType::Sauce);
    ASSERT_EQ(sauces.size(), 1u);
    EXPECT_EQ(sauces[0]->Name, "honey");
    EXPECT_EQ(sauces[0]->UnlockType, UnlockType::Ads);
    // A kind without ingredients is an empty list, and so is a number outside the kinds.
    EXPECT_TRUE(data.GetDecorItemByType(DecorType::Water).empty());
    // The lookup uses find on a const map, so asking for an unknown kind neither inserts an entry
    // nor fails.
    EXPECT_TRUE(data.GetDecorItemByType(static_cast<DecorType>(42)).empty());
    EXPECT_EQ(data.GetDecorItem(DecorType::Chicken, 1)->name, "b_wing");
    // Ids are unique only within a kind: 1 exists among the chicken pieces, but the only sauce has
    // 0.
    EXPECT_EQ(data.GetDecorItem(DecorType::Sauce, 1), nullptr);
}

// A "Type" that is not a text is simply not an ingredient: it used to throw out of the loaders.
TEST_F(DecorItemDataTest, ATagThatIsNotATextIsNotAnIngredient) {
    Asset("SO/DecorItem/a_odd", R"({"Type": ["DecorItemSO"], "ItemType": 0})");
    Asset("SO/DecorItem/b_num", R"({"Type": 7, "ItemType": 0})");
    Asset("SO/DecorItem/c_leg", R"({"Type": "DecorItemSO", "ItemType": 0})");
    engine::LogCapture log;
    DecorItemData data;
    // The folder load skips both odd assets and still reaches the good one listed after them.
    ASSERT_NO_THROW(data.ClearData());
    ASSERT_EQ(data.GetDecorItemByType(DecorType::Chicken).size(), 1u);
    EXPECT_EQ(data.GetDecorItemByType(DecorType::Chicken)[0]->name, "c_leg");
    std::shared_ptr<DecorItemSO> odd;
    // Asking for the same asset by path is stricter than the folder scan: it returns null and also
    // logs an error, since the caller expected an ingredient there.
    ASSERT_NO_THROW(odd = DecorItemSO::Load("SO/DecorItem/a_odd"));
    EXPECT_EQ(odd, nullptr);
    EXPECT_TRUE(
        log.Contains("SO/DecorItem/a_odd is not a dish ingredient", engine::LogLevel::Error));
}

TEST_F(DecorItemDataTest, ReloadForgetsRemovedIngredients) {
    Asset("SO/DecorItem/a", R"({"Type": "DecorItemSO", "ItemType": 6})");
    DecorItemData data;
    data.ClearData();
    ASSERT_EQ(data.GetDecorItemByType(DecorType::Water).size(), 1u);
    // The second load must look at the disk again and start from empty lists; merging into the old
    // ones would keep the removed item.
    std::filesystem::remove(root / "SO/DecorItem/a.json");
    data.ClearData();
    EXPECT_TRUE(data.GetDecorItemByType(DecorType::Water).empty());
}

TEST_F(DecorItemDataTest, ListLoadRegroupsAndLeavesOutWhatIsMissing) {
    Asset("SO/DecorItem/s1", R"({"Type": "DecorItemSO", "Id": 7, "ItemType": 2})");
    Asset("SO/DecorItem/c1", R"({"Type": "DecorItemSO", "Id": 7, "ItemType": 0})");
    // Both existing items carry Id 7 in their files, so the zeros expected below can only come
    // from regrouping. The missing path between them must cost one error and no gap in the list.
    Asset("SO/lists/all", R"({"Type": "CookItemListSO",
        "Items": ["SO/DecorItem/s1", "SO/DecorItem/gone", "SO/DecorItem/c1"]})");
    engine::LogCapture log;
    auto list = CookItemListSO::Load("SO/lists/all");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items[0]->name, "c1");
    EXPECT_EQ(list->Items[0]->Id, 0);
    EXPECT_EQ(list->Items[1]->Id, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(DecorItemSO, SpriteAtNeverReadsPastTheList) {
    const std::vector<std::string> sprites = {"a", "b"};
    EXPECT_EQ(SpriteAt(sprites, 1), "b");
    // Index 2 equals the size, which is the first position past the end.
    EXPECT_EQ(SpriteAt(sprites, 2), "");
    EXPECT_EQ(SpriteAt(sprites, -1), "");
    EXPECT_EQ(SpriteAt({}, 0), "");
}

// The shipped catalogue: enough of every kind, numbered in catalogue order, a chicken look for
// every flour and sauce, and the first of each kind free for the starting save.
TEST(DecorItemDataShipped, CatalogueIsCompleteAndConsistent) {
    TestAssetFolder::UseShippedAssets();
    DecorItemData data;
    data.ClearData();
    const std::pair<DecorType, size_t> least[] = {{DecorType::Chicken, 3},   {DecorType::Flour, 3},
                                                  {DecorType::Sauce, 4},     {DecorType::Noodle, 3},
                                                  {DecorType::Vegetable, 3}, {DecorType::Meat, 3},
                                                  {DecorType::Water, 5}};
    std::set<UnlockType> unlocks;
    for (auto& [type, count] : least) {
        auto& list = data.GetDecorItemByType(type);
        EXPECT_GE(list.size(), count) << ToString(type);
        for (size_t i = 0; i < list.size(); ++i) {
            // The Id must equal the position in asset-name order. Saves refer to ingredients by
            // kind and Id, so a new asset whose name sorts into the middle would force later Ids
            // to shift and change what existing saves mean; one that sorts last avoids this.
            EXPECT_EQ(list[i]->Id, static_cast<int32_t>(i)) << list[i]->name;
            EXPECT_FALSE(list[i]->Icon.empty()) << list[i]->name;
            EXPECT_FALSE(list[i]->ItemIMG.empty()) << list[i]->name;
            unlocks.insert(list[i]->UnlockType);
        }
        // Stops the test before list[0] is read from an empty list.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0]->UnlockType, UnlockType::Free) << ToString(type);
        EXPECT_LE(list[0]->LevelRequire, 1) << ToString(type);
    }
    EXPECT_EQ(unlocks.size(), 3u); // free, coin and ad unlocks all appear
    size_t flours = data.GetDecorItemByType(DecorType::Flour).size();
    size_t sauces = data.GetDecorItemByType(DecorType::Sauce).size();
    for (auto& piece : data.GetDecorItemByType(DecorType::Chicken)) {
        // Raw and cooked pictures are counted per flour and sauce pictures per sauce, so adding a
        // flour means adding one entry to both of the first two lists of every chicken piece.
        EXPECT_EQ(piece->ItemIMGFlour.size(), flours) << piece->name;
        EXPECT_EQ(piece->ItemIMGCookeds.size(), flours) << piece->name;
        EXPECT_EQ(piece->ItemIMGSauce.size(), sauces) << piece->name;
    }
    for (auto type : {DecorType::Vegetable, DecorType::Meat})
        for (auto& topping : data.GetDecorItemByType(type)) {
            EXPECT_EQ(topping->ItemIMGFlour.size(), 1u) << topping->name;   // raw in the pot
            EXPECT_EQ(topping->ItemIMGCookeds.size(), 1u) << topping->name; // cooked in the pot
            EXPECT_FALSE(topping->ItemIMGSauce.empty()) << topping->name;   // over the bowl
        }
    for (auto type : {DecorType::Sauce, DecorType::Water})
        for (auto& item : data.GetDecorItemByType(type))
            EXPECT_FALSE(item->Name.empty()) << item->name; // their animations' skin
}

TEST(DecorItemDataShipped, StartingSaveOwnsExistingIngredients) {
    TestAssetFolder::UseShippedAssets();
    DecorItemData data;
    data.ClearData();
    auto save = engine::AssetStore::LoadJson("json/user-savegame-default");
    ASSERT_TRUE(save);
    auto& decors = (*save)["DecorSavegames"]["Decors"];
    // Seven entries, as many as there are kinds. Stopping here also keeps the loop from passing
    // trivially over an empty list.
    ASSERT_EQ(decors.size(), 7u);
    for (auto& d : decors) {
        auto type = static_cast<DecorType>(d["DecorType"].get<int32_t>());
        // Looks up by kind and Id together, because an Id alone does not identify an ingredient.
        EXPECT_NE(data.GetDecorItem(type, d["Id"].get<int32_t>()), nullptr) << ToString(type);
    }
}

} // namespace

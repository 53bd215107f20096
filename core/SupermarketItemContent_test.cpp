// The shipped catalogue: every product and blind-bag item is complete, fits its kind, and names
// pictures the atlas has.
#include "core/SupermarketItemData.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace {
using engine::LogCapture;
using engine::LogLevel;

// Reloads the real catalogue for each test and empties the static registry afterwards, so no
// records carry over into the next test. The number of errors logged while loading is kept for the
// test that judges it.
class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        // The capture must exist before ClearData runs, or the messages of the load would not be
        // counted.
        LogCapture log;
        SupermarketItemData::ClearData();
        loadErrors = log.Count(LogLevel::Error);
    }
    void TearDown() override { SupermarketItemData::Reset(); }

    // Every product and every blind-bag item.
    std::vector<std::shared_ptr<const SupermarketItemSO>> All() const {
        std::vector<std::shared_ptr<const SupermarketItemSO>> all(
            SupermarketItemData::Items().begin(), SupermarketItemData::Items().end());
        // Needs a loaded blind list, since the optional is dereferenced here. Blind items follow
        // the products, both as pointers to the base type.
        for (auto& b : SupermarketItemData::BlindItemList()->Items)
            all.push_back(b);
        return all;
    }
    size_t loadErrors = 0;
};

TEST_F(ShippedCatalogue, LoadsCleanlyWithEnoughProductsAndBlindItems) {
    EXPECT_EQ(loadErrors, 0u);
    // Lower bounds, so the catalogue can grow without a change here.
    EXPECT_GE(SupermarketItemData::Items().size(), 30u);
    ASSERT_TRUE(SupermarketItemData::BlindItemList());
    EXPECT_GE(SupermarketItemData::BlindItemList()->Items.size(), 15u);
    for (auto type : {"drink", "gacha"}) {
        // A list that failed to load has no entry in Types, so this stops the test before at()
        // would throw.
        ASSERT_TRUE(SupermarketItemData::Types().count(type)) << type;
        EXPECT_FALSE(SupermarketItemData::Types().at(type).Items.empty()) << type;
    }
    // Both product folders contribute.
    std::set<std::string> folders;
    // Cuts the asset name off the path. Because the set is compared as a whole, a product from a
    // third folder fails as well as an empty folder.
    for (auto& p : SupermarketItemData::Items())
        folders.insert(p->AssetPath.substr(0, p->AssetPath.find_last_of('/')));
    EXPECT_EQ(folders,
              (std::set<std::string>{"SO/SupermarketItem-1", "SO/SupermarketItem-1/new-food"}));
}

TEST_F(ShippedCatalogue, MailGiftsNameRealProducts) {
    auto mail = engine::AssetStore::LoadJson("SO/Mail/DataMailReward");
    ASSERT_TRUE(mail);
    int foods = 0;
    for (auto& row : (*mail)["ItemMailDatas"]) {
        std::string name = row.value("ItemsRewad", std::string());
        if (name.empty()) continue;
        ++foods;
        EXPECT_TRUE(SupermarketItemData::GetItem(name) || SupermarketItemData::GetItemInBlind(name))
            << name;
    }
    // Guards the loop above: if the field name didn't match the asset, every row would look empty
    // and be skipped without a failure.
    EXPECT_GE(foods, 4);
    for (auto name : {"StrawberryMilk", "ChocoCone", "CupNoodle", "RiceBall"})
        EXPECT_TRUE(SupermarketItemData::GetItem(name)) << name;
}

TEST_F(ShippedCatalogue, BlindItemsCoverEveryBagKindAndTheSecretFoods) {
    std::map<BlindType, int> perType;
    std::set<int32_t> ids, secret;
    for (auto& b : SupermarketItemData::BlindItemList()->Items) {
        ++perType[b->BlindType];
        EXPECT_TRUE(ids.insert(b->Id).second) << "id " << b->Id << " twice";
        if (SupermarketItemData::IsSecerectFood(b.get())) secret.insert(b->Id);
        EXPECT_TRUE(SupermarketItemData::IsBlindBoxItem(b.get())) << b->name;
        // A drink bag's items are drinks for the streamer's reach too.
        EXPECT_EQ(SupermarketItemData::IsDrinkItem(b.get()), b->BlindType == BlindType::Drink)
            << b->name;
    }
    EXPECT_EQ(secret, (std::set<int32_t>{2, 9, 12}));
    // operator[] adds a missing kind with count 0, which then fails the bound.
    for (auto t : {BlindType::Drink, BlindType::MainDishes, BlindType::SideDishes})
        EXPECT_GE(perType[t], 2) << static_cast<int>(t);
    // The three kinds are in the map by now, so a size of 3 means no item has a fourth.
    EXPECT_EQ(perType.size(), 3u);
}

TEST_F(ShippedCatalogue, RecordsFitTheirFoodAndPayMoreThanTheyCost) {
    std::set<std::string> names;
    for (auto& item : All()) {
        const std::string& n = item->name;
        EXPECT_TRUE(EmotionTypeFromInt(static_cast<int32_t>(item->Emotion))) << n;
        EXPECT_NE(item->Emotion, EmotionType::None) << n;
        EXPECT_TRUE(SoundTypeFromInt(static_cast<int32_t>(item->EatSound))) << n;
        EXPECT_NE(item->EatSound, SoundType::Non) << n;
        EXPECT_GT(item->Price, 0) << n;
        EXPECT_GT(item->OffsetScaleOnTable, 0.5f) << n;
        EXPECT_LT(item->OffsetScaleOnTable, 1.5f) << n;
        // The bonus has to survive rounding: a price of 10 with 5 percent gives 10.5, which rounds
        // to the even 10 and fails. A gacha product is paid its bonus alone, so there the bonus
        // itself must exceed the price.
        EXPECT_GT(SupermarketItemData::ClaimCoins(item.get()), item->Price) << n;
        // One bite is taken off for a box, so a boxed item needs a count of at least 3, an unboxed
        // one 2.
        EXPECT_GE(item->BitesToFinish() - (item->HasBox() ? 1 : 0), 2) << n << ": too few bites";
        // Drinks are drunk; nothing else makes a drinking sound.
        bool drinkSound = item->EatSound == SoundType::Drink || item->EatSound == SoundType::Slurp;
        if (SupermarketItemData::IsDrinkItem(item.get())) {
            EXPECT_TRUE(drinkSound) << n;
        }
        // The reverse check covers Drink only; a food outside the drink list may still have Slurp.
        if (item->EatSound == SoundType::Drink) {
            EXPECT_TRUE(SupermarketItemData::IsDrinkItem(item.get())) << n;
        }
        // Blind items are left out because GetItem searches the products alone. It returns the
        // first match, so a second product of the same name could not be reached by name.
        if (!SupermarketItemData::IsBlindBoxItem(item.get())) {
            EXPECT_TRUE(names.insert(n).second) << n << " twice among the products";
        }
    }
    // ASSERT_TRUE leaves only the lambda, so one missing product is reported and the remaining
    // calls still run.
    auto is = [](const char* name, EmotionType e, SoundType s) {
        auto p = SupermarketItemData::GetItem(name);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->Emotion, e) << name;
        EXPECT_EQ(p->EatSound, s) << name;
    };
    is("SourGummy", EmotionType::Sour, SoundType::Candy);
    is("ChiliChips", EmotionType::Spicy, SoundType::Crunchy);
    is("ChocoCone", EmotionType::Freeze, SoundType::Cornice);
    is("ColaBottle", EmotionType::Burp, SoundType::Drink);
}

// The atlas index of this build, when the atlas has been packed.
std::optional<nlohmann::json> BuiltAtlas(const char* file) {
    std::string path = std::string(NOMCAST_BINARY_DIR) + "/assets/atlas/" + file;
    if (!std::filesystem::exists(path)) return std::nullopt;
    auto text = engine::FileSystem::ReadFile(path);
    if (!text) return std::nullopt;
    // With exceptions switched off, broken JSON comes back as a discarded value and is treated
    // like an absent file.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Every name the atlas answers to (aliases such as "cola_4" are keys of their own).
std::set<std::string> SpriteNames(const nlohmann::json& atlas) {
    std::set<std::string> names;
    for (auto& [name, sprite] : atlas.at("sprites").items())
        names.insert(name);
    return names;
}

TEST_F(ShippedCatalogue, EveryPictureIsInTheAtlas) {
    auto atlas = BuiltAtlas("atlas.json");
    // The atlas is a product of the build, so its absence skips the test instead of failing it.
    if (!atlas) GTEST_SKIP() << "no packed atlas in this build (build atlas_assets)";
    auto sprites = SpriteNames(*atlas);
    ASSERT_FALSE(sprites.empty());
    // May be absent on its own; then only the comparison with the drawing's steps is left out.
    auto steps = BuiltAtlas("steps.json");
    for (auto& item : All()) {
        ASSERT_FALSE(item->Steps.empty()) << item->name;
        for (auto& s : item->Steps) {
            EXPECT_TRUE(sprites.count(s)) << item->name << " names a missing picture " << s;
        }
        if (!item->Tool.empty()) {
            EXPECT_TRUE(sprites.count(item->Tool)) << item->name << " holds " << item->Tool;
        }
        // The record lists exactly the pictures the atlas made for its drawing.
        std::string drawing = item->GetIcon().substr(0, item->GetIcon().find_last_of('_'));
        // The drawing's name is the icon's up to its last underscore: "cola_4" gives "cola". A
        // name without an underscore is kept whole, as substr then takes everything.
        if (steps && steps->contains(drawing)) {
            // Compared as vectors, so the order of the steps counts as well as their names.
            EXPECT_EQ((*steps)[drawing].get<std::vector<std::string>>(), item->Steps) << item->name;
        }
    }
    // These names are written out by hand, apart from the records' own lists, so renaming one in
    // the atlas means changing it here.
    for (auto bag : {"blind_bag_drink", "blind_bag_main", "blind_bag_side", "blind_bag_drink_open",
                     "blind_bag_main_open", "blind_bag_side_open", "blind_box"})
        EXPECT_TRUE(sprites.count(bag)) << bag;
}
} // namespace

/*
 * Checks the product registry against small catalogues written to disk as JSON assets. The fixture
 * points AssetStore at a temporary root and resets the registry; a test then writes its assets,
 * calls ClearData to load them, and asks for lookups, categories and coins. The registry is
 * reached through static calls and its state would outlive a test, so it is reset before and
 * after. The plain tests after the fixture build product and blind-bag lists in memory and
 * exercise sorting and table import without the registry.
 */
#include "core/SupermarketItemData.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

// A throw-away asset root holding a small catalogue.
class SupermarketCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test binaries running at the same time apart, and the counter does
        // the same for tests within one process. A folder left by an earlier process with the same
        // id is removed first, because stray assets in it would be loaded into the catalogue.
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() /
               ("nomcast-market-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(root);
        engine::AssetStore::SetRoots({root.string()});
        SupermarketItemData::Reset();
    }
    void TearDown() override {
        SupermarketItemData::Reset();
        // With an error_code, remove_all reports a failed delete there instead of throwing a
        // filesystem_error out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const std::string& rel, const nlohmann::json& j) const {
        fs::path p = root / (rel + ".json");
        // An ofstream does not create missing folders, so a nested path such as new-food/Mochi
        // needs them made first.
        fs::create_directories(p.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a load reads it.
        std::ofstream(p) << j.dump();
    }
    void Product(const std::string& rel, int price = 10, int bonus = 0,
                 const char* kind = "SupermarketItemSO") const {
        // The braced pairs become a JSON object, while the lone braced string of Steps becomes an
        // array with one element.
        Write(rel, {{"Type", kind}, {"Steps", {"x_1"}}, {"Price", price}, {"BonusPercent", bonus}});
    }
    void Blind(const std::string& rel, int id, int type = 0) const {
        Write(rel,
              {{"Type", "BlindShipItemSO"}, {"Id", id}, {"BlindType", type}, {"Steps", {"b_1"}}});
    }
    void List(const std::string& rel, const char* kind, std::vector<std::string> items) const {
        Write(rel, {{"Type", kind}, {"Items", items}});
    }
    // The folders, the two category lists and the blind list of a typical catalogue.
    void Typical() const {
        // Zebra is written before Apple, so the writing order differs from the name order that the
        // tests expect.
        Product("SO/SupermarketItem-1/Zebra");
        Product("SO/SupermarketItem-1/Apple", 30, 25);
        Product("SO/SupermarketItem-1/Cola", 20);
        Product("SO/SupermarketItem-1/new-food/Mochi", 300, 15);
        Product("SO/SupermarketItem-1/new-food/Bun");
        Write("SO/SupermarketItem-1/dish", {{"Type", "CookMukbangItemSO"}, {"Steps", {"d_1"}}});
        Blind("SO/blindship/items/Cola", 4);
        // Id 9 is one of the secret-food ids, while the blind-bag Cola has id 4, which is not. The
        // category test relies on this.
        Blind("SO/blindship/items/Star", 9, 1);
        // The second path carries the .json suffix. NormalAssetPath strips it, so the entry still
        // names the same asset as the suffixless path in the blind list.
        List("SO/DrinkItems", "SupermarketItemListSO",
             {"SO/SupermarketItem-1/Cola", "SO/blindship/items/Star.json"});
        List("SO/foodgacha", "SupermarketItemListSO", {"SO/SupermarketItem-1/new-food/Mochi"});
        List("SO/blindship/blinditemlist", "BlindItemListSO",
             {"SO/blindship/items/Star", "SO/blindship/items/Cola"});
    }
    // Keeps the registry's order, so comparing the result checks the order as well as the content.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& i : SupermarketItemData::Items())
            out.push_back(i->name);
        return out;
    }
    fs::path root;
};

// Having the files on disk is not enough: before ClearData runs, lookups give null and category
// questions give false, although Apple and Star already exist as assets.
TEST_F(SupermarketCatalogue, NothingIsFoundBeforeTheFirstLoad) {
    Typical();
    EXPECT_EQ(SupermarketItemData::GetItem("Apple"), nullptr);
    EXPECT_EQ(SupermarketItemData::GetItemInBlind("Star"), nullptr);
    SupermarketItemSO any;
    EXPECT_FALSE(SupermarketItemData::IsDrinkItem(&any));
    EXPECT_FALSE(SupermarketItemData::IsBlindBoxItem(&any));
}

// The expected sequence is two sorted folders, one after the other, not one global sort: Bun would
// otherwise stand between Apple and Cola. Index 3 is therefore the first product of new-food, and
// its AssetPath shows the folder it came from.
TEST_F(SupermarketCatalogue, ProductsComeFolderByFolderInNameOrder) {
    Typical();
    SupermarketItemData::ClearData();
    // The cooked dish beside the products is another kind and stays out.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Apple", "Cola", "Zebra", "Bun", "Mochi"}));
    EXPECT_EQ(SupermarketItemData::Items()[3]->AssetPath, "SO/SupermarketItem-1/new-food/Bun");
}

TEST_F(SupermarketCatalogue, LookupsAreExactAndCaseSensitive) {
    Typical();
    SupermarketItemData::ClearData();
    // The fatal check comes first because the next line dereferences the result; a null would
    // crash the binary rather than fail one test.
    ASSERT_NE(SupermarketItemData::GetItem("Apple"), nullptr);
    EXPECT_EQ(SupermarketItemData::GetItem("Apple")->Price, 30);
    EXPECT_EQ(SupermarketItemData::GetItem("Mochi")->name, "Mochi");
    EXPECT_EQ(SupermarketItemData::GetItem("apple"), nullptr);
    EXPECT_EQ(SupermarketItemData::GetItem("Appl"), nullptr);
    EXPECT_EQ(SupermarketItemData::GetItem(""), nullptr);
    EXPECT_EQ(SupermarketItemData::GetItem("Star"), nullptr); // only in the blind list
    ASSERT_NE(SupermarketItemData::GetItemInBlind("Star"), nullptr);
    EXPECT_EQ(SupermarketItemData::GetItemInBlind("Star")->Id, 9);
    EXPECT_EQ(SupermarketItemData::GetItemInBlind("Apple"), nullptr);
}

// Both Cola assets have the same name, so a category answer has to depend on the asset path. The
// drink list names SO/SupermarketItem-1/Cola and the blind list names SO/blindship/items/Cola, and
// each record is a member of just one of them.
TEST_F(SupermarketCatalogue, ANameInBothPlacesIsTwoDifferentRecords) {
    Typical();
    SupermarketItemData::ClearData();
    auto product = SupermarketItemData::GetItem("Cola");
    auto blind = SupermarketItemData::GetItemInBlind("Cola");
    ASSERT_TRUE(product && blind);
    EXPECT_EQ(product->Price, 20);
    EXPECT_EQ(blind->Id, 4);
    EXPECT_FALSE(SupermarketItemData::IsBlindBoxItem(product.get()));
    EXPECT_TRUE(SupermarketItemData::IsBlindBoxItem(blind.get()));
    EXPECT_TRUE(SupermarketItemData::IsDrinkItem(product.get()));
    EXPECT_FALSE(SupermarketItemData::IsDrinkItem(blind.get())); // the drink list names the product
}

// Categories may overlap: Star is both a drink and a blind-bag item, and its id 9 also makes it a
// secret food. A category name that the registry does not know, such as "dessert", and a null item
// both answer false instead of failing.
TEST_F(SupermarketCatalogue, CategoriesAnswerForTheirListsOnly) {
    Typical();
    SupermarketItemData::ClearData();
    auto mochi = SupermarketItemData::GetItem("Mochi");
    auto apple = SupermarketItemData::GetItem("Apple");
    auto star = SupermarketItemData::GetItemInBlind("Star");
    EXPECT_TRUE(SupermarketItemData::IsGachaItem(mochi.get()));
    EXPECT_FALSE(SupermarketItemData::IsDrinkItem(mochi.get()));
    EXPECT_FALSE(SupermarketItemData::IsGachaItem(apple.get()));
    EXPECT_TRUE(SupermarketItemData::IsDrinkItem(star.get())); // a blind-bag drink
    EXPECT_TRUE(SupermarketItemData::IsSecerectFood(star.get()));
    EXPECT_FALSE(SupermarketItemData::IsType("dessert", mochi.get()));
    EXPECT_FALSE(SupermarketItemData::IsGachaItem(nullptr));
    EXPECT_FALSE(SupermarketItemData::IsBlindBoxItem(nullptr));
    EXPECT_FALSE(SupermarketItemData::IsSecerectFood(nullptr));
    // The list shares the registry's record instead of loading a second copy.
    EXPECT_EQ(SupermarketItemData::Types().at("gacha").Items.front(), mochi);
}

// Mochi costs 300 with a bonus of 15 and pays exactly 15; the percentage rule would give 345.
// Apple is not a gacha product, so 30 plus 25 percent is 37.5, a tie that goes to the even 38. A
// null item earns 0.
TEST_F(SupermarketCatalogue, GachaProductsPayTheirBonusFlat) {
    Typical();
    SupermarketItemData::ClearData();
    EXPECT_EQ(SupermarketItemData::ClaimCoins(SupermarketItemData::GetItem("Mochi").get()), 15);
    EXPECT_EQ(SupermarketItemData::ClaimCoins(SupermarketItemData::GetItem("Apple").get()), 38);
    EXPECT_EQ(SupermarketItemData::ClaimCoins(nullptr), 0);
}

// A reload builds new records, but holders of old ones must still get the right category answers.
// That works when membership goes by asset path rather than by address, as
// SupermarketItemListSO::Contains does through IsSameAsset.
TEST_F(SupermarketCatalogue, ReloadingKeepsOldRecordsRecognised) {
    Typical();
    SupermarketItemData::ClearData();
    auto mochi = SupermarketItemData::GetItem("Mochi"); // held by a run across the reload
    auto star = SupermarketItemData::GetItemInBlind("Star");
    SupermarketItemData::ClearData();
    // The old record is still held here, so its address cannot be reused and the inequality really
    // shows that a new record was made.
    EXPECT_NE(SupermarketItemData::GetItem("Mochi"), mochi);
    EXPECT_TRUE(SupermarketItemData::IsGachaItem(mochi.get()));
    EXPECT_TRUE(SupermarketItemData::IsBlindBoxItem(star.get()));
    EXPECT_EQ(SupermarketItemData::Items().size(), 5u); // replaced, not appended
}

// With no list assets present the load still completes and the product is found. Categories answer
// false, the blind list is absent rather than empty, and the missing asset is reported as an
// error.
TEST_F(SupermarketCatalogue, MissingListsMakeTheQuestionsFalse) {
    Product("SO/SupermarketItem-1/Cola");
    // The capture has to exist before ClearData, since the messages of interest are logged during
    // the load.
    LogCapture log;
    SupermarketItemData::ClearData();
    auto cola = SupermarketItemData::GetItem("Cola");
    ASSERT_NE(cola, nullptr);
    EXPECT_FALSE(SupermarketItemData::IsDrinkItem(cola.get()));
    EXPECT_FALSE(SupermarketItemData::IsBlindBoxItem(cola.get()));
    EXPECT_FALSE(SupermarketItemData::BlindItemList());
    EXPECT_EQ(SupermarketItemData::GetItemInBlind("Cola"), nullptr);
    EXPECT_TRUE(log.Contains("SO/blindship/blinditemlist", LogLevel::Error));
}

TEST_F(SupermarketCatalogue, BrokenEntriesAreLoggedAndLeftOut) {
    Product("SO/SupermarketItem-1/Cola");
    fs::create_directories(root / "SO/SupermarketItem-1");
    // Written by hand because Write dumps a complete JSON value, and this case needs text that is
    // cut off in the middle of an object.
    std::ofstream(root / "SO/SupermarketItem-1/Broken.json") << "{\"Type\": \"SupermarketItemSO\",";
    Write("SO/SupermarketItem-1/BadPrice", {{"Type", "SupermarketItemSO"}, {"Price", "cheap"}});
    Product("SO/blindship/items/Plain"); // a product, not a blind-bag item
    Blind("SO/blindship/items/Star", 2);
    // Three entries, one survivor: Plain loads but is of the wrong kind, Gone has no file, and
    // Star is valid. One bad entry must not cost the list its good ones.
    List("SO/blindship/blinditemlist", "BlindItemListSO",
         {"SO/blindship/items/Plain", "SO/blindship/items/Gone", "SO/blindship/items/Star"});
    List("SO/DrinkItems", "BlindItemListSO", {"SO/SupermarketItem-1/Cola"}); // wrong kind
    LogCapture log;
    SupermarketItemData::ClearData();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cola"}));
    ASSERT_TRUE(SupermarketItemData::BlindItemList());
    ASSERT_EQ(SupermarketItemData::BlindItemList()->Items.size(), 1u);
    EXPECT_EQ(SupermarketItemData::BlindItemList()->Items[0]->name, "Star");
    // A list of the wrong kind leaves no "drink" entry at all, rather than an empty one.
    EXPECT_EQ(SupermarketItemData::Types().count("drink"), 0u);
    EXPECT_TRUE(log.Contains("Plain, which is not a blind-bag item", LogLevel::Error));
    EXPECT_TRUE(log.Contains("SO/blindship/items/Gone", LogLevel::Error));
    EXPECT_TRUE(log.Contains("BadPrice", LogLevel::Error));
}

// A list whose "Type" is not a text is not a list (logged); it used to throw out of the loader.
TEST_F(SupermarketCatalogue, AListTagThatIsNotATextIsNotAList) {
    Product("SO/SupermarketItem-1/Cola");
    // The right kind name sits inside an array here, so the text matches but the JSON type does
    // not. ReadListPaths has to test for a string before it compares.
    Write("SO/DrinkItems",
          {{"Type", {"SupermarketItemListSO"}}, {"Items", {"SO/SupermarketItem-1/Cola"}}});
    Write("SO/blindship/blinditemlist", {{"Type", 3}, {"Items", nlohmann::json::array()}});
    LogCapture log;
    ASSERT_NO_THROW(SupermarketItemData::ClearData());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cola"}));
    EXPECT_EQ(SupermarketItemData::Types().count("drink"), 0u);
    EXPECT_FALSE(SupermarketItemData::BlindItemList());
    EXPECT_TRUE(log.Contains("SO/DrinkItems is not a SupermarketItemListSO", LogLevel::Error));
    EXPECT_TRUE(log.Contains("is not a BlindItemListSO", LogLevel::Error));
}

// Checks that product lists order by name and blind-bag lists by id, with ties left in place.
TEST(SupermarketItemListSO, SortByNameAndSortByIdAreStable) {
    SupermarketItemListSO list;
    for (auto n : {"Pear", "Apple", "Kiwi"}) {
        auto p = std::make_shared<SupermarketItemSO>();
        p->name = n;
        list.Items.push_back(p);
    }
    list.SortByName();
    EXPECT_EQ(list.Items[0]->name, "Apple");
    EXPECT_EQ(list.Items[2]->name, "Pear");

    BlindItemListSO blind;
    // The first element spells out std::pair so that the element type can be deduced; the bare
    // braces after it convert to that type.
    for (auto [n, id] : {std::pair{"c", 3}, {"a", 1}, {"b", 3}, {"d", 0}}) {
        auto b = std::make_shared<BlindShipItemSO>();
        b->name = n;
        b->Id = id;
        blind.Items.push_back(b);
    }
    blind.Sort();
    std::string order;
    for (auto& b : blind.Items)
        order += b->name;
    EXPECT_EQ(order, "dacb"); // c before b: equal ids keep their order
}

// Rows are matched by name, so their order need not follow the list: Chips is the second item but
// the first row. A row for an unknown product or with an unreadable cell is skipped with a
// warning, and the import as a whole still returns true.
TEST(SupermarketItemListSO, ProductTableUpdatesMatchingProductsAndWarnsAboutOthers) {
    SupermarketItemListSO list;
    list.name = "Shelf";
    for (auto n : {"Cola", "Chips"}) {
        auto p = std::make_shared<SupermarketItemSO>();
        p->name = n;
        p->Price = 1;
        p->Tool = "straw";
        list.Items.push_back(p);
    }
    LogCapture log;
    EXPECT_TRUE(list.ImportTable(R"({"Items": [
        {"Name": "Chips", "Emotion": 16, "EatSound": 4, "Price": 30, "BonusPercent": 40},
        {"Name": "Ghost", "Emotion": 1, "EatSound": 1, "Price": 9, "BonusPercent": 9},
        {"Name": "Cola", "Emotion": 2, "EatSound": 1, "Price": "x", "BonusPercent": 20}]})"));
    // The reference stays valid through the later imports because ImportTable writes into the
    // existing records and never replaces them.
    auto& chips = *list.Items[1];
    EXPECT_EQ(chips.Emotion, EmotionType::Spicy);
    EXPECT_EQ(chips.EatSound, SoundType::Crunchy);
    EXPECT_EQ(chips.Price, 30);
    EXPECT_EQ(chips.BonusPercent, 40);
    EXPECT_EQ(chips.Tool, "straw");     // not a table column
    EXPECT_EQ(list.Items[0]->Price, 1); // its bad row changed nothing
    EXPECT_EQ(list.Items[0]->Emotion, EmotionType::None);
    EXPECT_TRUE(log.Contains("Updated: Chips", LogLevel::Info));
    EXPECT_FALSE(log.Contains("Updated: Cola"));
    EXPECT_TRUE(log.Contains("Ghost", LogLevel::Warning));

    // Each text fails the shape check in a different way, the last by a row that is not an object.
    // All are refused as a whole with exactly one warning, which is why the log is cleared on each
    // pass.
    for (const char* bad : {"", "[]", "{\"Rows\": []}", "{\"Items\": 3}", "{\"Items\": [1]}"}) {
        log.Clear();
        EXPECT_FALSE(list.ImportTable(bad)) << bad;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << bad;
    }
    EXPECT_EQ(chips.Price, 30);
}

// Leaves the id and the other fields at their defaults, so a later change can be traced to the
// import.
std::shared_ptr<BlindShipItemSO> BlindItem(const std::string& name) {
    auto b = std::make_shared<BlindShipItemSO>();
    b->name = name;
    return b;
}

// Unlike the product table, which looks up each row by name, this import walks rows and items side
// by side in name order. Rows given as Fries, Burger, Soda therefore still meet items listed as
// Soda, Burger, Fries.
TEST(BlindItemListSO, TableRowsPairWithItemsInNameOrderUntilANameDiffers) {
    BlindItemListSO list;
    list.Items = {BlindItem("Soda"), BlindItem("Burger"), BlindItem("Fries")};
    auto row = [](const char* name, int id, int type) {
        return nlohmann::json{{"Id", id},           {"BlindType", type},      {"Name", name},
                              {"Emotion", 10},      {"EatSound", 2},          {"Price", 40},
                              {"BonusPercent", 30}, {"OffsetScaleOnTable", 2}};
    };
    LogCapture log;
    nlohmann::json table = {
        {"Items", {row("Fries", 11, 2), row("Burger", 9, 1), row("Soda", 0, 0)}}};
    EXPECT_TRUE(list.ImportTable(table.dump()));
    EXPECT_EQ(list.Items[0]->name, "Soda"); // the list keeps its own order
    EXPECT_EQ(list.Items[1]->Id, 9);
    EXPECT_EQ(list.Items[1]->BlindType, BlindType::MainDishes);
    EXPECT_EQ(list.Items[2]->Id, 11);
    EXPECT_EQ(list.Items[2]->Emotion, EmotionType::Happy);
    EXPECT_FLOAT_EQ(list.Items[2]->OffsetScaleOnTable, 2.0f);
    EXPECT_TRUE(log.Contains("Updated: Burger", LogLevel::Info));

    // "Burger" pairs, then "Chips" meets "Fries": the import stops there.
    log.Clear();
    table = {{"Items", {row("Burger", 5, 1), row("Chips", 6, 2), row("Soda", 7, 0)}}};
    EXPECT_FALSE(list.ImportTable(table.dump()));
    // Burger was paired before the mismatch and keeps its new id 5; nothing is rolled back. Fries
    // keeps 11 from the first import, and Soda keeps 0 although the table has a row for it,
    // because the walk had already stopped.
    EXPECT_EQ(list.Items[1]->Id, 5);
    EXPECT_EQ(list.Items[2]->Id, 11);
    EXPECT_EQ(list.Items[0]->Id, 0);
    EXPECT_TRUE(log.Contains("Chips", LogLevel::Warning));

    // A longer table is warned about; the pairs that exist are still copied.
    log.Clear();
    table = {
        {"Items", {row("Burger", 1, 1), row("Fries", 2, 2), row("Soda", 3, 0), row("Tea", 4, 0)}}};
    EXPECT_TRUE(list.ImportTable(table.dump()));
    // In name order Soda is the third pair and gets id 3. Tea is left without a partner and
    // accounts for the single warning.
    EXPECT_EQ(list.Items[0]->Id, 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}
} // namespace

// The bought product on a live table: every shape of product (plain, sealed, with a leftover,
// both, with a utensil, one picture) finishes after the right number of bites without ever asking
// for a picture outside its list; sealed ones open on the first touch; utensils go back to the
// table after each bite; leftovers stay. Also what a product pays, and the whole real catalogue
// eaten up.
#include "live/SupermarketItemMukbang.h"

#include "core/SupermarketItemData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "live/LiveTestSupport.h"
#include "shell/AudioManager.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>

using engine::PointerEventData;
using engine::Vec2;
using live_test::BusLog;
using live_test::LiveFixture;

namespace {

// Builds a product record with no flag for a box or a leftover: those follow from the step names
// alone, a last picture ending in "_0" for a sealed box and a first one ending in "_99" for a
// leftover. Picture order therefore matters, eaten first and whole last.
std::shared_ptr<SupermarketItemSO> Product(std::vector<std::string> steps, std::string tool = "",
                                           int price = 10, int bonus = 0) {
    auto p = std::make_shared<SupermarketItemSO>();
    p->name = "product";
    p->Steps = std::move(steps);
    p->Tool = std::move(tool);
    p->Price = price;
    p->BonusPercent = bonus;
    p->Emotion = EmotionType::Fresh;
    p->OffsetScaleOnTable = 0.8f;
    return p;
}

// Gives each test a bus, logs of the touch and drop notices, and the list of items that reported
// themselves done. The logs are shared by every item a test makes, so a test that loops over
// products has to clear them before counting.
class ProductItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.bus->AddObserver(ObserverTopics::TouchItem, {&touches, &BusLog::Heard});
        fx.bus->AddObserver(ObserverTopics::OnDropItem, {&drops, &BusLog::Heard});
    }
    // Wires by hand the parts the item reads through its handles. The icon sits under IconParent
    // while the tool hangs from the product itself, so the table scale that Init puts on the
    // parent shrinks the icon and not the lifted tool.
    SupermarketItemMukbang* MakeItem() {
        auto* go = engine::NewUIObject("Product", fx.Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
        auto* item = go->AddComponent<SupermarketItemMukbang>();
        auto* holder = engine::NewUIObject("IconParent", go);
        item->_iconParent = engine::RectOf(holder);
        item->_icon = fx.Picture("Icon", holder, {540, 400});
        item->_tool = fx.Picture("Tool", go, {540, 400});
        item->onDone = [this](ItemMukbang* it) { done.push_back(it); };
        return item;
    }
    static PointerEventData At(Vec2 p) {
        PointerEventData e;
        e.position = p;
        return e;
    }
    // Reads the image's own active flag, the one HandleIconAt sets, whatever the state of its
    // parents.
    static bool IconShown(const SupermarketItemMukbang* item) {
        return item->Icon()->gameObject()->ActiveSelf();
    }
    static bool ToolShown(const SupermarketItemMukbang* item) {
        return item->Tool()->gameObject()->ActiveSelf();
    }
    static std::string IconSprite(const SupermarketItemMukbang* item) {
        return LiveFixture::SpriteOf(item->Icon());
    }

    LiveFixture fx;
    BusLog touches, drops;
    std::vector<ItemMukbang*> done;
};

// Feeds the product as the streamer would: a press whenever nothing is in the hand, then a
// bite. Every picture shown on the way must be one of the product's own.
struct Meal {
    int touchesToOpen = 0; // presses that only unsealed it
    // Calls to Consume, the finishing one included.
    int bites = 0;
    // Once false it stays false, so one bad picture anywhere in the meal is still seen at the end.
    bool allPicturesInList = true;
};
// Alternates presses and bites until the item is done. The limit stops a product that never
// finishes, but it counts bites only: a sealed item that refuses to open would keep the loop
// turning, since an opening press adds no bite.
Meal EatUp(SupermarketItemMukbang* item, int limit = 20) {
    Meal m;
    const auto& steps = item->Item()->Steps;
    auto inList = [&](const std::string& s) {
        return std::find(steps.begin(), steps.end(), s) != steps.end();
    };
    PointerEventData e;
    e.position = {540, 600};
    while (!item->IsDone() && m.bites < limit) {
        // A product eaten without a utensil stays in the hand and needs one press for the whole
        // meal; a utensil is hidden by each bite, so it is pressed again every time round.
        if (!item->Tool()->gameObject()->ActiveSelf()) {
            // Read before the press, because the press itself changes IsOpen. An opening press
            // lifts nothing, so the loop goes round for a second press before any bite.
            bool sealed = !item->IsOpen();
            item->OnPointerDown(e);
            if (sealed) {
                ++m.touchesToOpen;
                continue;
            }
        }
        item->Consume();
        ++m.bites;
        // With a utensil the tool image shows the record's Tool picture, which is not one of the
        // Steps, so only the icon is held to the list then.
        bool toolIsPicture = item->GetToolCase() == ToolCase::Nothing;
        // Sprites are checked even on hidden images, which catches a wrong picture set while the
        // icon is off the table.
        if (!inList(LiveFixture::SpriteOf(item->Icon())) ||
            (toolIsPicture && !inList(LiveFixture::SpriteOf(item->Tool()))))
            m.allPicturesInList = false;
        if (item->CurStep() < 0) m.allPicturesInList = false;
    }
    return m;
}

// Runs one table of product shapes through Init, EatUp and one extra bite, checking both the count
// of bites and the state left on the table.
TEST_F(ProductItemTest, EveryShapeOfProductFinishesAfterItsBites) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::string tool;
        int touchesToOpen, bites;
        bool leftoverShown; // the first picture stays on the table at the end
    };
    // Without a leftover the last bite happens at index 0, with one at index 1 or below. Three
    // plain chips start at 2 and go 2, 1, 0, done: three bites. The cup starts at 2 and ends from
    // 1: two bites. The boxed jelly starts at 1, opening takes it to 0, and the "at or below" test
    // ends it there on the first bite.
    const Case cases[] = {
        {"plain", {"chips_1", "chips_2", "chips_3"}, "", 0, 3, false},
        {"plain, one picture", {"candy_1"}, "", 0, 1, false},
        {"leftover", {"cup_99", "cup_1", "cup_2"}, "", 0, 2, true},
        {"leftover, one picture", {"wrap_99"}, "", 0, 1, true},
        {"boxed", {"cake_1", "cake_2", "cake_0"}, "", 1, 2, false},
        {"boxed, one picture", {"gift_0"}, "", 1, 1, false},
        {"boxed + leftover", {"soda_99", "soda_1", "soda_2", "soda_0"}, "", 1, 2, true},
        {"boxed + leftover, two pictures", {"jelly_99", "jelly_0"}, "", 1, 1, true},
        {"utensil", {"bowl_99", "bowl_1", "bowl_2", "bowl_3"}, "spoon", 0, 3, true},
        {"utensil, boxed + leftover",
         {"ramen_99", "ramen_1", "ramen_2", "ramen_0"},
         "fork",
         1,
         2,
         true},
        {"utensil, no leftover", {"pie_1", "pie_2"}, "fork", 0, 2, false},
    };
    for (const auto& c : cases) {
        SupermarketItemMukbang* item = MakeItem();
        done.clear();
        // Emptied for each case, or the check on the last release could pass on a notice from an
        // earlier product.
        drops.items.clear();
        ASSERT_TRUE(item->Init(Product(c.steps, c.tool))) << c.name;
        EXPECT_EQ(IconSprite(item), c.steps.back()) << c.name << ": the whole product lies there";
        Meal m = EatUp(item);
        EXPECT_TRUE(item->IsDone()) << c.name;
        EXPECT_EQ(m.touchesToOpen, c.touchesToOpen) << c.name;
        EXPECT_EQ(m.bites, c.bites) << c.name;
        EXPECT_TRUE(m.allPicturesInList) << c.name;
        EXPECT_EQ(item->CurStep(), 0) << c.name;
        // Comparing whole vectors checks the number of calls and the item passed in one go.
        EXPECT_EQ(done, std::vector<ItemMukbang*>{item}) << c.name << ": onDone once, with it";
        EXPECT_EQ(IconShown(item), c.leftoverShown) << c.name;
        if (c.leftoverShown) {
            EXPECT_EQ(IconSprite(item), c.steps.front()) << c.name;
        }
        EXPECT_FALSE(ToolShown(item)) << c.name;
        // Both endings reach HideTool, which posts the drop: with a leftover through HandleTool
        // seeing the item done, without one directly from Consume.
        ASSERT_FALSE(drops.items.empty()) << c.name << ": the streamer hears the last release";
        EXPECT_EQ(drops.items.back(), item) << c.name;
        // Consume returns at once on a done item. Without that guard index 0 would pass the finish
        // test again and onDone would be called a second time.
        item->Consume(); // a bite too many changes nothing
        EXPECT_EQ(done.size(), 1u) << c.name;
        EXPECT_EQ(item->CurStep(), 0) << c.name;
        engine::GameObject::Destroy(item->gameObject());
        fx.Frames(1);
    }
}

TEST_F(ProductItemTest, ASealedProductOpensOnTheFirstTouchWithItsSound) {
    std::vector<std::string> requested;
    fx.bus->gameObject()->AddComponent<AudioManager>();
    SceneSingletonRegistrar::RegisterAll(fx.bus->gameObject());
    // The loader only notes the clip names and returns no clip, so the test shows that the sound
    // was asked for without needing an audio asset.
    engine::AssetStore::RegisterLoader<engine::AudioClip>(
        [&requested](const std::string& name) -> std::shared_ptr<engine::AudioClip> {
            requested.push_back(name);
            return nullptr;
        });
    SupermarketItemMukbang* item = MakeItem();
    ASSERT_TRUE(item->Init(Product({"cake_99", "cake_1", "cake_2", "cake_0"})));
    EXPECT_FALSE(item->IsOpen());
    PointerEventData e = At({600, 700});
    item->OnPointerDown(e);
    EXPECT_TRUE(item->IsOpen());
    // Four pictures start at index 3; opening moves to index 2, which is "cake_2".
    EXPECT_EQ(IconSprite(item), "cake_2") << "the box opens one picture down";
    EXPECT_TRUE(IconShown(item));
    EXPECT_FALSE(ToolShown(item)) << "nothing is lifted by the opening touch";
    // The opening press returns before PostTouchItem, so no touch notice goes out until the
    // product is really lifted.
    EXPECT_TRUE(touches.items.empty()) << "the streamer is not offered the box";
    EXPECT_NE(std::find(requested.begin(), requested.end(), "Take-Item"), requested.end());

    // The second press leaves the step at 2 and hands that same picture from the icon to the tool;
    // only Consume lowers the step.
    item->OnPointerDown(e);
    ASSERT_EQ(touches.items.size(), 1u) << "the second touch picks it up";
    EXPECT_TRUE(ToolShown(item));
    EXPECT_EQ(LiveFixture::SpriteOf(item->Tool()), "cake_2");
}

// Plays the two ways of eating side by side: the utensil case shrinks the icon and hides the tool
// after a bite, the other hides the icon and shrinks the tool.
TEST_F(ProductItemTest, AUtensilGoesBackAfterEveryBiteAndTheHandHeldProductStays) {
    SupermarketItemMukbang* spoon = MakeItem();
    ASSERT_TRUE(spoon->Init(Product({"bowl_99", "bowl_1", "bowl_2", "bowl_3"}, "spoon")));
    EXPECT_EQ(spoon->GetToolCase(), ToolCase::Tool);
    PointerEventData e = At({500, 800});
    spoon->OnPointerDown(e);
    EXPECT_EQ(LiveFixture::SpriteOf(spoon->Tool()), "spoon");
    // The press shows index 2 while the current step is still 3. The step follows only in Consume,
    // so a release without a bite would put "bowl_3" back.
    EXPECT_EQ(IconSprite(spoon), "bowl_2") << "the spoonful has left the bowl";
    EXPECT_TRUE(IconShown(spoon));
    spoon->Consume();
    EXPECT_FALSE(ToolShown(spoon)) << "the spoon is back on the table";
    EXPECT_EQ(drops.items.back(), spoon) << "and the streamer lets go of it";
    EXPECT_FALSE(spoon->CanDrag()) << "the next bite needs a new press";

    SupermarketItemMukbang* chips = MakeItem();
    ASSERT_TRUE(chips->Init(Product({"chips_1", "chips_2", "chips_3"})));
    EXPECT_EQ(chips->GetToolCase(), ToolCase::Nothing);
    chips->OnPointerDown(e);
    EXPECT_FALSE(IconShown(chips)) << "the bag itself is lifted";
    EXPECT_EQ(LiveFixture::SpriteOf(chips->Tool()), "chips_3");
    chips->Consume();
    EXPECT_TRUE(ToolShown(chips)) << "still in the hand";
    // The bite takes the step from 2 to 1 and HandleTool redraws the tool with that picture; the
    // icon stays hidden until the release.
    EXPECT_EQ(LiveFixture::SpriteOf(chips->Tool()), "chips_2") << "one bite smaller";
    chips->OnPointerUp(e);
    EXPECT_FALSE(ToolShown(chips));
    EXPECT_TRUE(IconShown(chips));
    EXPECT_EQ(IconSprite(chips), "chips_2") << "put back as it now is";
}

TEST_F(ProductItemTest, TouchesAreRefusedWhileBlockedAndOnceEaten) {
    SupermarketItemMukbang* item = MakeItem();
    ASSERT_TRUE(item->Init(Product({"cake_1", "cake_0"})));
    PointerEventData e = At({500, 800});
    // The flag is static and so shared by all items. It has to be lowered again before EatUp,
    // whose loop would never end on a box that cannot be opened, and before later tests run.
    ItemMukbang::BlockPick = true;
    item->OnPointerDown(e);
    EXPECT_FALSE(item->IsOpen()) << "a blocked touch does not even open the box";
    ItemMukbang::BlockPick = false;
    EatUp(item);
    ASSERT_TRUE(item->IsDone());
    // The meal itself filled both logs, so they are emptied to leave only what the two refused
    // calls might add.
    touches.items.clear();
    drops.items.clear();
    item->OnPointerDown(e);
    item->OnPointerUp(e);
    EXPECT_TRUE(touches.items.empty());
    EXPECT_TRUE(drops.items.empty());
}

TEST_F(ProductItemTest, InitSetsTheTableUpAndRefusesNoProduct) {
    SupermarketItemMukbang* item = MakeItem();
    // Init returns before it stores anything, so the item still has no record afterwards.
    EXPECT_FALSE(item->Init(nullptr));
    EXPECT_EQ(item->Item(), nullptr);
    auto product = Product({"cola_99", "cola_1", "cola_0"});
    ASSERT_TRUE(item->Init(product));
    // The last index of three pictures; the box is still shut, so the opening step down has not
    // happened yet.
    EXPECT_EQ(item->CurStep(), 2);
    EXPECT_FLOAT_EQ(item->_iconParent->LocalScale().x, 0.8f);
    EXPECT_EQ(item->GetEmotion(), EmotionType::Fresh);
    EXPECT_EQ(item->Kind(), MukbangItemKind::Product);
    EatUp(item);
    ASSERT_TRUE(item->IsDone());
    // The same component is used again: Init clears the done flag, returns to the last picture and
    // seals the box, so nothing of the finished meal may carry over.
    ASSERT_TRUE(item->Init(product)) << "set up again for the next showing";
    EXPECT_FALSE(item->IsDone());
    EXPECT_FALSE(item->IsOpen());
    EXPECT_EQ(IconSprite(item), "cola_0");
    EXPECT_TRUE(IconShown(item));
}

TEST_F(ProductItemTest, AProductPaysItsPriceWithItsBonusHalvesToEven) {
    struct Case {
        int price, bonus, coins;
    };
    // The exact halves tell the rounding apart: 30 + 25% is 37.5 and gives 38, 14 + 25% is 17.5
    // and gives 18, but 18 + 25% is 22.5 and gives 22, where rounding halves up would give 23.
    const Case cases[] = {{30, 50, 45}, {30, 25, 38}, {18, 25, 22}, {10, 0, 10},
                          {0, 80, 0},   {20, 50, 30}, {14, 25, 18}};
    SupermarketItemData::Reset();
    SupermarketItemMukbang* item = MakeItem();
    for (const auto& c : cases) {
        ASSERT_TRUE(item->Init(Product({"a_1"}, "", c.price, c.bonus)));
        EXPECT_EQ(item->Coins(), c.coins) << c.price << " +" << c.bonus << "%";
    }
}

// The real catalogue: every product (the dessert machine's too) is eaten to the end, and the
// dessert machine's pay their bonus flat.
// What the viewers may say about a product: its name, kind and her reaction once it is out, but
// a sealed box keeps its secret (a blind-bag surprise is not spoiled by the chat).
TEST_F(ProductItemTest, ASealedBoxKeepsWhatIsInsideFromTheChat) {
    SupermarketItemMukbang* item = MakeItem();
    auto soda = Product({"soda_99", "soda_1", "soda_2", "soda_0"});
    soda->name = "GalaxySoda";
    soda->EatSound = SoundType::Drink;
    soda->Emotion = EmotionType::Rainbow;
    ASSERT_TRUE(item->Init(soda));
    std::set<std::string> sealed;
    item->AddCommentTags(sealed);
    // The whole set is compared, so a name, kind or reaction tag slipping out of the sealed box
    // fails the test.
    EXPECT_EQ(sealed, (std::set<std::string>{"food", "box"}));
    PointerEventData e = At({600, 700});
    item->OnPointerDown(e); // opens it
    std::set<std::string> open;
    item->AddCommentTags(open);
    // The name is split at its capitals and lowercased into "galaxy" and "soda"; the drink sound
    // and the emotion add the other two beside "food".
    EXPECT_EQ(open, (std::set<std::string>{"food", "galaxy", "soda", "drink", "rainbow"}));
}

// Points the asset store at the project's own assets for these tests. The roots are global, so the
// earlier ones are saved and put back for the tests that follow.
class CatalogueTest : public ProductItemTest {
protected:
    void SetUp() override {
        // The base set-up has to run as well, or the touch and drop logs are never attached to the
        // bus.
        ProductItemTest::SetUp();
        roots = engine::AssetStore::Roots();
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        SupermarketItemData::ClearData();
    }
    void TearDown() override {
        SupermarketItemData::Reset();
        engine::AssetStore::SetRoots(roots);
    }
    std::vector<std::string> roots;
};

TEST_F(CatalogueTest, EveryProductIsEatenUpAndPays) {
    const auto& items = SupermarketItemData::Items();
    ASSERT_FALSE(items.empty());
    bool sawGacha = false;
    for (const auto& product : items) {
        SupermarketItemMukbang* item = MakeItem();
        done.clear();
        ASSERT_TRUE(item->Init(product)) << product->name;
        // With the default limit, a product needing more than 20 bites would stop unfinished and
        // fail the IsDone check below.
        Meal m = EatUp(item);
        EXPECT_TRUE(item->IsDone()) << product->name;
        EXPECT_TRUE(m.allPicturesInList) << product->name;
        EXPECT_EQ(done.size(), 1u) << product->name;
        // A gacha product pays BonusPercent as a number of coins, so 30 means 30 coins whatever
        // its price; the others take it as a percentage on top of the price.
        if (SupermarketItemData::IsGachaItem(product.get())) {
            sawGacha = true;
            EXPECT_EQ(item->Coins(), product->BonusPercent) << product->name << " pays flat";
        } else {
            EXPECT_EQ(item->Coins(), RewardCoins(product->Price, product->BonusPercent))
                << product->name;
        }
        EXPECT_GT(item->Coins(), 0) << product->name;
        engine::GameObject::Destroy(item->gameObject());
        fx.Frames(1);
    }
    // Without this the loop could pass with no gacha product in the list and the flat payment
    // never checked.
    EXPECT_TRUE(sawGacha) << "the dessert machine's products are in the catalogue";
}

} // namespace

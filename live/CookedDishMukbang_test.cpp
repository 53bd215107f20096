// The three dishes of the cooking live session, as the session's layout builds them: bites to
// finish, the finish rules (every dish posts "OnDropItem" and calls onDone once), what each
// shows while it is eaten, the tool under the finger, and ingredient pictures read within
// bounds.
#include "core/CookMukbangItemSO.h"
#include "core/DecorItemSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ChickenMukbang.h"
#include "live/GamePlayLiveLayout.h"
#include "live/LiveTestSupport.h"
#include "live/NoodleMukbang.h"
#include "live/WaterMukbang.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using engine::PointerEventData;
using engine::Vec2;
using live_test::BusLog;
using live_test::LiveFixture;

namespace {

// Builds an ingredient record in memory, with no asset files. `sauce` fills ItemIMGSauce, which
// holds the sauced looks of a chicken piece and, in NoodleDish, the topping pieces.
std::shared_ptr<const DecorItemSO> Ingredient(DecorType type, int id, std::string img = "",
                                              std::vector<std::string> cooked = {},
                                              std::vector<std::string> sauce = {}) {
    auto d = std::make_shared<DecorItemSO>();
    d->name = "ing_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(id);
    d->ItemType = type;
    d->Id = id;
    d->ItemIMG = std::move(img);
    d->ItemIMGCookeds = std::move(cooked);
    d->ItemIMGSauce = std::move(sauce);
    return d;
}

// The default emotion differs from the Happy and Burp that the dishes fall back to, so a test can
// tell the record's emotion from a dish's own.
std::shared_ptr<const MukbangItemSO> Record(EmotionType emotion = EmotionType::Licklips) {
    auto r = std::make_shared<CookMukbangItemSO>();
    r->name = "dish";
    r->Emotion = emotion;
    return r;
}

// A drumstick with three fried looks and four sauced looks, crispy flour (1) and soy sauce (2).
LiveItemMukbang::DecorList ChickenDish(int flourId = 1, int sauceId = 2) {
    // The flour and sauce ids act as indexes into the chicken's lists: flour 1 picks "fried_1" and
    // sauce 2 picks "sauce_2". The second chicken has other names throughout, so drawing from the
    // wrong record shows up as a wrong sprite.
    return {Ingredient(DecorType::Chicken, 0, "raw", {"fried_0", "fried_1", "fried_2"},
                       {"sauce_0", "sauce_1", "sauce_2", "sauce_3"}),
            Ingredient(DecorType::Flour, flourId), Ingredient(DecorType::Sauce, sauceId),
            // A second chicken piece later in the list: the first of a kind wins.
            Ingredient(DecorType::Chicken, 1, "raw2", {"other_0", "other_1", "other_2"},
                       {"other_s0", "other_s1", "other_s2", "other_s3"})};
}

LiveItemMukbang::DecorList NoodleDish() {
    // Three meat pictures against two vegetable ones: the full bowl has room for three of each, so
    // one vegetable image has to stay undrawn.
    return {Ingredient(DecorType::Noodle, 0, "ramen"),
            Ingredient(DecorType::Meat, 0, "", {}, {"meat_a", "meat_b", "meat_c"}),
            Ingredient(DecorType::Vegetable, 0, "", {}, {"veg_a", "veg_b"})};
}

LiveItemMukbang::DecorList DrinkDish() {
    return {Ingredient(DecorType::Water, 1, "fill_orange")};
}

class DishTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both logs listen before any dish exists, so they also catch what a dish posts while it
        // is being served.
        fx.bus->AddObserver(ObserverTopics::TouchItem, {&touches, &BusLog::Heard});
        fx.bus->AddObserver(ObserverTopics::OnDropItem, {&drops, &BusLog::Heard});
        table = engine::NewUIObject("Table", fx.Root());
        // Same anchor, size and pivot as the table in BuildGamePlayLivePanel, so dishes stand as
        // they do on the real screen.
        engine::RectOf(table)->Place({0.5f, 0}, {0, 0}, {1080, 640}, {0.5f, 0});
    }
    // Puts a freshly built dish on the table: Init runs while the dish is still inactive, then it
    // is activated, onDone is hooked to the `done` list and one frame passes. `decor` goes to Init
    // by address, which is why the tests keep their lists in fixture members that last as long as
    // the test.
    template <typename T> T* Serve(T* dish, const LiveItemMukbang::DecorList& decor) {
        engine::RectOf(dish->gameObject())->SetAnchoredPosition({0, 200});
        EXPECT_TRUE(dish->Init(Record(), &decor));
        dish->gameObject()->SetActive(true);
        dish->onDone = [this](ItemMukbang* it) { done.push_back(it); };
        fx.Frames(1);
        return dish;
    }
    // Each call builds another dish under the table; it does not return the one served before.
    ChickenMukbang* Chicken() { return Serve(cooking_live::BuildChicken(table), chickenDecor); }
    NoodleMukbang* Noodle() { return Serve(cooking_live::BuildNoodle(table), noodleDecor); }
    WaterMukbang* Water() { return Serve(cooking_live::BuildWater(table), drinkDecor); }
    static PointerEventData At(Vec2 p) {
        PointerEventData e;
        e.position = p;
        return e;
    }
    // Looks at the object's own active flag and ignores hidden parents.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    // ShowPicture leaves an image without a picture active but disabled, so being shown is not
    // enough to count as drawn.
    static bool Drawn(const engine::UIImage* i) { return Shown(i) && i->Enabled(); }

    LiveFixture fx;
    engine::GameObject* table = nullptr;
    BusLog touches, drops;
    std::vector<ItemMukbang*> done;
    LiveItemMukbang::DecorList chickenDecor = ChickenDish(), noodleDecor = NoodleDish(),
                               drinkDecor = DrinkDish();
};

// Every dish: its bites, then finished once, with the release it can no longer hear posted and
// the session told; further bites change nothing.
TEST_F(DishTest, EachDishFinishesOnItsLastBiteAndPostsTheRelease) {
    struct Case {
        const char* name;
        std::function<CookedDishMukbang*()> serve;
        int bites;
    };
    // A dish with n states needs n - 1 bites, because the full state is already on show before the
    // first bite. Chicken counts pieces instead, so there the two numbers are equal.
    const Case cases[] = {
        {"chicken, one bite per piece", [this] { return Chicken(); }, cooking_live::kChickenPieces},
        {"noodles, bowl states minus one", [this] { return Noodle(); },
         cooking_live::kBowlStates - 1},
        {"drink, cup states minus one", [this] { return Water(); }, cooking_live::kCupStates - 1},
    };
    for (const auto& c : cases) {
        // The three dishes share the fixture's logs; without clearing them, the checks for exactly
        // one entry would count the previous dish's finish too.
        done.clear();
        drops.items.clear();
        CookedDishMukbang* dish = c.serve();
        ASSERT_EQ(dish->BiteCount(), c.bites) << c.name;
        // Stops one bite short of the end, so the checks after the loop see a dish that is nearly
        // eaten but has neither finished nor posted anything.
        for (int i = 1; i < c.bites; ++i) {
            dish->Consume();
            EXPECT_EQ(dish->CurStep(), i) << c.name;
        }
        EXPECT_FALSE(dish->IsDone()) << c.name;
        EXPECT_TRUE(drops.items.empty()) << c.name;
        dish->Consume();
        EXPECT_TRUE(dish->IsDone()) << c.name;
        ASSERT_EQ(done.size(), 1u) << c.name;
        EXPECT_EQ(done[0], dish) << c.name;
        ASSERT_EQ(drops.items.size(), 1u) << c.name << ": the streamer must hear the finish";
        EXPECT_EQ(drops.items[0], dish) << c.name;
        // One bite too many: the step stays at the bite count and neither log grows.
        dish->Consume();
        EXPECT_EQ(dish->CurStep(), c.bites) << c.name;
        EXPECT_EQ(done.size(), 1u) << c.name;
        EXPECT_EQ(drops.items.size(), 1u) << c.name;
    }
}

TEST_F(DishTest, FinishedDishesIgnoreTouches) {
    for (CookedDishMukbang* dish :
         std::initializer_list<CookedDishMukbang*>{Chicken(), Noodle(), Water()}) {
        while (!dish->IsDone())
            dish->Consume();
        // Cleared only after the dish is eaten, since the finish itself posts a drop that would
        // otherwise be taken for a reaction to the touches below.
        touches.items.clear();
        drops.items.clear();
        auto e = At({540, 300});
        dish->OnPointerDown(e);
        dish->OnDrag(e);
        dish->OnPointerUp(e);
        EXPECT_TRUE(touches.items.empty());
        EXPECT_TRUE(drops.items.empty());
    }
}

TEST_F(DishTest, ChickenDrawsThePieceForTheChosenFlourAndSauce) {
    ChickenMukbang* chicken = Chicken();
    ASSERT_EQ(chicken->GetSlot(DecorType::Chicken)->size(), size_t(cooking_live::kChickenPieces));
    // Each piece wears the same look. The flour id is 1 and the sauce id 2, so swapping the two
    // ids would give "fried_2" and "sauce_1" and fail here.
    for (auto& image : *chicken->GetSlot(DecorType::Chicken))
        EXPECT_EQ(LiveFixture::SpriteOf(image.Get()), "fried_1");
    for (auto& image : *chicken->GetSlot(DecorType::Sauce))
        EXPECT_EQ(LiveFixture::SpriteOf(image.Get()), "sauce_2");
    for (int i = 0; i < cooking_live::kChickenPieces; ++i)
        EXPECT_TRUE(chicken->PieceShown(i)) << i;
    EXPECT_EQ(chicken->GetEmotion(), EmotionType::Licklips);
}

TEST_F(DishTest, ChickenPiecesLeaveThePlateOneByOne) {
    ChickenMukbang* chicken = Chicken();
    // One character per piece in eating order, '1' for a piece on the plate: "0111" means the
    // first is gone and three remain.
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < chicken->BiteCount(); ++i)
            s += chicken->PieceShown(i) ? '1' : '0';
        return s;
    };
    auto e = At({540, 420});
    chicken->OnPointerDown(e);
    EXPECT_EQ(shown(), "0111") << "the lifted piece leaves the plate";
    ASSERT_TRUE(Shown(chicken->Tool()));
    EXPECT_EQ(LiveFixture::SpriteOf(chicken->Tool()), "fried_1");
    EXPECT_EQ(LiveFixture::SpriteOf(chicken->_otherTool.Get()), "sauce_2");
    ASSERT_EQ(touches.items.size(), 1u);

    // No Consume came between press and release, so no bite is counted and the lifted piece
    // returns. The release is still posted as a drop.
    chicken->OnPointerUp(e); // released short of her mouth
    EXPECT_EQ(shown(), "1111") << "the piece goes back on the plate";
    EXPECT_FALSE(Shown(chicken->Tool()));
    EXPECT_EQ(drops.items.size(), 1u);

    chicken->OnPointerDown(e);
    // A bite while the piece is held makes its absence from the plate permanent. This is not the
    // last bite, so it posts no drop of its own and the count below rises only through the
    // release.
    chicken->Consume(); // eaten whole
    EXPECT_EQ(shown(), "0111");
    EXPECT_TRUE(Shown(chicken->Tool())) << "the bitten piece stays at her lips while she chews";
    chicken->OnPointerUp(e);
    // A quarter of the chewing time leaves the piece visible; the full chewing time added further
    // down brings the total to 1.25 and is sure to pass the end.
    fx.Seconds(ChickenMukbang::kChewSeconds * 0.25f);
    EXPECT_TRUE(Shown(chicken->Tool())) << "let go mid-chew, it still finishes";
    EXPECT_EQ(drops.items.size(), 2u);
    fx.Seconds(ChickenMukbang::kChewSeconds);
    EXPECT_FALSE(Shown(chicken->Tool())) << "the next piece needs a new press";
    // Piece 0 is eaten and this press lifts piece 1, so both are off the plate.
    chicken->OnPointerDown(e);
    EXPECT_EQ(shown(), "0011");

    // Steps outside 0..pieces change nothing.
    chicken->SetIconAtStep(-1);
    // Valid steps run from 0 to the number of pieces inclusive, the last meaning an empty plate,
    // so the first invalid one above is the count plus one.
    chicken->SetIconAtStep(cooking_live::kChickenPieces + 1);
    EXPECT_EQ(shown(), "0011");
    // Step 0 redraws the full plate, including the piece that the unreleased press above had
    // lifted.
    chicken->SetIconAtStep(0);
    EXPECT_EQ(shown(), "1111");
}

TEST_F(DishTest, HeldToolSitsAboveTheFingerOnTheSameFrame) {
    ChickenMukbang* chicken = Chicken();
    NoodleMukbang* noodle = Noodle();
    WaterMukbang* water = Water();
    // The finger ends far from the press on both axes, so a tool that stayed at the press point
    // would fail either check.
    const Vec2 press{400, 380}, finger{610, 990};
    for (ItemMukbang* dish : std::initializer_list<ItemMukbang*>{chicken, noodle, water}) {
        auto down = At(press);
        dish->OnPointerDown(down);
        auto drag = At(finger);
        dish->OnDrag(drag); // no frame in between: the tool is where the finger is now
        Vec2 tool = dish->Tool()->Rect()->WorldPosition();
        EXPECT_NEAR(tool.x, finger.x, 0.01f);
        // The offset lifts the tool clear of the finger. With the layout's 120 for chicken and
        // noodles it is expected at 990 + 120 = 1110, and with the drink's 40 at 1030.
        EXPECT_NEAR(tool.y, finger.y + dish->_heightOffset, 0.01f);
        dish->OnPointerUp(drag);
    }
    // The glass goes back to its place on release; nothing of it is hidden.
    EXPECT_TRUE(Shown(water->Tool()));
    // `_rectIcon` is an empty marker at the glass's resting place. It is separate from the glass,
    // so it still gives the right spot after the glass has been carried away.
    Vec2 rest = water->_rectIcon->WorldPosition();
    Vec2 cup = water->_rectTool->WorldPosition();
    EXPECT_NEAR(cup.x, rest.x, 0.01f);
    EXPECT_NEAR(cup.y, rest.y, 0.01f);
}

TEST_F(DishTest, NoodleBowlEmptiesStateByStateWithItsToppings) {
    NoodleMukbang* noodle = Noodle();
    EXPECT_EQ(noodle->ShownStep(), 0);
    // Picture i of a state takes piece i, for as many as both have: 3 meat pieces, 2 vegetable.
    auto drawn = [](const CookedDishMukbang::Images& images) {
        int n = 0;
        for (auto& i : images)
            n += Drawn(i.Get());
        return n;
    };
    EXPECT_EQ(drawn(noodle->_stepMeat_1), 3);
    EXPECT_EQ(LiveFixture::SpriteOf(noodle->_stepMeat_1[2].Get()), "meat_c");
    EXPECT_EQ(drawn(noodle->_stepVeget_1), 2);
    EXPECT_EQ(LiveFixture::SpriteOf(noodle->_stepVeget_1[1].Get()), "veg_b");
    // Compares with "at most" and not an exact count, so the toppings per state can be retuned
    // without touching this test.
    EXPECT_LE(drawn(noodle->_stepMeat_4), drawn(noodle->_stepMeat_1)) << "toppings thin out";

    auto e = At({540, 420});
    // A press previews the next state: with no bites taken the bowl already shows state 1.
    // Releasing without a bite takes it back to 0.
    noodle->OnPointerDown(e);
    EXPECT_EQ(noodle->ShownStep(), 1) << "the portion on the chopsticks has left the bowl";
    EXPECT_TRUE(Shown(noodle->Tool()));
    noodle->OnPointerUp(e);
    EXPECT_EQ(noodle->ShownStep(), 0);
    noodle->OnPointerDown(e);
    // The bite makes the previewed state the real one, so the shown step stays at 1. The
    // chopsticks vanish at once, unlike the chicken piece, which stays while she chews.
    noodle->Consume();
    EXPECT_EQ(noodle->ShownStep(), 1);
    EXPECT_FALSE(Shown(noodle->Tool()));
    while (!noodle->IsDone())
        noodle->Consume();
    EXPECT_EQ(noodle->ShownStep(), cooking_live::kBowlStates - 1) << "the empty bowl stays";
}

TEST_F(DishTest, DrinkIsSippedStateByStateWithTheGlassInHand) {
    WaterMukbang* water = Water();
    EXPECT_EQ(water->ShownStep(), 0);
    for (auto& image : *water->GetSlot(DecorType::Water))
        EXPECT_EQ(LiveFixture::SpriteOf(image.Get()), "fill_orange");
    // The point that meets her lips has to exist before its height can be compared.
    ASSERT_NE(water->MPoint(), nullptr);
    EXPECT_GT(water->MPoint()->WorldPosition().y, water->Tool()->Rect()->WorldPosition().y)
        << "the straw tip stands above the glass";

    auto e = At({700, 900});
    water->OnPointerDown(e);
    EXPECT_EQ(touches.items.size(), 1u);
    EXPECT_EQ(water->ShownStep(), 0) << "lifting the glass does not change it";
    // Covers every sip but the last, because the last one puts the glass down. No drag happens in
    // between, so the glass must keep the height of the original press: 900 plus the offset.
    for (int sip = 1; sip < water->BiteCount(); ++sip) {
        water->Consume();
        EXPECT_EQ(water->ShownStep(), sip);
        EXPECT_TRUE(Shown(water->Tool()));
        EXPECT_NEAR(water->Tool()->Rect()->WorldPosition().y, 900 + water->_heightOffset, 0.01f)
            << "still in the hand between sips";
    }
    // The finger is still down here, so it is the finish and not a release that returns the glass
    // to its place.
    water->Consume();
    EXPECT_TRUE(water->IsDone());
    EXPECT_EQ(water->ShownStep(), water->BiteCount());
    Vec2 rest = water->_rectIcon->WorldPosition();
    EXPECT_NEAR(water->_rectTool->WorldPosition().y, rest.y, 0.01f)
        << "the empty glass is put down";

    // The single drop in the log is the one posted by the finish; this late release must not add
    // another.
    water->OnPointerUp(e);
    EXPECT_EQ(drops.items.size(), 1u) << "the release after the finish is not heard again";
}

// The glass the player filled is the one on the table, in her hand and put down empty: its
// back, front and straw never change; only the drink inside falls, sip by sip, to nothing.
TEST_F(DishTest, TheDrinkFallsInOneGlassFromTheTableToTheLastSip) {
    WaterMukbang* water = Water();
    engine::GameObject* cup = water->_rectTool->gameObject();
    // Follows child names down from the glass and gives null as soon as a name is not found, so a
    // part that is not there fails a comparison and does not crash the test.
    auto part = [cup](std::initializer_list<const char*> path) -> engine::UIImage* {
        engine::GameObject* go = cup;
        for (const char* name : path)
            go = go ? go->FindChild(name) : nullptr;
        return go ? go->GetComponent<engine::UIImage>() : nullptr;
    };
    // Sums up the glass as one string of sprite names, with "-" for a part that is absent or sits
    // under a hidden parent. Comparing whole strings catches a change in any of the four images.
    auto look = [&] {
        std::string out;
        for (engine::UIImage* img : {part({"Glass", "Back"}), part({"Glass", "Front"}),
                                     part({"Glass", "Inside", "Straw"}), water->Tool()})
            out += (img && img->gameObject()->ActiveInHierarchy() ? LiveFixture::SpriteOf(img)
                                                                  : std::string("-")) +
                   " ";
        return out;
    };
    // How high the drink stands in the shown state (0 for none drawn).
    auto drink = [water]() -> float {
        int step = water->ShownStep();
        if (step < 0) return -1;
        engine::GameObject* state = water->_steps[static_cast<size_t>(step)].Get();
        engine::GameObject* pic = state ? state->FindChild("Drink") : nullptr;
        auto* img = pic ? pic->GetComponent<engine::UIImage>() : nullptr;
        if (!Drawn(img)) return 0;
        EXPECT_EQ(LiveFixture::SpriteOf(img), "fill_orange") << "the drink that was poured";
        return engine::RectOf(state)->Size().y;
    };

    const std::string glass = look();
    EXPECT_EQ(glass, "soda_cup_back soda_cup_front straw_blue soda_cup_back ")
        << "the drink recipe's glass, outlined, with its straw";
    // The full glass is the first reference level; after each sip the new level replaces it.
    float level = drink();
    EXPECT_GT(level, 0) << "full on the table";
    auto e = At({700, 900});
    water->OnPointerDown(e);
    EXPECT_EQ(look(), glass) << "lifted";
    for (int sip = 1; sip <= water->BiteCount(); ++sip) {
        water->Consume();
        EXPECT_EQ(look(), glass) << "sip " << sip;
        float now = drink();
        if (sip < water->BiteCount()) {
            EXPECT_GT(now, 0) << "sip " << sip;
            EXPECT_LT(now, level) << "sip " << sip << ": the drink falls";
        } else {
            EXPECT_EQ(now, 0) << "the last sip empties the glass";
        }
        // Each sip is held against the one before, so the drink must fall every time and not
        // merely end lower than it began.
        level = now;
    }
    water->OnPointerUp(e);
    EXPECT_EQ(look(), glass) << "put down empty";
}

// After the last sip the glass stands empty on the table: her reaction to the cooked drink must
// not bring a second glass of its own into her hand.
TEST_F(DishTest, TheCookedDrinksReactionHoldsNoGlassOfItsOwn) {
    // This test reads the real record and skeleton from the source tree, because it checks that
    // the two shipped files agree with each other.
    const std::string root = NOMCAST_SOURCE_DIR;
    auto record = engine::FileSystem::ReadFile(root + "/assets/SO/cookitem/water.json");
    auto rig = engine::FileSystem::ReadFile(root + "/assets/skeletons/streamer.json");
    ASSERT_TRUE(record && rig);
    // The enum is stored as a number; a record without the "Emotion" key reads as 0.
    auto emotion = static_cast<EmotionType>(
        nlohmann::json::parse(*record, nullptr, false).value("Emotion", 0));
    WaterMukbang* water = Serve(cooking_live::BuildWater(table), drinkDecor);
    // Serve has already set the dish up with the default test emotion, so a second Init brings in
    // the one from the file.
    ASSERT_TRUE(water->Init(Record(emotion), &drinkDecor));
    auto streamer = engine::SkeletonLoader::Parse(*rig, "streamer");
    ASSERT_NE(streamer, nullptr);
    const engine::Animation* reaction =
        streamer->FindAnimation(ReactionAnimation(water->GetEmotion()));
    ASSERT_NE(reaction, nullptr) << ReactionAnimation(water->GetEmotion());
    // A negative index means the rig has no such slot. Without this check the loop below would
    // match no timeline and the test would pass without looking at anything.
    int hand = streamer->FindSlot("propR");
    ASSERT_GE(hand, 0);
    for (const auto& timeline : reaction->AttachmentTimelines) {
        // Only what appears in this hand matters; attachments on other slots are skipped.
        if (timeline.Slot != hand) continue;
        for (const auto& key : timeline.Keys)
            EXPECT_FALSE(key.Name && key.Name->find("glass") != std::string::npos)
                << reaction->Name << " puts " << *key.Name << " in her hand at " << key.Time;
    }
}

TEST_F(DishTest, EmotionFallsBackPerDish) {
    // These three are built but not initialised, so they have no record and answer with their own
    // fallback. The last check goes through Water(), which does set a record.
    auto* chicken = cooking_live::BuildChicken(table);
    auto* noodle = cooking_live::BuildNoodle(table);
    auto* water = cooking_live::BuildWater(table);
    EXPECT_EQ(chicken->GetEmotion(), EmotionType::Happy);
    EXPECT_EQ(noodle->GetEmotion(), EmotionType::Happy);
    EXPECT_EQ(water->GetEmotion(), EmotionType::Burp);
    EXPECT_EQ(Water()->GetEmotion(), EmotionType::Licklips) << "the record's own emotion";
}

TEST_F(DishTest, InitWithoutRecordOrIngredientsLeavesTheDishAsItWas) {
    ChickenMukbang* chicken = Chicken();
    // One bite first: a dish that a refused Init had reset would be back at step 0 with its first
    // piece on the plate, and so could be told from an untouched one.
    chicken->Consume();
    EXPECT_FALSE(chicken->Init(nullptr, &chickenDecor));
    EXPECT_FALSE(chicken->Init(Record(), nullptr));
    EXPECT_EQ(chicken->CurStep(), 1);
    EXPECT_FALSE(chicken->PieceShown(0));
    // A successful Init on the same dish does reset the bites and puts the eaten piece back.
    EXPECT_TRUE(chicken->Init(Record(), &chickenDecor)) << "set up again from the start";
    EXPECT_EQ(chicken->CurStep(), 0);
    EXPECT_TRUE(chicken->PieceShown(0));
}

// Ingredient ids index the chicken piece's picture lists: an id past a list, or a picture the
// atlas lacks, is logged and drawn as nothing, never read past the list.
TEST_F(DishTest, IngredientPicturesAreReadWithinBoundsAndMissingOnesLogged) {
    struct Case {
        const char* name;
        int flourId, sauceId;
        bool cookedDrawn, sauceDrawn;
        const char* logged;
    };
    // Three fried looks allow flour ids 0 to 2 and four sauced looks allow sauce ids 0 to 3, so 3
    // and 4 are the first ids past each list. `logged` is the field and index as PictureAt writes
    // them.
    const Case cases[] = {
        {"flour id past the fried looks", 3, 0, false, true, "ItemIMGCookeds[3]"},
        {"negative sauce id", 0, -1, true, false, "ItemIMGSauce[-1]"},
        {"sauce id past the sauced looks", 0, 4, true, false, "ItemIMGSauce[4]"},
        {"both in range", 2, 3, true, true, nullptr},
    };
    for (const auto& c : cases) {
        // Capturing starts before the dish is served, since the warnings come while it is being
        // set up.
        engine::LogCapture log;
        // Has to be assigned before Chicken(), which hands this member to Init.
        chickenDecor = ChickenDish(c.flourId, c.sauceId);
        ChickenMukbang* chicken = Chicken();
        engine::UIImage* cooked = (*chicken->GetSlot(DecorType::Chicken))[0].Get();
        engine::UIImage* sauce = (*chicken->GetSlot(DecorType::Sauce))[0].Get();
        // The layers fail separately: a bad flour id blanks the fried picture and leaves the sauce
        // drawn, and the other way round.
        EXPECT_EQ(Drawn(cooked), c.cookedDrawn) << c.name;
        EXPECT_EQ(Drawn(sauce), c.sauceDrawn) << c.name;
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Warning)) << c.name;
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << c.name;
        auto e = At({540, 420});
        chicken->OnPointerDown(e); // holding it must not read past the lists either
        chicken->OnPointerUp(e);
        // The next case overwrites the ingredient list that this dish was given by address, so the
        // dish goes first.
        engine::GameObject::DestroyImmediate(chicken->gameObject());
    }

    // A picture name the atlas does not hold.
    engine::AssetStore::RegisterLoader<engine::Sprite>(
        [](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            // True for names that begin with "gone_". Any other name gets a made-up sprite, so the
            // rest of the dish still draws.
            if (name.rfind("gone_", 0) == 0) return nullptr;
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            s->size = {100, 100};
            return s;
        });
    // Sprites cached by earlier lookups would bypass the loader registered above.
    engine::AssetStore::ClearCache();
    engine::LogCapture log;
    // Here the index is good and the name is not, so the warning comes from ShowPicture and not
    // from PictureAt.
    drinkDecor = {Ingredient(DecorType::Water, 0, "gone_fill")};
    WaterMukbang* water = Water();
    EXPECT_TRUE(log.Contains("Missing picture gone_fill", engine::LogLevel::Warning));
    EXPECT_FALSE(Drawn((*water->GetSlot(DecorType::Water))[0].Get()))
        << "no blank rectangle in the glass";
}

} // namespace

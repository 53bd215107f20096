// Filling the tray: first portions, more of the same, mixing into recipes, and what a full
// compartment refuses; the matcher's multiset rule; which compartment a dragged piece targets.
#include "modes/canteen/CanteenTestSupport.h"
#include "modes/canteen/TrayController.h"

namespace {

using canteen_test::CanteenTest;
using canteen_test::Food;
using namespace SLunch;
using namespace SLunch::Tray;

// Foods A=1 (3 small pictures), B=2, C=3 (the {A,B} and {D,B} result, only 2 small pictures),
// D=4 (5 pictures), E=5 (the {C,D} result); a later {B,A}->D never wins.
struct Matcher : IRecipeController {
    // Outlives the constructor because GetFoodItemByID looks foods up in it on each call.
    FoodItemSO foods;
    std::vector<RecipeData> recipes;
    Matcher() {
        foods._foodItems = {Food(1), Food(2), Food(3, 0, 0, 1, 2, 2), Food(4, 0, 0, 1, 5, 5),
                            Food(5)};
        recipes = {
            {3, "C", {1, 2}, ""}, {5, "E", {3, 4}, ""}, {4, "D", {2, 1}, ""}, {3, "C", {4, 2}, ""}};
    }
    FoodItemPtr GetFoodItemByID(int32_t id) const override { return foods.GetFoodItemByID(id); }
    // Goes through the same free ExactMatchRecipe that the multiset test calls directly, so the
    // slot tests depend on its order rule too: foods 1 and 2 give 3 from the first entry, not 4
    // from the third.
    const RecipeData* GetExactMatchRecipe(const std::vector<int32_t>& ids) const override {
        return ExactMatchRecipe(recipes, ids);
    }
};

// Builds compartments by hand, each with its own picture child under the fixture's root, and gives
// them all the one matcher.
class TrayTest : public CanteenTest {
protected:
    // The highlight and effect handles stay unset, so adding, mixing and clearing run here without
    // them.
    SmallSlot* Slot(engine::Vec2 pos = {0, 0}) {
        auto* go = engine::NewUIObject("Slot", fx.Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, pos, {250, 210});
        auto* s = go->AddComponent<SmallSlot>();
        // A plain pointer that the slot does not own; the matcher is a fixture member and stays in
        // place for the whole test.
        s->_recipeController = &matcher;
        auto* pic = engine::NewUIObject("FoodSlot", go);
        auto* fs = pic->AddComponent<FoodSlot>();
        fs->_foodImage = engine::NewUIObject("Food", pic)->AddComponent<engine::UIImage>();
        s->foodSlot = fs;
        return s;
    }
    // An inactive image reads as "", so a cleared compartment is told from one that still shows a
    // picture. Both the food slot and its image must be wired, as Slot does.
    static std::string Shown(const BaseSlot* s) {
        auto* img = s->GetFoodSlot()->_foodImage.Get();
        return img->gameObject()->ActiveSelf() ? live_test::LiveFixture::SpriteOf(img) : "";
    }
    Matcher matcher;
};

// Replays drops one at a time and checks the whole visible state after each. In the chained case,
// 2 and 1 become 3, then 4 is matched as {3, 4} and gives 5; matching all the dropped foods {2, 1,
// 4} would find no recipe.
TEST_F(TrayTest, DropsFillMixAndStopAtFull) {
    struct Step {
        int32_t food;
        bool mixed; // tried as a mix after the add refused
        bool taken;
        // Expected after the step whether or not the food was taken, so a refused drop must leave
        // food, phase and picture as they were.
        int32_t current, phase;
        const char* picture;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"portions of one food up to its picture count",
         {{1, false, true, 1, 1, "food1_s1"},
          {1, false, true, 1, 2, "food1_s2"},
          {1, false, true, 1, 3, "food1_s3"},
          {1, false, false, 1, 3, "food1_s3"},
          {2, true, false, 1, 3, "food1_s3"}}},
        {"a mix keeps the phase; ingredients and the result raise it",
         {{1, false, true, 1, 1, "food1_s1"},
          {2, true, true, 3, 1, "food3_s1"},
          {1, true, true, 3, 2, "food3_s2"},
          {3, false, false, 3, 2, "food3_s2"},
          {2, true, false, 3, 2, "food3_s2"}}},
        {"a result with fewer pictures than the carried phase is full and shows its fullest",
         {{1, false, true, 1, 1, "food1_s1"},
          {1, false, true, 1, 2, "food1_s2"},
          {1, false, true, 1, 3, "food1_s3"},
          {2, true, false, 1, 3, "food1_s3"}}},
        {"recipes chain on the current result",
         {{2, false, true, 2, 1, "food2_s1"},
          {1, true, true, 3, 1, "food3_s1"},
          {4, true, true, 5, 1, "food5_s1"}}},
        {"nothing mixes without a recipe",
         {{2, false, true, 2, 1, "food2_s1"}, {5, true, false, 2, 1, "food2_s1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallSlot* s = Slot();
        for (const auto& st : c.steps) {
            // A mix is tried only once the add has refused. If the add accepts instead, taken is
            // false, and for a step that expects a refusal it is the state checks below that show
            // the difference.
            bool taken = st.mixed ? (!s->TryAddFood(st.food) && s->TryMixFood(st.food))
                                  : s->TryAddFood(st.food);
            EXPECT_EQ(taken, st.taken) << "food " << st.food;
            EXPECT_EQ(s->CurrentResultFoodID(), st.current);
            EXPECT_EQ(s->CurrentPhase(), st.phase);
            EXPECT_EQ(Shown(s), st.picture);
        }
        // Clearing is tried from each case's end state, such as food 1 at phase 3 or the chained
        // result 5.
        s->ClearSlot();
        EXPECT_TRUE(s->IsEmpty());
        EXPECT_EQ(Shown(s), "");
    }
}

TEST_F(TrayTest, AMixedResultOverItsPictureCountShowsItsFullestPicture) {
    SmallSlot* s = Slot();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(s->TryAddFood(4)); // D at phase 3 of 5
    // {D, B} is C, whose list is two long: the carried phase 3 is past it.
    EXPECT_TRUE(s->TryMixFood(2));
    EXPECT_EQ(s->CurrentResultFoodID(), 3);
    // The carried phase is not cut back to 2; only the picture is limited. Fullness therefore has
    // to hold for a phase past the count, not just for one equal to it.
    EXPECT_EQ(s->CurrentPhase(), 3);
    EXPECT_EQ(Shown(s), "food3_s2") << "the fullest picture, never the empty one";
    EXPECT_TRUE(s->IsFull());
    EXPECT_FALSE(s->TryMixFood(1)) << "a full compartment takes no ingredient either";
    // Food 4 is already in the compartment and {3, 4} is also a recipe, so only fullness can
    // refuse it.
    EXPECT_FALSE(s->TryMixFood(4));
}

// {1, 1, 2} has the length and the distinct values of {1, 2, 2} but other counts, so comparing
// sizes or plain sets would wrongly find 10. Recipes 11 and 12 hold the same foods, and both
// orders of 1 and 2 must give 11.
TEST_F(TrayTest, ExactMatchIsAMultisetAndTheFirstRecipeWins) {
    std::vector<RecipeData> recipes = {
        {10, "", {1, 2, 2}, ""}, {11, "", {2, 1}, ""}, {12, "", {1, 2}, ""}};
    struct Case {
        std::vector<int32_t> ids;
        int32_t result;
    } cases[] = {{{1, 2}, 11}, {{2, 1}, 11}, {{2, 2, 1}, 10}, {{1, 1, 2}, -1}, {{1}, -1}, {{}, -1}};
    for (const auto& c : cases) {
        const RecipeData* r = ExactMatchRecipe(recipes, c.ids);
        // No recipe here has the id -1, so it can stand for a null result.
        EXPECT_EQ(r ? r->ResultId : -1, c.result);
    }
}

TEST_F(TrayTest, NearestSlotSkipsFullCompartmentsButNotEmptyOnes) {
    auto* trayGo = engine::NewUIObject("Tray", fx.Root());
    auto* tray = trayGo->AddComponent<TrayController>();
    SmallSlot* left = Slot({-100, 0});
    SmallSlot* right = Slot({100, 0});
    tray->_baseSlots = {left, right};
    fx.Frames(1);
    // The compartments are placed 200 apart, so this point is 40 from the left one and 160 from
    // the right. Both are inside 180, which lets the right one take over once the left is full.
    engine::Vec2 nearLeft =
        left->gameObject()->GetComponent<engine::RectTransform>()->WorldPosition() +
        engine::Vec2{40, 0};
    EXPECT_EQ(tray->GetNearestSlotTo(nearLeft, 180), left) << "empty compartments are targets";
    for (int i = 0; i < 3; ++i)
        left->TryAddFood(1);
    // Stops the test here if three portions did not fill the left compartment, since the skip
    // check below would then prove nothing.
    ASSERT_TRUE(left->IsFull());
    EXPECT_EQ(tray->GetNearestSlotTo(nearLeft, 180), right) << "the full one is skipped";
    EXPECT_EQ(tray->GetNearestSlotTo(nearLeft + engine::Vec2{0, 200}, 180), nullptr)
        << "180 units or more away on an axis is no target";
    // A tie goes to the earlier compartment.
    left->ClearSlot();
    // Midway is 100 from each, so only the order in _baseSlots decides. The left one had to be
    // cleared first, or it would be skipped as full.
    engine::Vec2 middle = (engine::RectOf(left->gameObject())->WorldPosition() +
                           engine::RectOf(right->gameObject())->WorldPosition()) *
                          0.5f;
    EXPECT_EQ(tray->GetNearestSlotTo(middle, 180), left);
}

TEST(CanteenRecipeText, IngredientsTextAndBack) {
    RecipeDataConfig config;
    config._recipes = {{1, "", {3, 12, 3}, ""}, {2, "", {}, "stale"}};
    // The text is rebuilt from the id list, so an empty list must wipe "stale" rather than leave
    // it.
    config.SetPara();
    EXPECT_EQ(config._recipes[0].Ingredients, "3;12;3");
    EXPECT_EQ(config._recipes[1].Ingredients, "");
    struct Case {
        const char* text;
        std::vector<int32_t> ids;
    } cases[] = {{"3;12;3", {3, 12, 3}}, {"", {}}, {"4;x;;-2; 7", {4, -2, 7}}, {"9;", {9}}};
    // Pieces that are empty or not a number are dropped without ending the parse: "4;x;;-2; 7"
    // keeps 4, the negative -2, and 7 despite its leading space.
    for (const auto& c : cases)
        EXPECT_EQ(RecipeDataConfig::ConvertStringToListInt(c.text), c.ids) << c.text;
}

// Phases count from 1, so phase 3 is the last of three pictures; 0 is raised to the first, and 4
// or 9 falls back to the last.
TEST(CanteenPictures, PhasePictureIsClampedToTheList) {
    std::vector<std::string> list = {"p1", "p2", "p3"};
    struct Case {
        int32_t phase;
        const char* picture;
    } cases[] = {{1, "p1"}, {3, "p3"}, {4, "p3"}, {9, "p3"}, {0, "p1"}};
    for (const auto& c : cases)
        EXPECT_EQ(PhasePicture(list, c.phase, "end"), c.picture) << c.phase;
    // The fallback picture is used only when there is no list to clamp to.
    EXPECT_EQ(PhasePicture({}, 2, "end"), "end");
}

} // namespace

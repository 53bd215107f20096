// The drink recipe: the ice drop, the one drink pick that pours (and finishes when the bottle's
// pour ends, whatever the column still does), the straw, the dish [drink] in the run's live
// items, and the guard that keeps a second pick during the slide-out from pouring twice.
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/drink/ChooseWaterStep.h"
#include "modes/cooking/drink/DrinkDecorItem.h"
#include "modes/cooking/drink/DropIceStep.h"
#include "modes/cooking/drink/DropStrawStep.h"
#include "modes/cooking/drink/IceCtrl.h"
#include "modes/cooking/drink/MakeDrinkPanel.h"
#include "shell/GameTest.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace {

// Builds the whole screen and plays it through the UI manager. Start returns as soon as the ice
// step is entered, and the tests then move time on with Run and RunUntil.
class DrinkTest : public GameTest {
protected:
    DrinkTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        SetLevel(10);
        SetCoins(5000);
        // The run holds this one recipe, and the finished dish is looked up under the same mode.
        DataCache::CookModes = {CookMode::water};
        panel = MakeDrinkPanel::Build(canvas);
        ui->_makeDrinkPanel = panel;
        ice = panel->GetComponent<DropIceStep>();
        water = panel->GetComponent<ChooseWaterStep>();
        straw = panel->GetComponent<DropStrawStep>();
        cup = panel->DrinkDecor();
    }
    void Start() {
        ui->ShowMakeDrinkPanel();
        RunUntil([&] { return ice->IsEntered(); });
    }
    void Pick(size_t index) {
        auto* picker = panel->DecorSelection();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GT(picker->Slots().size(), index);
        picker->SelectItem(picker->Slots()[index].Get());
    }
    engine::RectTransform* Cube(size_t i) { return cup->_ice[i].Get(); }

    MakeDrinkPanel* panel = nullptr;
    DropIceStep* ice = nullptr;
    ChooseWaterStep* water = nullptr;
    DropStrawStep* straw = nullptr;
    DrinkDecorItem* cup = nullptr;
};

TEST_F(DrinkTest, IceBouncesInThenTheBucketLeaves) {
    Start();
    ASSERT_EQ(cup->_ice.size(), 4u);
    ASSERT_EQ(cup->_icefloat.size(), 4u);
    // Copied now, because the cubes are about to move and are later compared with these places.
    std::vector<engine::Vec2> rest(cup->_iceStartPos);
    EXPECT_FALSE(Cube(0)->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel->Ice()->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->StepBar()->StateOf(MakeDrinkPanel::IconIce), StepState::Process);
    double entered = Now();
    RunUntil([&] { return ice->IsFinished(); });
    // The bucket slides in for 0.75 s, then four cubes start 0.2 s apart.
    EXPECT_NEAR(Now() - entered, IceCtrl::SlideDuration + 4 * DrinkDecorItem::IceGap, 0.05);
    EXPECT_FALSE(panel->Ice()->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->StepBar()->StateOf(MakeDrinkPanel::IconIce), StepState::Done);
    // The step ends 0.8 s after the first cube starts, while the last cube needs until 1.6 s; one
    // more second lets it settle.
    Run(1);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Cube(i)->gameObject()->ActiveSelf());
        EXPECT_NEAR(Cube(i)->AnchoredPosition().x, rest[i].x, 0.5f);
        EXPECT_NEAR(Cube(i)->AnchoredPosition().y, rest[i].y, 0.5f);
    }
}

TEST_F(DrinkTest, ThePourEndsTheStepAndTheDishIsTheDrink) {
    Start();
    RunUntil([&] { return water->IsEntered(); });
    Pick(1);
    double picked = Now();
    EXPECT_EQ(panel->StepBar()->StateOf(MakeDrinkPanel::IconDrink), StepState::Process);
    auto* column = cup->_sodaRect.Get();
    // The height drops to 0 at the pick itself, though the column stays hidden until the growth
    // starts.
    EXPECT_FLOAT_EQ(column->SizeDelta().y, 0);
    Run(DrinkDecorItem::GrowDelay - 0.1f);
    EXPECT_FALSE(column->gameObject()->ActiveSelf());
    RunUntil([&] { return water->IsFinished(); });
    double poured = Now() - picked;
    auto bottle = engine::AssetStore::Get<engine::SkeletonData>(DrinkDecorItem::BottleSkeleton);
    ASSERT_TRUE(bottle);
    // The expected time comes from the animation data, so the test follows the asset if its length
    // changes.
    EXPECT_NEAR(poured, bottle->FindAnimation(DrinkDecorItem::POUR)->Duration, 0.05);
    EXPECT_TRUE(cup->_bubble->gameObject()->ActiveSelf());
    EXPECT_EQ(cup->_sodaImage->GetSprite()->name, "drink_fill_orange");

    RunUntil([&] { return !completed->calls.empty(); });
    // The straw step: 0.2 s entry wait, 1.3 s drop and lean, 1 s, then the 1.5 s final wait.
    EXPECT_NEAR(Now() - picked - poured, 0.2 + 1.3 + 1.0 + 1.5, 0.06);
    EXPECT_FLOAT_EQ(cup->Straw()->LocalRotation(), -10);
    // The column is full 8.25 s after the pick. The waits after the pour add up to 4 s, so this
    // check relies on a pour of at least 4.25 s.
    EXPECT_FLOAT_EQ(column->SizeDelta().y, cup->SodaHeight());
    ASSERT_EQ(completed->calls[0].items.size(), 1u);
    EXPECT_EQ(completed->calls[0].items[0]->name, "drink_1_orange");
    EXPECT_EQ(completed->calls[0].mode, CookMode::water);
    // The dish must reach the run's live items as well as the completion call.
    const LiveDish* dish = DataCache::LiveItems.Find(CookMode::water);
    ASSERT_NE(dish, nullptr);
    ASSERT_EQ(dish->second.size(), 1u);
    EXPECT_EQ(dish->second[0]->name, "drink_1_orange");
}

TEST_F(DrinkTest, TheFirstFourCubesFloatUpToTheirSpots) {
    Start();
    RunUntil([&] { return water->IsEntered(); });
    Pick(0);
    // 4.75 s of delay and 3.5 s of flight end at 8.25 s, so at 8.3 s the cubes have only just
    // begun to bob.
    Run(DrinkDecorItem::GrowDelay + DrinkDecorItem::FlyDuration + 0.05f);
    for (size_t i = 0; i < 4; ++i) {
        engine::Vec2 spot = cup->_icefloat[i]->AnchoredPosition();
        engine::Vec2 at = Cube(i)->AnchoredPosition();
        EXPECT_NEAR(at.x, spot.x, 1.0f);
        // Bobbing between the spot and 50 above it.
        EXPECT_GE(at.y, spot.y - 1.0f);
        EXPECT_LE(at.y, spot.y + DrinkDecorItem::FloatRise + 1.0f);
    }
}

// The bar slides out after the pick; a second pick in that time must not pour again, add a
// second drink or finish the step twice.
TEST_F(DrinkTest, ASecondPickDuringTheSlideOutIsIgnored) {
    Start();
    RunUntil([&] { return water->IsEntered(); });
    Pick(0);
    // One frame puts the second pick inside the slide-out instead of in the same frame as the
    // first.
    Frame();
    Pick(2);
    RunUntil([&] { return !completed->calls.empty(); });
    // Two more seconds give a second completion time to show up before the calls are counted.
    Run(2);
    ASSERT_EQ(completed->calls.size(), 1u);
    ASSERT_EQ(completed->calls[0].items.size(), 1u);
    EXPECT_EQ(completed->calls[0].items[0]->name, "drink_0_cola");
    // The picture is checked too, since a second pour could change the drink shown without adding
    // an item.
    EXPECT_EQ(cup->_sodaImage->GetSprite()->name, "drink_fill_cola");
}

TEST_F(DrinkTest, HidingPutsTheCubesBackAndShowingStartsAFreshCup) {
    Start();
    RunUntil([&] { return water->IsEntered(); });
    // A copy is needed, because ResetItem clears and refills the original when the cup is shown
    // again.
    std::vector<engine::Vec2> rest(cup->_iceStartPos);
    Pick(0);
    // One second into the 3.5 s flight the cubes are well away from their resting places.
    Run(DrinkDecorItem::GrowDelay + 1);
    panel->gameObject()->SetActive(false);
    // Far longer than the rest of the recipe needs, so a step still running behind the hidden
    // screen would complete it here.
    Run(10);
    EXPECT_TRUE(completed->calls.empty());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(Cube(i)->AnchoredPosition().y, rest[i].y, 0.5f);
    panel->ShowIntro(nullptr);
    RunUntil([&] { return ice->IsEntered(); });
    // At this point the bucket is still sliding in, so column, straw and cubes must all be hidden
    // again.
    EXPECT_FALSE(cup->_sodaRect->gameObject()->ActiveSelf());
    EXPECT_FALSE(cup->Straw()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Cube(0)->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel->DecorItems().empty());
}

} // namespace

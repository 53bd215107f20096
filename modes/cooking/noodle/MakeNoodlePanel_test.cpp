// The noodle recipe: its three steps, the dish [noodle, vegetable, meat] in the run's live items,
// the portions tapped into the pot, the cooking timer, and the once-per-entry guard against
// picks and done presses while the bar slides out; the layout of its rows and timer.
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/noodle/ChooseNoodleStep.h"
#include "modes/cooking/noodle/ChooseToppingStep.h"
#include "modes/cooking/noodle/CookNoodleStep.h"
#include "modes/cooking/noodle/MakeNoodlePanel.h"
#include "modes/cooking/noodle/NoodleButton.h"
#include "modes/cooking/noodle/NoodleDecorItem.h"
#include "modes/cooking/noodle/PlateCtrl.h"
#include "shell/GameTest.h"
#include "ui/TimeBarCtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "modes/cooking/CookLayoutKit.h"

namespace {

// Reduces a dish to its names so that one comparison covers content, length and order. A null
// entry becomes a visible marker instead of being dereferenced.
std::vector<std::string> Names(const DecorList& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i ? i->name : "<none>");
    return out;
}

// Builds a fresh panel for each test and walks it through the recipe. The helpers depend on order:
// Start enters the first step, ChooseAll needs that step entered, and WaitForPortions needs the
// cooking step that ChooseAll ends in.
class NoodleTest : public GameTest {
protected:
    NoodleTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        SetLevel(10);
        SetCoins(5000);
        DataCache::CookModes = {CookMode::noodle};
        panel = MakeNoodlePanel::Build(canvas);
        ui->_makeNoodlePanel = panel;
        choose = panel->GetComponent<ChooseNoodleStep>();
        topping = panel->GetComponent<ChooseToppingStep>();
        cook = panel->GetComponent<CookNoodleStep>();
    }
    void Start() {
        ui->ShowMakeNoodlePanel();
        // Showing the panel does not enter the step at once, so picks have to wait for this.
        RunUntil([&] { return choose->IsEntered(); });
    }
    // A failed ASSERT here returns from this helper only; the calling test carries on with its
    // next line.
    static void Pick(DecorItemSelectionLayout* picker, size_t index) {
        ASSERT_NE(picker, nullptr);
        ASSERT_GT(picker->Slots().size(), index);
        picker->SelectItem(picker->Slots()[index].Get());
    }
    bool DoneShown() const { return panel->DoneBtn()->gameObject()->ActiveSelf(); }
    // Invokes the click event directly, without looking at whether the button is shown. Tests use
    // this to send presses that a hidden button would not receive from a player.
    void PressDone() { panel->DoneBtn()->onClick.Invoke(); }
    // Picks and confirms the first noodle, vegetable and meat; waits for the cooking step.
    void ChooseAll() {
        Pick(panel->DecorSelection(), 0);
        // The done button appears some time after the pick, not in the same call, so the press
        // waits for it.
        RunUntil([&] { return DoneShown(); });
        PressDone();
        RunUntil([&] { return topping->IsEntered(); });
        Pick(panel->DecorSelection_1(), 0); // the meat first: the dish still lists it last
        Pick(panel->DecorSelection(), 0);
        RunUntil([&] { return DoneShown(); });
        PressDone();
        RunUntil([&] { return cook->IsEntered(); });
    }
    // Looks the portion up by object name anywhere under the panel. Null means that the object or
    // its NoodleButton is absent, and callers here use the result unchecked.
    NoodleButton* Portion(const char* name) {
        auto* go = panel->gameObject()->FindDeep(name);
        return go ? go->GetComponent<NoodleButton>() : nullptr;
    }
    // Watches the noodle portion alone; the tests then tap all three, so they rely on the portions
    // being ready together.
    void WaitForPortions() {
        RunUntil([&] { return Portion("NoodleDrag")->gameObject()->ActiveSelf(); });
    }

    MakeNoodlePanel* panel = nullptr;
    ChooseNoodleStep* choose = nullptr;
    ChooseToppingStep* topping = nullptr;
    CookNoodleStep* cook = nullptr;
};

// Taps the portions in a different order from the dish, to show that the two lists are
// independent, then measures the time from the last tap to the hand-over.
TEST_F(NoodleTest, CooksTheDishNoodleVegetableMeatAndHandsItOverSixSecondsAfterTheLastTap) {
    Start();
    EXPECT_FALSE(panel->NoodleItem()->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel->NoodlePlate()->gameObject()->ActiveSelf());
    ChooseAll();
    EXPECT_EQ(
        Names(panel->DecorItems()),
        (std::vector<std::string>{"noodle_0_ramen", "vegetable_0_scallion", "meat_0_chashu"}));
    EXPECT_TRUE(panel->NoodleItem()->gameObject()->ActiveSelf());

    WaitForPortions();
    Portion("VegetableDrag")->Click();
    Portion("NoodleDrag")->Click();
    Portion("MeatDrag")->Click();
    double lastTap = Now();
    EXPECT_EQ(panel->StepBar()->StateOf(MakeNoodlePanel::IconCook), StepState::Process);
    // The pot appends each portion as it is tapped, so its list follows tap order, while the
    // panel's dish above keeps noodle, vegetable, meat.
    EXPECT_EQ(
        Names(panel->NoodleItem()->DecorItems()),
        (std::vector<std::string>{"vegetable_0_scallion", "noodle_0_ramen", "meat_0_chashu"}));

    // One second passes between the last tap and the start of the timer. With the five-second
    // countdown, that puts the hand-over at 1 + 5 = 6 seconds, as checked below.
    RunUntil([&] { return panel->TimeBar()->IsCounting(); });
    EXPECT_NEAR(Now() - lastTap, 1.0, 0.05);
    RunUntil([&] { return !completed->calls.empty(); });
    ASSERT_EQ(completed->calls.size(), 1u);
    EXPECT_NEAR(completed->calls[0].time - lastTap, 6.0, 0.05);
    EXPECT_FALSE(panel->TimeBar()->IsCounting()); // the five seconds ran out with the hand-over
    EXPECT_EQ(completed->calls[0].mode, CookMode::noodle);
    EXPECT_EQ(Names(completed->calls[0].items), Names(panel->DecorItems()));
    // The finished dish must also be stored under its cook mode, in dish order and not in tap
    // order.
    const LiveDish* dish = DataCache::LiveItems.Find(CookMode::noodle);
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(Names(dish->second), (std::vector<std::string>{
                                       "noodle_0_ramen", "vegetable_0_scallion", "meat_0_chashu"}));
}

// Follows the pictures through cooking: raw looks right after the taps, the cooked noodle fading
// in over the raw one, then the raw noodle hidden and both toppings swapped.
TEST_F(NoodleTest, PotDrawsTheRawThenTheCookedLooks) {
    Start();
    ChooseAll();
    WaitForPortions();
    for (const char* name : {"NoodleDrag", "MeatDrag", "VegetableDrag"})
        Portion(name)->Click();
    NoodleDecorItem* pot = panel->NoodleItem();
    // Reads the first picture of a kind, so the layout must hold at least one. An inactive picture
    // and one without a sprite both read as hidden.
    auto sprite = [&](DecorType type) {
        auto* img = pot->_slots[type].front().Get();
        return img->gameObject()->ActiveSelf() && img->GetSprite() ? img->GetSprite()->name
                                                                   : std::string("<hidden>");
    };
    EXPECT_EQ(sprite(DecorType::Noodle), "noodle_nest_ramen");
    EXPECT_EQ(sprite(DecorType::Meat), "topping_chashu_raw");
    // The cooked picture is activated at the start of the fade, while the raw noodle is still
    // showing; the raw one goes only when the two-second fade is over.
    RunUntil([&] { return pot->cookedNoodle->gameObject()->ActiveSelf(); });
    EXPECT_EQ(pot->cookedNoodle->GetSprite()->name, "noodle_cooked_ramen");
    RunUntil([&] { return sprite(DecorType::Noodle) == "<hidden>"; }, 5);
    EXPECT_EQ(sprite(DecorType::Meat), "topping_chashu_cooked");
    EXPECT_EQ(sprite(DecorType::Vegetable), "topping_scallion_cooked");
    // Full opacity by the time the raw noodle is hidden means the swap leaves no gap in the
    // picture.
    EXPECT_FLOAT_EQ(pot->cookedNoodle->Alpha(), 1.0f);
}

TEST_F(NoodleTest, PortionsIgnoreTapsBeforeTheWaterAndASecondTap) {
    Start();
    ChooseAll();
    NoodleButton* noodle = Portion("NoodleDrag");
    noodle->Click(); // hidden and blocked until the water is in
    EXPECT_TRUE(panel->NoodleItem()->DecorItems().empty());
    WaitForPortions();
    EXPECT_FALSE(noodle->Block);
    // Two clicks with no frame between them: the first marks the portion done, so the second
    // returns early and the pot gains one item, not two.
    noodle->Click();
    noodle->Click();
    EXPECT_TRUE(noodle->IsDone());
    EXPECT_EQ(panel->NoodleItem()->DecorItems().size(), 1u);
    // Three seconds is well past the one-second pause that follows a last tap, so a countdown
    // started by a single portion would show up here.
    Run(3);
    EXPECT_FALSE(panel->TimeBar()->IsCounting()); // cooking waits for all three portions
    EXPECT_EQ(panel->StepBar()->StateOf(MakeNoodlePanel::IconCook), StepState::Wait);
}

// Tries to confirm with a vegetable alone, then adds the meat and confirms again.
TEST_F(NoodleTest, ToppingDoneNeedsBothAVegetableAndAMeat) {
    Start();
    Pick(panel->DecorSelection(), 0);
    RunUntil([&] { return DoneShown(); });
    PressDone();
    RunUntil([&] { return topping->IsEntered(); });
    Pick(panel->DecorSelection(), 1);
    // Gives the button time to appear, so that the check does not pass merely because it ran too
    // early.
    Run(1);
    EXPECT_FALSE(DoneShown());
    PressDone(); // as if it had been pressed while hidden
    Run(1);
    EXPECT_FALSE(topping->IsFinished());
    // Still only the noodle: the picked vegetable does not enter the dish until the step is
    // confirmed.
    EXPECT_EQ(panel->DecorItems().size(), 1u);
    Pick(panel->DecorSelection_1(), 0);
    RunUntil([&] { return DoneShown(); });
    PressDone();
    RunUntil([&] { return cook->IsEntered(); });
    EXPECT_EQ(Names(panel->DecorItems()),
              (std::vector<std::string>{"noodle_0_ramen", "vegetable_1_corn", "meat_0_chashu"}));
}

// Changes the choice before confirming: the plate must show the second noodle, and the dish must
// hold that one alone and not both picks.
TEST_F(NoodleTest, PickingAgainSwapsThePlatePicture) {
    Start();
    Pick(panel->DecorSelection(), 0);
    Pick(panel->DecorSelection(), 1);
    RunUntil([&] { return DoneShown(); });
    auto* img = panel->NoodlePlate()->_topping[0].Get();
    EXPECT_EQ(img->GetSprite()->name, "noodle_nest_udon");
    PressDone();
    RunUntil([&] { return topping->IsEntered(); });
    EXPECT_EQ(Names(panel->DecorItems()), (std::vector<std::string>{"noodle_1_udon"}));
}

// A pick and a second done press while the bar slides out must not finish a step twice nor
// change or repeat its ingredient: each choosing step confirms once per entry.
TEST_F(NoodleTest, PicksAndDonePressesDuringTheSlideOutFinishAStepOnce) {
    Start();
    Pick(panel->DecorSelection(), 0);
    RunUntil([&] { return DoneShown(); });
    PressDone();
    // Confirming begins within the press itself, which is what lets the step turn away input
    // arriving while the bar is still moving.
    EXPECT_TRUE(choose->IsConfirming());
    // One frame later the slide is under way but the next step has not been entered, so the
    // following pick lands in between.
    Frame();
    Pick(panel->DecorSelection(), 1);
    Run(0.6f); // the late pick's pop would have shown the done button again
    EXPECT_FALSE(DoneShown());
    PressDone();
    RunUntil([&] { return topping->IsEntered(); });
    EXPECT_EQ(Names(panel->DecorItems()), (std::vector<std::string>{"noodle_0_ramen"}));
    EXPECT_EQ(panel->NoodlePlate()->_topping[0]->GetSprite()->name, "noodle_nest_ramen");

    Pick(panel->DecorSelection(), 0);
    Pick(panel->DecorSelection_1(), 0);
    RunUntil([&] { return DoneShown(); });
    PressDone();
    Frame();
    // Same check for the second step, with the late pick on the meat row: index 1 must not replace
    // the meat already confirmed at index 0.
    Pick(panel->DecorSelection_1(), 1);
    PressDone();
    RunUntil([&] { return cook->IsEntered(); });
    // Leaves time for a repeated finish to take effect. Steps count from zero, so 2 is the cooking
    // step.
    Run(1);
    EXPECT_EQ(panel->CurStep(), 2);
    EXPECT_EQ(
        Names(panel->DecorItems()),
        (std::vector<std::string>{"noodle_0_ramen", "vegetable_0_scallion", "meat_0_chashu"}));
}

// Hides the panel once the pot is filled with water but before any portion is tapped, then shows
// it again and expects a clean start at the first step.
TEST_F(NoodleTest, HidingMidRecipeResetsThePotPlatesAndTimer) {
    Start();
    ChooseAll();
    WaitForPortions();
    panel->gameObject()->SetActive(false);
    // Longer than the six seconds a dish needs after its last tap, so anything still running from
    // the hidden screen would have completed by now.
    Run(8);
    EXPECT_TRUE(completed->calls.empty());
    EXPECT_FALSE(DataCache::LiveItems.Contains(CookMode::noodle));
    panel->ShowIntro(nullptr);
    RunUntil([&] { return choose->IsEntered(); });
    EXPECT_FALSE(panel->NoodleItem()->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->ToppingPlate()->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->TimeBar()->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel->DecorItems().empty());
    EXPECT_EQ(panel->StepBar()->StateOf(MakeNoodlePanel::IconNoodle), StepState::Wait);
}

// The screen as drawn by the runtime, both picker rows filled.
class NoodleLayoutTest : public GameTest {
protected:
    // The usual recipe setup with the runtime switched on, which these measurements of real
    // positions need.
    static Setup Drawn() {
        Setup s = Recipes();
        s.runtime = true;
        return s;
    }
    NoodleLayoutTest() : GameTest(Drawn()) {}

    // Turns opposite corners into a position and size, assuming an unrotated rectangle. Corners
    // (10, 20) and (110, 70) give x 10, y 20, width 100, height 50.
    static engine::Rect Bounds(engine::GameObject* go) {
        engine::Vec2 c[4];
        engine::RectOf(go)->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(NoodleLayoutTest, BothToppingRowsLineUpAndTheTimerRestsOnTheCounter) {
    SetLevel(10);
    auto* panel = MakeNoodlePanel::Build(canvas);
    panel->gameObject()->SetActive(true);
    auto* bar = panel->gameObject()->FindDeep("Bottom");
    // Places the bar directly, so the rows can be measured without running a step or a slide.
    engine::RectOf(bar)->SetAnchoredPosition({0, 170});
    // Fills each row with its own ingredient kind straight from the item data; the pick callback
    // does nothing because no slot is chosen here.
    for (auto [picker, type] : {std::pair{panel->DecorSelection(), DecorType::Vegetable},
                                std::pair{panel->DecorSelection_1(), DecorType::Meat}}) {
        picker->gameObject()->SetActive(true);
        ASSERT_TRUE(
            picker->SetItems(DecorItemData::Instance().GetDecorItemByType(type), [](auto) {}));
    }
    Frames(3);
    auto firstSlot = [](DecorItemSelectionLayout* p) {
        return Bounds(p->Slots()[0]->gameObject());
    };
    engine::Rect veg = firstSlot(panel->DecorSelection()),
                 meat = firstSlot(panel->DecorSelection_1());
    EXPECT_NEAR(meat.x, veg.x, 0.5f) << "the meat row starts where the row under it does";
    // Y grows upwards, so the vegetable slot's y plus its height is its top edge, and the meat
    // slot must begin above that.
    EXPECT_GT(meat.y, veg.y + veg.h) << "and sits above it";
    EXPECT_GT(veg.x, 40) << "clear of the screen's edge";

    // The timer and its clock stay below the counter's top edge, where the utensils hang, and
    // clear of the pot and the portions.
    auto* timer = panel->gameObject()->FindDeep("TimeBar");
    engine::Rect bar0 = Bounds(timer), clock = Bounds(timer->FindChild("Clock"));
    float counter = 960 + cookkit::CounterTopY;
    EXPECT_LT(bar0.y + bar0.h, counter);
    EXPECT_LT(clock.y + clock.h, counter);
    for (const char* other : {"NoodlePot", "NoodleDrag", "MeatDrag", "VegetableDrag"}) {
        engine::Rect o = Bounds(panel->gameObject()->FindDeep(other));
        // Width times height of the intersection is the shared area. Zero allows rectangles that
        // merely touch along an edge.
        for (engine::Rect r : {bar0, clock})
            EXPECT_EQ(engine::Rect::Intersect(r, o).w * engine::Rect::Intersect(r, o).h, 0)
                << other;
    }
}

} // namespace

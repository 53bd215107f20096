// The fried-chicken recipe on its real layout: picks and re-picks, the flour pour, the shake
// coat, the oil before the drag, the sauce pan's circling and the dish handed over, and going
// home in the middle.
#include "modes/common/StepBarCtrl.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/KitchenCtrl.h"
#include "modes/cooking/chicken/ChooseChickenStep.h"
#include "modes/cooking/chicken/ChooseFlourStep.h"
#include "modes/cooking/chicken/ChooseSauceStep.h"
#include "modes/cooking/chicken/DragChickenStep.h"
#include "modes/cooking/chicken/MakeChickenPanel.h"
#include "modes/cooking/chicken/OilDragCtrl.h"
#include "modes/cooking/chicken/ShakeChickenStep.h"
#include "modes/cooking/chicken/ShakeCtrl.h"
#include "modes/cooking/chicken/StirChickenStep.h"
#include "shell/GameTest.h"
#include "ui/DragCtrl.h"

#include "engine/ui/Button.h"

namespace {

// Each test builds a fresh panel and plays it through the same buttons and pointer calls a player
// would use. The helpers wait for a step to be entered before touching its widgets, since intros,
// slides and pours take simulated time.
class MakeChickenTest : public GameTest {
protected:
    MakeChickenTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        panel = MakeChickenPanel::Build(canvas);
        ui->_makeChickenPanel = panel;
        ui->ShowMakeChickenPanel();
    }
    template <typename S> S* Step() { return panel->GetComponent<S>(); }
    // A failed assertion in a helper returns only from that helper, so the test body carries on
    // and its later checks fail too.
    template <typename S> void WaitFor() {
        RunUntil([&] { return Step<S>()->IsEntered(); });
        ASSERT_TRUE(Step<S>()->IsEntered());
    }
    // The picker must already show items of this type, or no slot is found. Pressing the slot's
    // button, rather than calling the step, keeps the purchase and ad rules in play.
    void Pick(DecorItemSelectionLayout* picker, DecorType type, int id) {
        DecorItemSlot* slot = picker->SlotOf(Ingredient(type, id).get());
        ASSERT_NE(slot, nullptr);
        slot->SlotButton()->Press();
    }
    void PressDone() { ASSERT_TRUE(panel->DoneBtn()->Press()); }
    // Reads the first image of the piece's slot and gives an empty name when it has no sprite, so
    // a missing picture fails a comparison instead of crashing.
    std::string PieceSprite() {
        auto* img = (*panel->Chicken()->GetSlot(DecorType::Chicken))[0].Get();
        return img->GetSprite() ? img->GetSprite()->name : "";
    }
    engine::UIImage* FlourImage() {
        return (*panel->Chicken()->GetSlot(DecorType::Flour))[0].Get();
    }
    // Expects a finger that went down at x = 0. Each move lands on the other side, starting right,
    // so every move counts one change as long as the last direction was left. An even number of
    // changes ends on the left again, which lets 6 and then 6 add up to 12.
    void Swing(ShakeCtrl* shake, int changes) {
        for (int i = 0; i < changes; ++i)
            shake->PointerMove({i % 2 == 0 ? 300.0f : -300.0f, 0});
    }
    // Drags the piece until it sits on the target.
    static void DropOn(DragCtrl* drag) {
        // Grabs the piece at its own position, then moves the pointer to the target less the drag
        // offset. No release follows, because reaching the target is enough to complete the drop.
        drag->PointerDown(drag->Rect()->WorldPosition());
        drag->PointerMove(drag->Target()->WorldPosition() - drag->offset);
    }
    // Plays from the first step to a fully coated piece. Flour needs no Done press, as the pour
    // ends that step by itself.
    void ThroughShake() {
        WaitFor<ChooseChickenStep>();
        Pick(panel->DecorSelectionChicken(), DecorType::Chicken, 0);
        PressDone();
        WaitFor<ChooseFlourStep>();
        Pick(panel->DecorSelection(), DecorType::Flour, 0);
        WaitFor<ShakeChickenStep>();
        auto* shake = Step<ShakeChickenStep>()->_shakeCtrl.Get();
        // The touch area appears only after the one-second lift. A press sent earlier would be
        // forgotten, because showing the area clears its pressed state.
        RunUntil([&] { return shake->gameObject()->ActiveSelf(); });
        shake->PointerDown({0, 0});
        Swing(shake, 12);
    }
    MakeChickenPanel* panel = nullptr;
};

TEST_F(MakeChickenTest, PickingAgainReplacesThePieceOnTheBoard) {
    WaitFor<ChooseChickenStep>();
    // Nothing can be confirmed before a piece is picked.
    EXPECT_FALSE(panel->DoneBtn()->gameObject()->ActiveSelf());
    Pick(panel->DecorSelectionChicken(), DecorType::Chicken, 0);
    EXPECT_EQ(panel->StepBar()->StateOf(MakeChickenPanel::IconChicken), StepState::Process);
    // The second piece costs coins, so they must be there before its slot is pressed.
    SetCoins(1000);
    Pick(panel->DecorSelectionChicken(), DecorType::Chicken, 1); // bought
    EXPECT_EQ(panel->Chicken()->ItemOf(DecorType::Chicken), Ingredient(DecorType::Chicken, 1));
    EXPECT_EQ(PieceSprite(), Ingredient(DecorType::Chicken, 1)->ItemIMG);
    PressDone();
    // A pick only changes the board; the dish is filled on Done. The replaced first piece
    // therefore never enters it.
    ASSERT_EQ(panel->DecorItems().size(), 1u);
    EXPECT_EQ(panel->DecorItems()[0], Ingredient(DecorType::Chicken, 1));
    EXPECT_EQ(panel->StepBar()->StateOf(MakeChickenPanel::IconChicken), StepState::Done);
    EXPECT_FALSE(panel->DoneBtn()->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->DoneBtn()->onClick.Count(), 0u); // the step stopped listening
}

TEST_F(MakeChickenTest, ASecondFlourDuringThePourIsIgnoredAndTheStepFinishesOnce) {
    WaitFor<ChooseChickenStep>();
    Pick(panel->DecorSelectionChicken(), DecorType::Chicken, 0);
    PressDone();
    WaitFor<ChooseFlourStep>();
    auto* flour = Step<ChooseFlourStep>();
    Pick(panel->DecorSelection(), DecorType::Flour, 0);
    // Leaves the first pour still running when the second flour is pressed.
    Run(0.3f);
    Pick(panel->DecorSelection(), DecorType::Flour, 1); // an ad flour, rewarded, still ignored
    EXPECT_EQ(flour->_itemSelected, Ingredient(DecorType::Flour, 0));
    EXPECT_FALSE(flour->IsFinished());
    RunUntil([&] { return flour->IsFinished(); });
    ASSERT_EQ(panel->DecorItems().size(), 2u);
    EXPECT_EQ(panel->DecorItems()[1], Ingredient(DecorType::Flour, 0));
    // The flour waits invisibly on the piece.
    EXPECT_EQ(FlourImage()->GetSprite()->name, Ingredient(DecorType::Chicken, 0)->ItemIMGFlour[0]);
    // The coat starts at zero opacity because the shake step raises it with the shake count.
    EXPECT_FLOAT_EQ(FlourImage()->Alpha(), 0);
    // Gives a second finish, if one were pending, time to show up as a third item or a skipped
    // step. Index 2 is the shake step, after piece 0 and flour 1.
    Run(3);
    EXPECT_EQ(panel->DecorItems().size(), 2u);
    EXPECT_EQ(panel->CurStep(), 2);
}

TEST_F(MakeChickenTest, ShakingFadesTheCoatInAndThenThePieceIsFloured) {
    WaitFor<ChooseChickenStep>();
    Pick(panel->DecorSelectionChicken(), DecorType::Chicken, 0);
    PressDone();
    WaitFor<ChooseFlourStep>();
    Pick(panel->DecorSelection(), DecorType::Flour, 0);
    WaitFor<ShakeChickenStep>();
    auto* step = Step<ShakeChickenStep>();
    auto* shake = step->_shakeCtrl.Get();
    // The step stores the resting place on entry, before it starts the lift, so this is the
    // unlifted position.
    engine::Vec2 rest = step->originalPosition;
    RunUntil([&] { return shake->gameObject()->ActiveSelf(); });
    // The area is shown when the lift completes, so the piece must be at the full 150 units by
    // now.
    EXPECT_NEAR(step->_chicken->AnchoredPosition().y, rest.y + 150, 0.5f);
    shake->PointerDown({0, 0});
    Swing(shake, 6);
    // Six of the twelve changes give an opacity of 6 / 12 = 0.5.
    EXPECT_FLOAT_EQ(FlourImage()->Alpha(), 0.5f);
    Swing(shake, 6);
    // At the twelfth change the coat layer is switched off and its sprite becomes the piece's own,
    // so later steps need only the piece image.
    EXPECT_FALSE(FlourImage()->gameObject()->ActiveSelf());
    EXPECT_EQ(PieceSprite(), Ingredient(DecorType::Chicken, 0)->ItemIMGFlour[0]);
    EXPECT_EQ(panel->StepBar()->StateOf(MakeChickenPanel::IconShake), StepState::Done);
    // Just longer than the one-second move back down.
    Run(1.1f);
    EXPECT_NEAR(step->_chicken->AnchoredPosition().y, rest.y, 0.5f);
}

TEST_F(MakeChickenTest, ThePieceCanGoInOnlyOnceTheOilIs) {
    ThroughShake();
    WaitFor<DragChickenStep>();
    auto* step = Step<DragChickenStep>();
    auto* drag = step->_chickenDrag.Get();
    auto* oil = step->_oilDrag.Get();
    RunUntil([&] { return oil->gameObject()->ActiveSelf(); });
    // The oil is visible while it pours, but visible is not yet ready: the piece must stay hidden
    // until the pour completes.
    EXPECT_FALSE(oil->IsDone());
    EXPECT_FALSE(drag->gameObject()->ActiveSelf());
    RunUntil([&] { return oil->IsDone(); });
    ASSERT_TRUE(drag->gameObject()->ActiveSelf());
    EXPECT_FALSE(drag->Block);
    engine::Vec2 rest = drag->Rect()->AnchoredPosition();
    drag->PointerDown({0, 0});
    drag->PointerMove({100, 100});
    drag->PointerUp({100, 100});
    // Letting go away from the pan returns the piece at once; no time is run between the release
    // and this check.
    EXPECT_EQ(drag->Rect()->AnchoredPosition(), rest);
    DropOn(drag);
    EXPECT_FALSE(drag->gameObject()->ActiveSelf());
    // Dropping the piece starts the fry icon without finishing it, because the stir step shares
    // the icon and marks it done.
    EXPECT_EQ(panel->StepBar()->StateOf(MakeChickenPanel::IconFry), StepState::Process);
    WaitFor<StirChickenStep>();
}

TEST_F(MakeChickenTest, TheWholeRecipeHandsOverPieceFlourAndSauceInOrder) {
    ThroughShake();
    WaitFor<DragChickenStep>();
    auto* fry = Step<DragChickenStep>();
    RunUntil([&] { return fry->_chickenDrag->gameObject()->ActiveSelf(); });
    DropOn(fry->_chickenDrag.Get());
    WaitFor<ChooseSauceStep>();
    auto* sauce = Step<ChooseSauceStep>();
    Pick(panel->DecorSelection(), DecorType::Sauce, 0);
    PressDone();
    auto* drag = sauce->_chickenDrag.Get();
    ASSERT_TRUE(drag->gameObject()->ActiveSelf());
    Run(0.5f);
    // Taken before the drop, so all the times below count from the moment the piece reaches the
    // sauce pan.
    double dropped = Now();
    DropOn(drag);
    auto* kitchen = sauce->_kitchenCtrl.Get();
    ASSERT_EQ(kitchen->_images.size(), 3u);
    // The pieces start circling 0.25 s apart.
    std::vector<engine::Vec2> start;
    for (auto& h : kitchen->_images)
        start.push_back(h->Rect()->AnchoredPosition());
    // At 0.1 s only the first piece has set off. The next run reaches 0.35 s, past the second
    // start at 0.25 s but short of the third at 0.5 s.
    Run(0.1f);
    EXPECT_NE(kitchen->_images[0]->Rect()->AnchoredPosition(), start[0]);
    EXPECT_EQ(kitchen->_images[1]->Rect()->AnchoredPosition(), start[1]);
    Run(0.25f);
    EXPECT_NE(kitchen->_images[1]->Rect()->AnchoredPosition(), start[1]);
    EXPECT_EQ(kitchen->_images[2]->Rect()->AnchoredPosition(), start[2]);
    double doneAt = Now() - dropped + RunUntil([&] { return sauce->IsFinished(); });
    EXPECT_NEAR(doneAt, 2.75, 0.05);
    EXPECT_TRUE(kitchen->_images[2]->gameObject()->ActiveSelf()); // the last one still flies
    RunUntil([&] { return !completed->calls.empty(); });
    // The dish is handed over about 5 s after the drop, well after the step itself has finished,
    // so the last flight can end first.
    EXPECT_NEAR(Now() - dropped, 2.75 + 2.0 + 0.25, 0.05);
    // The completion must be reported exactly once, with the items in the order they were
    // confirmed.
    ASSERT_EQ(completed->calls.size(), 1u);
    const DecorList& dish = completed->calls[0].items;
    ASSERT_EQ(dish.size(), 3u);
    EXPECT_EQ(dish[0], Ingredient(DecorType::Chicken, 0));
    EXPECT_EQ(dish[1], Ingredient(DecorType::Flour, 0));
    EXPECT_EQ(dish[2], Ingredient(DecorType::Sauce, 0));
    // The same dish is also stored under the chicken mode, as the only entry.
    ASSERT_EQ(DataCache::LiveItems.Size(), 1u);
    EXPECT_EQ(DataCache::LiveItems.Find(CookMode::chicken)->second, dish);
    EXPECT_EQ(kitchen->IndexPan(), 2); // every piece reached the plate
    // Leaves time for the outro, after which the panel hides itself.
    Run(1);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
}

TEST_F(MakeChickenTest, GoingHomeMidRecipeLeavesNothingListeningAndNothingToOpen) {
    WaitFor<ChooseChickenStep>();
    Pick(panel->DecorSelectionChicken(), DecorType::Chicken, 0);
    PressDone();
    WaitFor<ChooseFlourStep>();
    Pick(panel->DecorSelection(), DecorType::Flour, 0);
    WaitFor<ShakeChickenStep>();
    auto* step = Step<ShakeChickenStep>();
    auto* shake = step->_shakeCtrl.Get();
    RunUntil([&] { return shake->gameObject()->ActiveSelf(); });
    engine::Vec2 rest = step->originalPosition;
    panel->gameObject()->SetActive(false); // the settings popup's way home hides it
    // Checked straight after hiding with no time run, since the listeners must go in the same call
    // and not when some timer ends.
    EXPECT_EQ(shake->onDone.Count(), 0u);
    EXPECT_EQ(shake->onMoved.Count(), 0u);
    EXPECT_EQ(panel->DoneBtn()->onClick.Count(), 0u);
    EXPECT_FALSE(step->IsEntered());
    // Leaving the step normally lowers the piece over a second; hiding must put it back
    // immediately, or the next showing would take a lifted position as the resting one.
    EXPECT_EQ(step->_chicken->AnchoredPosition(), rest);
    // Long enough for a leftover timer or tween to finish the recipe behind the hidden screen,
    // which would show up as a call or a stored dish.
    Run(10);
    EXPECT_TRUE(completed->calls.empty());
    EXPECT_TRUE(DataCache::LiveItems.Empty());
    // Shown again, the recipe starts over from the first step.
    ui->ShowMakeChickenPanel();
    WaitFor<ChooseChickenStep>();
    // The piece and flour confirmed before leaving must not carry over into the new dish.
    EXPECT_TRUE(panel->DecorItems().empty());
    EXPECT_EQ(panel->StepBar()->StateOf(MakeChickenPanel::IconFlour), StepState::Wait);
}

// Adds choices directly instead of playing the steps, so each combination can be checked,
// including ones the recipe order never produces. The flour's and sauce's ids index the piece's
// picture lists: flour 1 uses entry 1, sauce 2 uses entry 2.
TEST_F(MakeChickenTest, ThePiecesLookFollowsTheChoicesSoFar) {
    auto piece = Ingredient(DecorType::Chicken, 0);
    auto flour = Ingredient(DecorType::Flour, 1);
    auto sauce = Ingredient(DecorType::Sauce, 2);
    // With nothing chosen there is no picture, so the name is empty.
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Chicken, true), "");
    panel->AddDecorItem(flour); // no piece yet: the first choice's icon
    EXPECT_EQ(panel->GetImageChickenName(false), flour->Icon);
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Sauce, false), flour->Icon);
    // Hiding and showing again empties the dish, so the piece added next stands alone.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    panel->AddDecorItem(piece);
    EXPECT_EQ(panel->GetImageChickenName(true), piece->ItemIMG);
    // Asked for the cooked piece before any flour is chosen, the lookup falls back to the icon.
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Chicken, true), piece->Icon);
    panel->AddDecorItem(flour);
    EXPECT_EQ(panel->GetImageChickenName(false), piece->ItemIMGFlour[1]);
    EXPECT_EQ(panel->GetImageChickenName(true), piece->ItemIMGCookeds[1]);
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Flour, false), piece->ItemIMGFlour[1]);
    // A sauce look asked for before a sauce is chosen also falls back to the icon.
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Sauce, false), piece->Icon);
    panel->AddDecorItem(sauce);
    // Once a sauce is chosen its picture wins, even when the cooked look is not asked for.
    EXPECT_EQ(panel->GetImageChickenName(false), piece->ItemIMGSauce[2]);
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Sauce, false), piece->ItemIMGSauce[2]);
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Chicken, true),
              piece->ItemIMGCookeds[1]);
    // A type that plays no part in this recipe gives the plain piece.
    EXPECT_EQ(panel->GetImageChickenByStateName(DecorType::Water, false), piece->ItemIMG);
}

} // namespace

/*
 * Drops the straw from above its resting place, leans it over and ends the step a little later.
 * OnEnable takes the straw from the cup, StartStraw plays the motion, and OnDisable puts the straw
 * back upright for the next showing.
 */
#include "modes/cooking/drink/DropStrawStep.h"

#include "modes/cooking/drink/DrinkDecorItem.h"

#include "engine/tween/TweenVerbs.h"

void DropStrawStep::OnEnable() {
    DrinkDecorItem* cup = P() ? P()->DrinkDecor() : nullptr;
    strawRect = cup ? cup->Straw() : nullptr;
    // The resting place is read once, so a straw caught in mid-fall is never taken for one at
    // rest.
    if (auto* straw = strawRect.Get(); straw && !_remembered) {
        _strawRest = straw->AnchoredPosition();
        _remembered = true;
    }
}

void DropStrawStep::OnDisable() {
    // Killed before the straw is put back, or the sequence would go on moving it.
    moveStrawIn.Kill();
    if (auto* straw = strawRect.Get(); straw && _remembered) {
        straw->SetAnchoredPosition(_strawRest);
        straw->SetLocalRotation(0);
    }
    ExitStep();
}

void DropStrawStep::EnterStep(UICallback callback) {
    BaseMakeDrinkStep::EnterStep(std::move(callback));
    SetBar(MakeDrinkPanel::IconStraw, StepState::Wait);
    StartStraw(ThisEntry([this] { DoneStep(); }));
}

void DropStrawStep::StartStraw(UICallback onDone) {
    SetBar(MakeDrinkPanel::IconStraw, StepState::Process);
    auto* straw = strawRect.Get();
    if (!straw) {
        if (onDone) onDone();
        return;
    }
    moveStrawIn.Kill();
    straw->gameObject()->SetActive(true);
    straw->SetLocalRotation(0);
    straw->SetAnchoredPosition(_strawRest + engine::Vec2{0, DropHeight});
    moveStrawIn = engine::Sequence::Create();
    // One second of falling, then 0.3 s of leaning, so onDone runs 1.3 s after the start.
    moveStrawIn.Append(
        engine::DOAnchorPos(straw, _strawRest, DropDuration).SetEase(engine::Ease::OutBounce));
    moveStrawIn.Append(engine::DOLocalRotate(straw, rotateEnd, LeanDuration));
    moveStrawIn.SetLink(straw->gameObject());
    if (onDone) moveStrawIn.OnComplete(std::move(onDone));
}

void DropStrawStep::OnDoneStep() {
    SetBar(MakeDrinkPanel::IconStraw, StepState::Done);
    // The bar shows the step as done at once, but the base class ends it only a second later.
    After(DoneDelay, [this] { BaseMakeDrinkStep::OnDoneStep(); });
}

/*
 * Chains bucket and cubes by callbacks: EnterStep readies an empty cup and shows the bucket, the
 * bucket's arrival calls DropIce, and the end of the cup's drop calls DoneStep. A missing bucket
 * or cup skips its link, so the step still ends.
 */
#include "modes/cooking/drink/DropIceStep.h"

#include "modes/cooking/drink/DrinkDecorItem.h"
#include "modes/cooking/drink/IceCtrl.h"

void DropIceStep::EnterStep(UICallback callback) {
    BaseMakeDrinkStep::EnterStep(std::move(callback));
    MakeDrinkPanel* p = P();
    if (!p) return;
    if (auto* cup = p->DrinkDecor()) {
        cup->ResetItem();
        cup->gameObject()->SetActive(true);
    }
    if (auto* bucket = p->Ice())
        bucket->ShowIce(ThisEntry([this] { DropIce(); }));
    else
        DropIce();
    SetBar(MakeDrinkPanel::IconIce, StepState::Wait);
    SetBar(MakeDrinkPanel::IconIce, StepState::Process);
}

void DropIceStep::DropIce() {
    MakeDrinkPanel* p = P();
    DrinkDecorItem* cup = p ? p->DrinkDecor() : nullptr;
    if (!cup) return DoneStep();
    engine::RectTransform* from = p->RectDropPosition();
    // Without a drop marker the cubes fall from 600 straight above their parent's anchor point.
    cup->DropIce(from ? from->AnchoredPosition() : engine::Vec2{0, 600},
                 ThisEntry([this] { DoneStep(); }));
}

void DropIceStep::OnDoneStep() {
    MakeDrinkPanel* p = P();
    BaseMakeDrinkStep::OnDoneStep();
    if (!p) return;
    if (auto* bucket = p->Ice()) bucket->gameObject()->SetActive(false);
    SetBar(MakeDrinkPanel::IconIce, StepState::Done);
}

void DropIceStep::OnDisable() {
    // Leaving midway hides the bucket too, and its own OnDisable then stops the slide and puts it
    // back at rest.
    if (MakeDrinkPanel* p = P())
        if (auto* bucket = p->Ice()) bucket->gameObject()->SetActive(false);
    ExitStep();
}

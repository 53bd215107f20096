/*
 * Collects one vegetable and one meat from two pickers shown at the same time, in whichever order
 * the player likes. Both pickers feed OnPick, with a position that tells it which selection to set
 * and is passed on to the plate. Done needs both selections; pressing it blocks more picks, slides
 * the bar out and then adds the two items to the panel. OnDisable leaves through ExitStep as well,
 * so closing the screen midway also puts the pickers and plate away.
 */
#include "modes/cooking/noodle/ChooseToppingStep.h"

#include "core/DecorItemData.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/noodle/PlateCtrl.h"
#include "ui/HintHand.h"

namespace {
// Gives null for a missing picker, an empty one or a slot that is gone, which Hint takes as
// nothing to point at.
engine::RectTransform* FirstSlot(DecorItemSelectionLayout* picker) {
    if (!picker || picker->Slots().empty()) return nullptr;
    auto* slot = picker->Slots().front().Get();
    return slot ? engine::RectOf(slot->gameObject()) : nullptr;
}
void ShowPicker(DecorItemSelectionLayout* picker, DecorType type,
                DecorItemSelectionLayout::OnSelect onSelect) {
    if (!picker) return;
    picker->gameObject()->SetActive(true);
    picker->SetItems(DecorItemData::Instance().GetDecorItemByType(type), std::move(onSelect));
}
} // namespace

void ChooseToppingStep::EnterStep(UICallback callback) {
    BaseMakeNoodleStep::EnterStep(std::move(callback));
    MakeNoodlePanel* p = P();
    if (!p) return;
    ShowPicker(p->DecorSelection(), DecorType::Vegetable,
               Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item), VegetablePos); }));
    ShowPicker(p->DecorSelection_1(), DecorType::Meat,
               Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item), MeatPos); }));
    if (auto* plate = p->ToppingPlate()) plate->gameObject()->SetActive(true);
    // Both choices are cleared before Hint below, which would otherwise pass over the pickers on a
    // second visit.
    _itemSelected_1 = _itemSelected_2 = nullptr;
    _confirming = false;
    p->SlideBottom(true);
    ListenDone(Live([this] { OnPressDone(); }));
    SetBar(MakeNoodlePanel::IconTopping, StepState::Wait);
    Hint();
}

// The hand taps a vegetable, then a meat, then the done button.
void ChooseToppingStep::Hint() {
    HintHand* hand = _hand.Get();
    MakeNoodlePanel* p = P();
    if (!hand || !p) return;
    engine::RectTransform* at = nullptr;
    engine::Button* done = p->DoneBtn();
    // This order is only advice: if the meat is picked first, the hand goes on asking for the
    // vegetable and then moves to done.
    if (!_itemSelected_1)
        at = FirstSlot(p->DecorSelection());
    else if (!_itemSelected_2)
        at = FirstSlot(p->DecorSelection_1());
    else if (done && done->gameObject()->ActiveSelf())
        at = engine::RectOf(done->gameObject());
    if (at)
        hand->ShowTap(at, {20, -20});
    else
        hand->Hide();
}

void ChooseToppingStep::OnPick(ItemPtr item, int position) {
    MakeNoodlePanel* p = P();
    if (!p || !item || _confirming) return;
    SetBar(MakeNoodlePanel::IconTopping, StepState::Process);
    // A pick hides done even when it swaps an item, and the callback below decides whether it
    // returns. A vegetable alone leaves it hidden; a meat after it brings it up.
    ShowDoneBtn(false);
    (position == VegetablePos ? _itemSelected_1 : _itemSelected_2) = item;
    // Called now as well as in the callback, so the hand moves to the other picker without waiting
    // for the plate.
    Hint();
    auto shown = ThisEntry([this] {
        if (_confirming) return;
        ShowDoneBtn(BothPicked());
        Hint();
    });
    if (auto* plate = p->ToppingPlate())
        plate->SetTopping(item, shown, position);
    else
        shown();
}

void ChooseToppingStep::OnPressDone() {
    MakeNoodlePanel* p = P();
    if (!p || !BothPicked() || _confirming) return;
    _confirming = true;
    ShowDoneBtn(false);
    if (auto* hand = _hand.Get()) hand->Hide();
    // DoneStep is the slide's callback, so the step does not end at the press itself.
    p->SlideBottom(false, ThisEntry([this] { DoneStep(); }));
}

void ChooseToppingStep::OnDoneStep() {
    MakeNoodlePanel* p = P();
    if (!p || !BothPicked()) return;
    SetBar(MakeNoodlePanel::IconTopping, StepState::Done);
    // CookNoodleStep looks items up by type, so the order of these two calls does not matter to
    // it.
    p->AddDecorItem(_itemSelected_1);
    p->AddDecorItem(_itemSelected_2);
    BaseMakeNoodleStep::OnDoneStep();
}

void ChooseToppingStep::ExitStep() {
    if (!IsEntered()) return;
    if (MakeNoodlePanel* p = P()) {
        for (auto* picker : {p->DecorSelection(), p->DecorSelection_1()})
            if (picker) {
                picker->ResetLayout();
                picker->gameObject()->SetActive(false);
            }
        if (auto* plate = p->ToppingPlate(); plate && plate->gameObject()->ActiveSelf())
            plate->Hide();
        ShowDoneBtn(false);
    }
    StopListeningDone();
    if (auto* hand = _hand.Get()) hand->Hide();
    ExitBase();
}

/*
 * Lets the player put one noodle on the plate and confirm it. EnterStep fills the picker and
 * clears the last choice, a pick goes to the plate, and the done button comes back once the plate
 * calls back. Pressing done refuses further picks, slides the bar out and then finishes the step,
 * which hands the noodle to the panel. ExitStep puts the shared screen parts away and also runs
 * from OnDisable.
 */
#include "modes/cooking/noodle/ChooseNoodleStep.h"

#include "core/DecorItemData.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/noodle/PlateCtrl.h"
#include "ui/HintHand.h"

void ChooseNoodleStep::EnterStep(UICallback callback) {
    BaseMakeNoodleStep::EnterStep(std::move(callback));
    MakeNoodlePanel* p = P();
    if (!p) return;
    if (auto* plate = p->NoodlePlate()) plate->gameObject()->SetActive(true);
    if (auto* picker = p->DecorSelection()) {
        picker->gameObject()->SetActive(true);
        picker->SetItems(DecorItemData::Instance().GetDecorItemByType(DecorType::Noodle),
                         Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item)); }));
    }
    _itemSelected = nullptr;
    _confirming = false;
    p->SlideBottom(true);
    ListenDone(Live([this] { OnPressDone(); }));
    SetBar(MakeNoodlePanel::IconNoodle, StepState::Wait);
    Hint();
}

// The hand taps the first noodle until one is on the plate, then the done button.
void ChooseNoodleStep::Hint() {
    HintHand* hand = _hand.Get();
    MakeNoodlePanel* p = P();
    if (!hand || !p) return;
    engine::Button* done = p->DoneBtn();
    if (_itemSelected && done && done->gameObject()->ActiveSelf())
        return hand->ShowTap(engine::RectOf(done->gameObject()), {20, -20});
    if (!_itemSelected)
        if (auto* picker = p->DecorSelection(); picker && !picker->Slots().empty())
            if (auto* slot = picker->Slots().front().Get())
                return hand->ShowTap(engine::RectOf(slot->gameObject()), {20, -20});
    // Reached while the picked noodle has yet to land and done is hidden, or when there is no slot
    // to point at.
    hand->Hide();
}

void ChooseNoodleStep::OnPick(ItemPtr item) {
    MakeNoodlePanel* p = P();
    // Once done is pressed the bar is leaving: a late pick must not change the dish.
    if (!p || !item || _confirming) return;
    _itemSelected = item;
    ShowDoneBtn(false);
    Hint();
    // The flag is checked again inside because this can run later, when done may already have been
    // pressed.
    auto shown = ThisEntry([this] {
        if (_confirming) return;
        ShowDoneBtn(true);
        Hint();
    });
    // Without a plate the callback runs at once; otherwise the done button would never come back.
    if (auto* plate = p->NoodlePlate())
        plate->SetTopping(item, shown, 0);
    else
        shown();
    SetBar(MakeNoodlePanel::IconNoodle, StepState::Process);
}

void ChooseNoodleStep::OnPressDone() {
    MakeNoodlePanel* p = P();
    if (!p || !_itemSelected || _confirming) return;
    // Set before the slide starts, so that during it neither a second press nor a late pick gets
    // through.
    _confirming = true;
    ShowDoneBtn(false);
    if (auto* hand = _hand.Get()) hand->Hide();
    p->SlideBottom(false, ThisEntry([this] { DoneStep(); }));
}

void ChooseNoodleStep::OnDoneStep() {
    MakeNoodlePanel* p = P();
    if (!p || !_itemSelected) return;
    SetBar(MakeNoodlePanel::IconNoodle, StepState::Done);
    // The noodle is added before the base class finishes the step, as CookNoodleStep copies the
    // panel's items when it is entered.
    p->AddDecorItem(_itemSelected);
    BaseMakeNoodleStep::OnDoneStep();
}

void ChooseNoodleStep::ExitStep() {
    // OnDisable calls this too, so it must do nothing for a step that is not entered.
    if (!IsEntered()) return;
    if (MakeNoodlePanel* p = P()) {
        if (auto* picker = p->DecorSelection()) {
            picker->ResetLayout();
            picker->gameObject()->SetActive(false);
        }
        if (auto* plate = p->NoodlePlate(); plate && plate->gameObject()->ActiveSelf())
            plate->Hide();
        ShowDoneBtn(false);
    }
    StopListeningDone();
    if (auto* hand = _hand.Get()) hand->Hide();
    ExitBase();
}

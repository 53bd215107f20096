/*
 * Lets the player pick one piece of chicken and confirm it. EnterStep opens the picker and listens
 * to the done button, OnPick swaps the piece on the board and shows that button, and OnDoneStep
 * adds the latest pick to the dish. ExitStep clears up both after a finished step and after one
 * cut short by hiding the screen.
 */
#include "modes/cooking/chicken/ChooseChickenStep.h"

#include "core/DecorItemData.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "ui/HintHand.h"

#include "engine/ui/Button.h"

namespace {
// The hand taps the first slot until a piece is picked, then the done button.
void Hint(HintHand* hand, MakeChickenPanel* p, bool picked) {
    if (!hand || !p) return;
    engine::RectTransform* at = nullptr;
    if (picked && p->DoneBtn()) {
        at = engine::RectOf(p->DoneBtn()->gameObject());
    } else if (auto* picker = p->DecorSelectionChicken(); picker && !picker->Slots().empty()) {
        if (auto* slot = picker->Slots().front().Get()) at = engine::RectOf(slot->gameObject());
    }
    if (at)
        hand->ShowTap(at, {20, -20});
    else
        hand->Hide();
}
} // namespace

void ChooseChickenStep::OnEnable() {
    if (auto* board = _chickenHolder.Get()) board->SetActive(true);
}

void ChooseChickenStep::EnterStep(UICallback callback) {
    BaseMakeChickenStep::EnterStep(std::move(callback));
    MakeChickenPanel* p = P();
    if (!p) return;
    p->SlideBottom(true);
    if (auto* picker = p->DecorSelectionChicken()) {
        picker->gameObject()->SetActive(true);
        picker->SetItems(DecorItemData::Instance().GetDecorItemByType(DecorType::Chicken),
                         Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item)); }));
    }
    // Forgets the pick of an earlier entry, so the done button cannot confirm it before a new
    // pick.
    _itemSelected = nullptr;
    ListenDone([this] {
        if (_itemSelected) DoneStep();
    });
    SetBar(MakeChickenPanel::IconChicken, StepState::Wait);
    Hint(_hand.Get(), p, false);
}

void ChooseChickenStep::OnPick(ItemPtr item) {
    MakeChickenPanel* p = P();
    if (!p || !item) return;
    if (auto* board = p->Chicken()) {
        // Needs the old pick, so it runs before _itemSelected is overwritten: picking A and then B
        // takes A off the board and leaves B.
        board->RemoveDecor(_itemSelected);
        board->AddDecor(item);
    }
    _itemSelected = std::move(item);
    ShowDoneBtn(true);
    SetBar(MakeChickenPanel::IconChicken, StepState::Process);
    Hint(_hand.Get(), p, true);
}

void ChooseChickenStep::OnDoneStep() {
    MakeChickenPanel* p = P();
    if (!p) return BaseMakeChickenStep::OnDoneStep();
    SetBar(MakeChickenPanel::IconChicken, StepState::Done);
    ShowDoneBtn(false);
    // The pick has to be in the dish before the base finishes the step, since FinishDish copies
    // the list when the recipe ends.
    p->AddDecorItem(_itemSelected);
    if (auto* hand = _hand.Get()) hand->Hide();
    p->SlideBottom(false);
    BaseMakeChickenStep::OnDoneStep();
}

// Adds nothing to the dish and leaves the chosen piece on the board; only the pickers, the button,
// its listener and the hand are cleared.
void ChooseChickenStep::ExitStep() {
    if (MakeChickenPanel* p = P()) {
        for (auto* picker : {p->DecorSelectionChicken(), p->DecorSelection()})
            if (picker) {
                picker->ResetLayout();
                picker->gameObject()->SetActive(false);
            }
        ShowDoneBtn(false);
    }
    StopListeningDone();
    if (auto* hand = _hand.Get()) hand->Hide();
    ExitBase();
}

/*
 * Offers the drinks, accepts one pick and pours it into the cup. The pick starts two things
 * together: the bar slides out and then records the drink in the dish, while the cup fills and
 * then ends the step. Both ends go through AddOnce, so the drink is recorded once whichever comes
 * first.
 */
#include "modes/cooking/drink/ChooseWaterStep.h"

#include "core/DecorItemData.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/drink/DrinkDecorItem.h"
#include "ui/HintHand.h"

void ChooseWaterStep::EnterStep(UICallback callback) {
    BaseMakeDrinkStep::EnterStep(std::move(callback));
    MakeDrinkPanel* p = P();
    if (!p) return;
    if (auto* cup = p->DrinkDecor()) cup->gameObject()->SetActive(true);
    if (auto* picker = p->DecorSelection()) {
        picker->gameObject()->SetActive(true);
        picker->SetItems(DecorItemData::Instance().GetDecorItemByType(DecorType::Water),
                         Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item)); }));
        // The slots exist only after SetItems, so the hint looks for the first one here.
        if (auto* hand = _hand.Get(); hand && !picker->Slots().empty())
            if (auto* slot = picker->Slots().front().Get())
                hand->ShowTap(engine::RectOf(slot->gameObject()), {20, -20});
    }
    _itemSelected = nullptr;
    _added = false;
    p->SlideBottom(true);
    SetBar(MakeDrinkPanel::IconDrink, StepState::Wait);
}

void ChooseWaterStep::OnPick(ItemPtr item) {
    MakeDrinkPanel* p = P();
    // One drink per cup: a second pick while the bar slides away is ignored.
    if (!p || !item || _itemSelected) return;
    SetBar(MakeDrinkPanel::IconDrink, StepState::Process);
    // Set before the slide and the pour start, because AddOnce does nothing while no drink is
    // selected.
    _itemSelected = item;
    ShowDoneBtn(false);
    if (auto* hand = _hand.Get()) hand->Hide();
    p->SlideBottom(false, ThisEntry([this] { AddOnce(); }));
    // With no cup there is no pour to wait for, so the step ends at once.
    if (auto* cup = p->DrinkDecor())
        cup->SetWater(item, ThisEntry([this] { DoneStep(); }));
    else
        DoneStep();
}

void ChooseWaterStep::AddOnce() {
    if (_added || !_itemSelected) return;
    _added = true;
    if (MakeDrinkPanel* p = P()) p->AddDecorItem(_itemSelected);
}

void ChooseWaterStep::OnDoneStep() {
    AddOnce(); // the pour never ends before the bar is out, but the dish must hold the drink
    SetBar(MakeDrinkPanel::IconDrink, StepState::Done);
    BaseMakeDrinkStep::OnDoneStep();
}

void ChooseWaterStep::ExitStep() {
    // A repeated exit does nothing, so the picker is reset once per entry.
    if (!IsEntered()) return;
    if (MakeDrinkPanel* p = P())
        if (auto* picker = p->DecorSelection()) {
            picker->ResetLayout();
            picker->gameObject()->SetActive(false);
        }
    if (auto* hand = _hand.Get()) hand->Hide();
    ExitBase();
}

/*
 * Cooks the dish from the items that the panel holds when the step is entered. A chain of delays
 * and callbacks drives it: water pours, the portions appear, each tap drops one into the pot, and
 * the last one starts the cooking, whose end finishes the step. _cooking marks that last drop and
 * stops further taps and hints. Where the pot is absent the chain goes on without its animations,
 * so the step can still end.
 */
#include "modes/cooking/noodle/CookNoodleStep.h"

#include "modes/cooking/CookAudio.h"
#include "modes/cooking/noodle/NoodleButton.h"
#include "modes/cooking/noodle/NoodleDecorItem.h"
#include "ui/HintHand.h"
#include "ui/TimeBarCtrl.h"

namespace {
void Shown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

std::vector<NoodleButton*> CookNoodleStep::Buttons() const {
    // The hint follows this order. Entries can be null, so callers check each one.
    return {_noodleDrag.Get(), _meatDrag.Get(), _vegetableDrag.Get()};
}

void CookNoodleStep::OnEnable() {
    if (auto* holder = _kitchenHolder.Get()) holder->SetActive(false);
    for (auto* b : Buttons())
        Shown(b, false);
    if (auto* hand = _hand.Get()) hand->Hide();
    _items = DecorList{};
}

void CookNoodleStep::OnDisable() {
    ExitStep();
}

void CookNoodleStep::EnterStep(UICallback callback) {
    BaseMakeNoodleStep::EnterStep(std::move(callback));
    MakeNoodlePanel* p = P();
    if (!p) return;
    _items = p->DecorItems();
    _cooking = false;
    Shown(p->NoodleItem(), true);
    if (auto* holder = _kitchenHolder.Get()) holder->SetActive(true);
    SetBar(MakeNoodlePanel::IconCook, StepState::Wait);
    After(PourDelay, [this] {
        // The panel is asked for again because this runs two seconds after entry.
        if (auto* pot = P() ? P()->NoodleItem() : nullptr)
            pot->PourWater(ThisEntry([this] { ShowNoodlePlate(); }));
        else
            ShowNoodlePlate();
    });
}

void CookNoodleStep::ShowNoodlePlate() {
    NoodleDecorItem* pot = P() ? P()->NoodleItem() : nullptr;
    const std::pair<DecorType, NoodleButton*> portions[] = {
        {DecorType::Noodle, _noodleDrag.Get()},
        {DecorType::Meat, _meatDrag.Get()},
        {DecorType::Vegetable, _vegetableDrag.Get()}};
    for (auto [type, button] : portions) {
        if (!button) continue;
        // Stays null when the panel has no item of this type, and the portion is offered all the
        // same. If there are several, the first one wins.
        ItemPtr item;
        for (const auto& it : _items)
            if (it && it->ItemType == type) {
                item = it;
                break;
            }
        button->gameObject()->SetActive(true);
        button->Init(item, pot ? pot->MPoint() : nullptr, Live([this, item] { ShowNoodle(item); }));
        button->Block = false;
    }
    After(HandDelay, [this] { Hint(); });
}

// The hand taps the first portion still waiting.
void CookNoodleStep::Hint() {
    HintHand* hand = _hand.Get();
    // A hint comes a second after the event that asked for it, so the buttons are looked at afresh
    // and a portion tapped meanwhile is passed over.
    if (!hand || _cooking) return;
    for (auto* b : Buttons())
        if (b && b->gameObject()->ActiveSelf() && !b->IsDone())
            return hand->ShowTap(b->Rect(), {20, -20});
    hand->Hide();
}

void CookNoodleStep::ShowNoodle(ItemPtr item) {
    MakeNoodlePanel* p = P();
    if (!p || _cooking) return;
    if (auto* hand = _hand.Get()) hand->Hide();
    CookAudio::PlayEffect("drop");
    if (auto* pot = p->NoodleItem()) pot->ShowNoodle(item);
    // One portion still waiting ends the call here. The tapped button must already report IsDone
    // by now, or the last tap would not start the cooking.
    for (auto* b : Buttons())
        if (b && !b->IsDone()) return After(HandDelay, [this] { Hint(); });
    _cooking = true;
    SetBar(MakeNoodlePanel::IconCook, StepState::Process);
    After(CookDelay, [this] {
        MakeNoodlePanel* panel = P();
        if (!panel) return;
        // Nothing here waits for the countdown: the step ends when the pot calls back, or at once
        // if there is no pot.
        if (auto* bar = panel->TimeBar(); bar && bar->Init(CookSeconds)) bar->StartCountDown();
        if (auto* pot = panel->NoodleItem())
            pot->ShowNoodleCooked(ThisEntry([this] { DoneStep(); }));
        else
            DoneStep();
    });
}

void CookNoodleStep::OnDoneStep() {
    CookAudio::StopLoop();
    SetBar(MakeNoodlePanel::IconCook, StepState::Done);
    BaseMakeNoodleStep::OnDoneStep();
}

void CookNoodleStep::ExitStep() {
    _items = DecorList{};
    // The stove area and the portions are left as they are; OnEnable hides them at the next
    // showing.
    if (!IsEntered()) return;
    if (auto* hand = _hand.Get()) hand->Hide();
    ExitBase();
}

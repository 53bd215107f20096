/*
 * Gives each pet state its entry action and the rule for leaving it. Idle leaves on distance and
 * drag leaves on the controller's flag, both polled in Execute. Eating and its aftermath instead
 * start a counted animation in EnterState, and Execute waits until the animation's callback clears
 * `_isPlay`. The machine calls these methods and does the switching; a state only returns a name.
 */
#include "live/pet/PetStates.h"

#include "live/LiveAudio.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetDragCtrl.h"
#include "live/pet/PetStateMachine.h"

namespace Pet {

namespace {
constexpr int kChews = 2;
constexpr int kHappies = 2;
} // namespace

// ---- idle ---------------------------------------------------------------------------------------

void PetIdleState::EnterState() {
    if (auto* pet = Character()) entry = pet->PlayAnimByName(PetCtrl::IDLE, true);
}

std::string PetIdleState::Execute(float) {
    PetStateMachine* m = Machine();
    // The comparison is strict: with a distance of 90, food at 89 starts the meal and food at
    // exactly 90 does not.
    if (m && m->IsHolding() && m->Distance() < m->DistanceEating())
        return PetStateMachine::EatingState;
    return PetStateMachine::IdleState;
}

// ---- eating -------------------------------------------------------------------------------------

void PetEatState::EnterState() {
    PetStateMachine* m = Machine();
    ItemMukbang* held = m ? m->MukbangItem() : nullptr;
    MukbangItemKind kind = held ? held->Kind() : MukbangItemKind::Other;
    // At most one of the three handles is set, by kind. A drink leaves them all empty, so `food`
    // is null and the chewing is skipped.
    _itemSmk = kind == MukbangItemKind::Product ? held : nullptr;
    LiveItemMukbang* dish = kind == MukbangItemKind::CookedDish ? m->LiveMukbang() : nullptr;
    _itemLive = dish && !dish->IsDrink() ? dish : nullptr;
    _itemBaseSlot = kind == MukbangItemKind::Compartment ? held : nullptr;
    ItemMukbang* food = _itemSmk    ? _itemSmk.Get()
                        : _itemLive ? static_cast<ItemMukbang*>(_itemLive.Get())
                                    : _itemBaseSlot.Get();
    PetCtrl* pet = Character();
    if (!food || !pet) {
        _isPlay = false; // nothing to eat: straight on to the happy part
        return;
    }
    _isPlay = true;
    pet->PlaySound(PetCtrl::CHEW);
    // The callback runs after this method has returned, when the pet or the food may be gone, so
    // it captures handles and checks them instead of holding raw pointers.
    engine::Handle<PetEatState> self(this);
    engine::Handle<ItemMukbang> bite(food);
    pet->PlayTimes(PetCtrl::CHEW, kChews, [self, bite] {
        PetEatState* me = self.Get();
        if (!me) return;
        // Cleared before the bite is checked, so the state moves on even when the food was taken
        // away.
        me->_isPlay = false;
        // The bite is taken after the chews, and only if the food is still at the mouth.
        PetStateMachine* m = me->Machine();
        ItemMukbang* item = bite.Get();
        // Comparing with `bite` rejects a different item picked up during the chews, and IsDone
        // rejects one that is already finished.
        if (m && item && m->IsHolding() && m->MukbangItem() == item &&
            m->Distance() < m->DistanceEating() && !item->IsDone()) {
            ++me->_bites;
            item->Consume();
        }
    });
}

std::string PetEatState::Execute(float) {
    if (_isPlay) return PetStateMachine::EatingState;
    // Runs once on the way out and cuts off whatever is left of the chew sound.
    LiveAudio::StopEffects();
    return PetStateMachine::AfterEatState;
}

// ---- after --------------------------------------------------------------------------------------

void PetAfterEatState::EnterState() {
    _isPlay = true;
    PetCtrl* pet = Character();
    if (!pet) {
        // Without a character no callback would come to clear the flag, and the pet would stay in
        // this state.
        _isPlay = false;
        return;
    }
    pet->PlaySound(PetCtrl::HAPPY);
    engine::Handle<PetAfterEatState> self(this);
    pet->PlayTimes(PetCtrl::HAPPY, kHappies, [self] {
        if (auto* me = self.Get()) me->_isPlay = false;
        LiveAudio::StopEffects();
    });
}

std::string PetAfterEatState::Execute(float) {
    return _isPlay ? PetStateMachine::AfterEatState : PetStateMachine::IdleState;
}

// ---- drag ---------------------------------------------------------------------------------------

void PetDragState::EnterState() {
    if (!_drag) _drag = GetComponent<PetDragCtrl>();
    if (auto* pet = Character()) {
        pet->PlayAnimByName(PetCtrl::TOUCH, true);
        pet->PlaySound(PetCtrl::TOUCH);
    }
}

std::string PetDragState::Execute(float) {
    if (!_drag) _drag = GetComponent<PetDragCtrl>();
    PetDragCtrl* drag = _drag.Get();
    // BeginDrag sets its flag only after EnterState has run. That works because Execute is called
    // from Update, not during the switch.
    return drag && drag->IsDragging() ? PetStateMachine::DragState : PetStateMachine::IdleState;
}

} // namespace Pet

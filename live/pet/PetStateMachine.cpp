/*
 * Runs the pet's states and keeps track of the item being held. Each Update asks the current
 * state's Execute for the next state's name and switches when it differs, while TrySetState lets
 * other code, such as the drag controller, request a change from outside. Both paths end in
 * Switch. Touch and drop messages from the Observer set the held item and the flag that IsHolding
 * and Distance give the states to decide on.
 */
#include "live/pet/PetStateMachine.h"

#include "core/DataCache.h"
#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetStates.h"
#include "shell/Observer.h"

#include <limits>

namespace Pet {

namespace {
// Larger than a real eating distance, so a "near enough" test fails when there is nothing to
// measure.
constexpr float kFar = std::numeric_limits<float>::max();
} // namespace

PetBaseState* PetStateMachine::GetState(const std::string& name) const {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second.Get();
}

void PetStateMachine::BuildStates() {
    _states.clear();
    auto add = [this](const char* key, PetBaseState* state) {
        // A missing component gets no entry, so GetState returns null for it and a switch to it is
        // refused.
        if (state) _states[key] = state;
    };
    add(IdleState, GetComponent<PetIdleState>());
    add(EatingState, GetComponent<PetEatState>());
    add(AfterEatState, GetComponent<PetAfterEatState>());
    add(DragState, GetComponent<PetDragState>());
    if (!_character) _character = GetComponent<PetCtrl>();
}

void PetStateMachine::Start() {
    if (_states.empty()) BuildStates();
}

void PetStateMachine::OnEnable() {
    if (_states.empty()) BuildStates();
    if (Observer::HasInstance()) {
        Observer::Instance()->AddObserver(ObserverTopics::TouchItem,
                                          {this, &PetStateMachine::OnSelectItem});
        Observer::Instance()->AddObserver(ObserverTopics::OnDropItem,
                                          {this, &PetStateMachine::OnDropItem});
    }
    // Enabling restarts from idle whatever state was interrupted, and that state's ExitState is
    // not called.
    _currentState = IdleState;
    IsSelectItem = false;
    if (auto* idle = GetState(IdleState)) idle->EnterState();
}

void PetStateMachine::OnDisable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->RemoveObserver(ObserverTopics::TouchItem,
                                             {this, &PetStateMachine::OnSelectItem});
        Observer::Instance()->RemoveObserver(ObserverTopics::OnDropItem,
                                             {this, &PetStateMachine::OnDropItem});
    }
    _mukbangItem.Reset();
}

void PetStateMachine::Switch(PetBaseState* from, const std::string& next, PetBaseState* to) {
    from->ExitState();
    // The name changes before EnterState, so a state that reads CurrentState while entering sees
    // itself. A state that is not suitable still becomes current; only its EnterState is skipped.
    _currentState = next;
    if (to->IsSuitable()) to->EnterState();
}

void PetStateMachine::Update() {
    PetBaseState* state = GetState(_currentState);
    if (!state) return;
    std::string next = state->Execute(engine::Time::DeltaTime());
    if (next.empty() || next == _currentState) return;
    if (PetBaseState* to = GetState(next)) Switch(state, next, to);
}

bool PetStateMachine::TrySetState(const std::string& next) {
    if (_states.empty()) BuildStates();
    if (next.empty() || next == _currentState) return false;
    // Other states can be entered from outside at any time, but a drag must not interrupt eating
    // or its aftermath.
    if (next == DragState && _currentState != IdleState) return false;
    PetBaseState* to = GetState(next);
    PetBaseState* from = GetState(_currentState);
    if (!to || !from) return false;
    Switch(from, next, to);
    return true;
}

void PetStateMachine::OnSelectItem(const std::any& data) {
    IsSelectItem = true;
    auto* item = Observer::DataAs<ItemMukbang*>(data, nullptr);
    MukbangItemKind kind = item ? item->Kind() : MukbangItemKind::Other;
    if (kind == MukbangItemKind::CookedDish) {
        // For a cooked dish both handles point at the same item; the other edible kinds clear the
        // live one, so Distance cannot measure an old dish.
        _liveMukbang = dynamic_cast<LiveItemMukbang*>(item);
        _mukbangItem = item;
    } else if (kind == MukbangItemKind::Product || kind == MukbangItemKind::Compartment) {
        _liveMukbang.Reset();
        _mukbangItem = item;
    }
}

void PetStateMachine::OnDropItem(const std::any&) {
    // The item handles stay set; the cleared flag alone makes IsHolding false.
    IsSelectItem = false;
}

float PetStateMachine::Distance() const {
    PetCtrl* pet = Character();
    // This reads the handles and not IsSelectItem, so callers test IsHolding first.
    ItemMukbang* item = DataCache::LiveStreamMode == LiveStreamMode::Cook
                            ? static_cast<ItemMukbang*>(LiveMukbang())
                            : MukbangItem();
    engine::UIImage* tool = item ? item->Tool() : nullptr;
    if (!pet || !tool) return kFar;
    return (tool->Rect()->WorldPosition() - pet->MouthPosition()).Length();
}

} // namespace Pet

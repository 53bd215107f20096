/*
 * Runs the streamer's eating states and leans her toward the food. Touch and drop messages from
 * the Observer set which item is held; each Update then executes the current state, which names
 * its successor, and refreshes the lean. Distance and the lean share one measured point on the
 * item, so both follow the same spot. Enabling subscribes and restarts at idle, and disabling
 * undoes the subscription.
 */
#include "live/StateMachine.h"

#include "core/DataCache.h"
#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"
#include "live/AfterEatState.h"
#include "live/BeforeEatState.h"
#include "live/CharacterCtrl.h"
#include "live/EatingState.h"
#include "live/IdleState.h"
#include "live/LiveItemMukbang.h"
#include "live/SelfieState.h"
#include "shell/Observer.h"

#include <limits>
#include <optional>

using engine::Vec2;

namespace {
constexpr float kFar = std::numeric_limits<float>::max();

// The point of the held item that goes to the mouth: the top of a product drink (its rim or
// straw), a drink dish's straw tip, else the tool's pivot.
std::optional<Vec2> MeasuredPoint(const ItemMukbang& item) {
    engine::UIImage* tool = item.Tool();
    auto mode = DataCache::LiveStreamMode;
    if (mode == LiveStreamMode::Mukbang && item.Kind() == MukbangItemKind::Product &&
        item.IsDrink() && tool) {
        Vec2 c[4];
        // Corners 1 and 2 are the two upper ones, so their mean is the middle of the top edge.
        tool->Rect()->GetWorldCorners(c);
        return (c[1] + c[2]) * 0.5f;
    }
    if (mode == LiveStreamMode::Cook && item.Kind() == MukbangItemKind::CookedDish &&
        item.IsDrink() && item.MPoint())
        return item.MPoint()->WorldPosition();
    if (!tool) return std::nullopt;
    return tool->Rect()->WorldPosition();
}
} // namespace

CharBaseState* StateMachine::GetState(const std::string& stateName) const {
    auto it = _states.find(stateName);
    return it == _states.end() ? nullptr : it->second.Get();
}

void StateMachine::BuildStates() {
    _states.clear();
    auto add = [this](const char* name, CharBaseState* state) {
        // A state whose component is absent gets no entry, so GetState returns null for it and
        // Update will not switch to it.
        if (state) _states[name] = state;
    };
    // Inside the class the plain name is the string constant, so the component type needs the
    // leading colons.
    add(IdleState, GetComponent<::IdleState>());
    add(AfterEatState, GetComponent<::AfterEatState>());
    add(EatingState, GetComponent<::EatingState>());
    add(BeforeEatState, GetComponent<::BeforeEatState>());
    add(SelfieState, GetComponent<::SelfieState>());
}

void StateMachine::Start() {
    if (!HaveStates()) BuildStates();
}

void StateMachine::OnEnable() {
    if (!_character) _character = GetComponent<CharacterCtrl>();
    if (!HaveStates()) BuildStates();
    if (Observer::HasInstance()) {
        Observer::Instance()->AddObserver(ObserverTopics::TouchItem,
                                          {this, &StateMachine::OnSelectItem});
        Observer::Instance()->AddObserver(ObserverTopics::OnDropItem,
                                          {this, &StateMachine::OnDropItem});
    }
    // A drop sent while disabled was not heard, so the hold flag cannot be carried over from
    // before.
    IsSelectItem = false;
    _currentState = IdleState;
    if (auto* idle = GetState(IdleState)) idle->EnterState();
}

void StateMachine::OnDisable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->RemoveObserver(ObserverTopics::TouchItem,
                                             {this, &StateMachine::OnSelectItem});
        Observer::Instance()->RemoveObserver(ObserverTopics::OnDropItem,
                                             {this, &StateMachine::OnDropItem});
    }
    // _liveMukbang is left as it is; clearing _mukbangItem is enough to make IsHolding false.
    _mukbangItem.Reset();
    if (auto* ch = Character()) ch->SetLeanTarget(0, 0);
}

void StateMachine::Update() {
    CharBaseState* state = GetState(_currentState);
    if (!state) return;
    std::string next = state->Execute(engine::Time::DeltaTime());
    // An empty name or the current one means stay; a name without a registered state is ignored
    // too.
    if (!next.empty() && next != _currentState) {
        if (CharBaseState* to = GetState(next)) {
            state->ExitState();
            _currentState = next;
            // The switch has already happened here, so an unsuitable state still becomes current
            // and is executed next frame, just without its EnterState.
            if (to->IsSuitable()) to->EnterState();
        }
    }
    UpdateLean();
}

void StateMachine::OnSelectItem(const std::any& data) {
    IsSelectItem = true;
    auto* item = Observer::DataAs<ItemMukbang*>(data, nullptr);
    MukbangItemKind kind = item ? item->Kind() : MukbangItemKind::Other;
    if (kind == MukbangItemKind::CookedDish) {
        // The cast gives null for a cooked dish that is not a LiveItemMukbang; _mukbangItem still
        // takes it.
        auto* live = dynamic_cast<LiveItemMukbang*>(item);
        _liveMukbang = live;
        _mukbangItem = item;
    } else if (kind == MukbangItemKind::Product || kind == MukbangItemKind::Compartment) {
        _liveMukbang.Reset();
        _mukbangItem = item;
    }
    // Something that is no edible item, with nothing picked before it, is nothing in the hand.
    if (!MukbangItem()) IsSelectItem = false;
}

void StateMachine::OnDropItem(const std::any&) {
    // The item itself is kept, so states can still ask about it after the release, and a later
    // touch of an unknown item falls back to it.
    IsSelectItem = false;
}

float StateMachine::Distance() const {
    ItemMukbang* item = MukbangItem();
    CharacterCtrl* ch = Character();
    if (!item || !ch) return kFar;
    auto point = MeasuredPoint(*item);
    return point ? (*point - ch->MouthPosition()).Length() : kFar;
}

// She leans in as the food closes in on her mouth and sits back when it goes away.
void StateMachine::UpdateLean() {
    CharacterCtrl* ch = Character();
    if (!ch) return;
    ItemMukbang* item = IsHolding() ? MukbangItem() : nullptr;
    auto point = item ? MeasuredPoint(*item) : std::nullopt;
    if (!point) {
        ch->SetLeanTarget(0, 0);
        return;
    }
    Vec2 mouth = ch->MouthPosition();
    float d = (*point - mouth).Length();
    // With the default distances the span is 560 - 105 = 455, so food 332.5 away gives 0.5 and
    // food at the eating distance gives 1. The lower bound of 1 avoids dividing by zero or
    // flipping the sign if the two distances are set equal or swapped.
    float span = std::max(1.0f, _distanceLean - _distanceEating);
    ch->SetLeanTarget((_distanceLean - d) / span, point->x - mouth.x);
}

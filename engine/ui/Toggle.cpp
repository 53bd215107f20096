/*
 * Switches a toggle on or off and keeps the toggles of a group exclusive. After creation, state
 * changes pass through Set, which may refuse, then stores the value, updates the graphic, has the
 * group switch the others off and informs listeners last. The group calls back into Set for those
 * others, raising allowSwitchOff_ around the loop. Membership is held on both sides, in group_ and
 * toggles_, so SetGroup has to update the two together.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/CloneRemap.h"

#include <algorithm>

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    // Set returns early when the state does not change, so the starting state has to be applied to
    // the graphic here.
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetOnGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) group->Register(this);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    // In a group that must keep one toggle on, the one that is on cannot switch itself off.
    if (!on && g && g->IsActiveAndEnabled() && !g->AllowSwitchOff()) {
        auto active = g->ActiveToggles();
        if (active.size() == 1 && active[0] == this) return;
    }
    // Stored before the group is told, so listeners of the toggles going off already see this one
    // on.
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

std::unique_ptr<Component> Toggle::Clone() const {
    auto c = std::make_unique<Toggle>();
    CopySelectableTo(*c);
    c->isOn_ = isOn_;
    c->graphic_ = graphic_;
    c->group_ = group_;
    return c;
}

void Toggle::OnCloned(const Component& original) {
    Selectable::OnCloned(original);
    graphic_ = Remap(original, *this, graphic_.Get());
    ToggleGroup* g = group_.Get();
    // Clone copied the handle without registering, so there is no membership for SetGroup to undo.
    group_ = nullptr;
    // A clone joins the copy of its group when the group was cloned too, else the same group.
    if (g) SetGroup(Remap(original, *this, g));
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

// Builds a separate list, so a listener that joins or leaves the group does not disturb a loop
// over the result.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.Get(); t && !t->IsDestroyed()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool was = allowSwitchOff_;
    // Without this, Set would refuse to switch off the last toggle that is on.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles())
        t->Set(false, notify);
    allowSwitchOff_ = was;
}

void ToggleGroup::Register(Toggle* t) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    for (auto& h : toggles_)
        if (h.Get() == t) return;
    toggles_.emplace_back(t);
    if (t->IsOn()) NotifyToggleOn(t, true); // joining on turns the others off
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    bool was = allowSwitchOff_;
    allowSwitchOff_ = true; // let the others go off even when they are the only other one on
    for (Toggle* t : Toggles())
        if (t != on) t->Set(false, notify);
    allowSwitchOff_ = was;
}

void ToggleGroup::EnsureValidState() {
    auto all = Toggles();
    // The first toggle in registration order is chosen, and its listeners are notified.
    if (!allowSwitchOff_ && !all.empty() && ActiveToggles().empty()) all.front()->SetIsOn(true);
}

std::unique_ptr<Component> ToggleGroup::Clone() const {
    auto c = std::make_unique<ToggleGroup>();
    // The member list is not copied: cloned toggles register themselves in OnCloned.
    c->allowSwitchOff_ = allowSwitchOff_;
    return c;
}

} // namespace engine

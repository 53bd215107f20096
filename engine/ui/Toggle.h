/*
 * Declares a switch and the group that coordinates such switches, each a friend of the other so
 * that they can call private members. Public setters funnel into Toggle::Set, which consults the
 * group, and the group answers by calling Set on its other members. Each side refers to the other
 * through handles, whose Get is checked for null before use.
 */
#pragma once
// An on/off switch (checkbox, tab, setting) with a graphic shown while on, and groups in which at
// most one toggle is on (exactly one unless the group allows switching all off).
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* OnGraphic() const { return graphic_.Get(); }
    void SetOnGraphic(Graphic* g);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const Component& original) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    // Does nothing if the state is unchanged; notify also decides whether toggles switched off as
    // a result inform their listeners.
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);
    std::unique_ptr<Component> Clone() const override;

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    void EnsureValidState();
    // Also raised for a moment while the group itself switches toggles off.
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

} // namespace engine

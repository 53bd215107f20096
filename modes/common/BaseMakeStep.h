#pragma once
// The base of every recipe step. A step is a component on its recipe screen's own object; the
// screen's runner enters it with a fresh onDone and exits it when it moves on or hides.
//
// One entry finishes once. The step's done operation (DoneStep, what a step hands to its tweens,
// controls and buttons) runs OnDoneStep at most once per entry, and onDone itself is called at
// most once per entry. Callbacks that outlive an entry (picks, timed calls, animation ends) are
// wrapped with Live or ThisEntry, so they do nothing once the step has moved on.
#include "modes/common/IMakeItemStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <type_traits>

class BaseMakeStepCore : public engine::Component, public IMakeItemStep {
public:
    UICallback onDone; // the completion callback of the current entry

    void EnterStep(UICallback onDone) override;
    void ExitStep() override = 0;

    bool IsEntered() const { return _entered; }
    // The step's done operation has run during this entry.
    bool IsFinished() const { return _finished; }
    uint32_t Entry() const { return _entry; }

    // The step's done operation: OnDoneStep once per entry, only while entered.
    void DoneStep();

protected:
    // Calls onDone, once per entry. Steps override it to confirm their choice first.
    virtual void OnDoneStep();
    // Steps call this at the end of their ExitStep: stale callbacks stop acting.
    void ExitBase();

    // `fn` runs only while this entry is entered and not yet finished (picks, drops).
    template <typename... A>
    std::function<void(A...)> Live(std::type_identity_t<std::function<void(A...)>> fn) {
        engine::Handle<BaseMakeStepCore> self(this);
        uint32_t entry = _entry;
        return [self, entry, fn = std::move(fn)](A... a) {
            auto* s = self.Get();
            if (s && s->_entered && !s->_finished && s->_entry == entry && fn) fn(a...);
        };
    }
    UICallback Live(UICallback fn) { return Live<>(std::move(fn)); }
    // `fn` runs only during this entry (finished or not): timed calls, animation ends.
    UICallback ThisEntry(UICallback fn);
    // Runs `fn` after `seconds` of game time during this entry; stopped when the step hides.
    void After(float seconds, UICallback fn);

private:
    static engine::Routine Delay(float seconds, UICallback fn);
    bool _entered = false;
    bool _finished = false;
    bool _doneCalled = false;
    uint32_t _entry = 0;
};

// The same, knowing its screen (found on the same object).
template <typename Panel> class BaseMakeStep : public BaseMakeStepCore {
public:
    Panel* GetPanel() const { return _panel.Get(); }
    void EnterStep(UICallback callback) override {
        if (!_panel) _panel = GetComponent<Panel>();
        BaseMakeStepCore::EnterStep(std::move(callback));
    }

protected:
    void Awake() override { _panel = GetComponent<Panel>(); }
    engine::Handle<Panel> _panel;
};

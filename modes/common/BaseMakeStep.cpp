/*
 * Tracks one entry of a step at a time: a counter numbers the entries, and a wrapped callback runs
 * only while its captured number is still the current one.
 */
#include "modes/common/BaseMakeStep.h"

void BaseMakeStepCore::EnterStep(UICallback callback) {
    onDone = std::move(callback);
    ++_entry;
    _entered = true;
    _finished = false;
    _doneCalled = false;
}

void BaseMakeStepCore::DoneStep() {
    if (!_entered || _finished) return;
    _finished = true;
    OnDoneStep();
}

void BaseMakeStepCore::OnDoneStep() {
    if (!_entered || _doneCalled) return;
    // Set before the call: if onDone enters this step again, EnterStep resets the flag, and
    // setting it afterwards would block the new entry's completion.
    _doneCalled = true;
    // Kept in a local: onDone may enter this very step again.
    if (UICallback cb = onDone) cb();
}

void BaseMakeStepCore::ExitBase() {
    if (_entered) ++_entry;
    _entered = false;
}

UICallback BaseMakeStepCore::ThisEntry(UICallback fn) {
    engine::Handle<BaseMakeStepCore> self(this);
    uint32_t entry = _entry;
    return [self, entry, fn = std::move(fn)] {
        auto* s = self.Get();
        if (s && s->_entered && s->_entry == entry && fn) fn();
    };
}

void BaseMakeStepCore::After(float seconds, UICallback fn) {
    StartRoutine(Delay(seconds, ThisEntry(std::move(fn))));
}

engine::Routine BaseMakeStepCore::Delay(float seconds, UICallback fn) {
    co_await engine::WaitSeconds{seconds};
    fn();
}

/*
 * Counts the bar's value down by frame time and ends with a swell that hides the bar. Init shows
 * it full, StartCountDown runs CountDown as a routine, and CountDown calls RunOut once nothing is
 * left. The routine reads the value back each frame, so a SetCurrentValue from elsewhere shifts
 * the time left.
 */
#include "ui/TimeBarCtrl.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"

void TimeBarCtrl::SetMaxValue(float value) {
    _maxValue = value;
    if (auto* fill = _fill.Get()) fill->SetFillAmount(1);
}

void TimeBarCtrl::SetCurrentValue(float value) {
    _currentValue = value;
    if (auto* fill = _fill.Get()) fill->SetFillAmount(_maxValue > 0 ? value / _maxValue : 0);
}

bool TimeBarCtrl::Init(int32_t maxValue) {
    if (!_fill) return false;
    // A bar that ran out swelled and hid itself: set up again it is back at its own size, and a
    // run-out still finishing no longer hides it.
    if (auto* rt = engine::RectOf(gameObject())) {
        engine::TweenManager::Kill(rt);
        rt->SetLocalScale(1);
    }
    gameObject()->SetActive(true);
    SetMaxValue(static_cast<float>(maxValue));
    SetCurrentValue(static_cast<float>(maxValue));
    return true;
}

void TimeBarCtrl::StartCountDown() {
    // Two routines at once would both take time off the same value and empty the bar twice as
    // fast.
    StopRoutine(countDownRoutine);
    countDownRoutine = StartRoutine(CountDown());
}

void TimeBarCtrl::StopCountDown() {
    StopRoutine(countDownRoutine);
    countDownRoutine = {};
    onDone = nullptr;
}

engine::Routine TimeBarCtrl::CountDown() {
    SetCurrentValue(MaxValue());
    // With a maximum of zero or less the loop is skipped and the bar runs out at once.
    while (CurrentValue() > 0) {
        co_await engine::NextFrame{};
        SetCurrentValue(CurrentValue() - engine::Time::DeltaTime());
    }
    RunOut();
}

void TimeBarCtrl::RunOut() {
    if (auto* rt = engine::RectOf(gameObject())) {
        // The swell ends half a second later, when the bar may be gone; the handle lets the
        // callback check.
        engine::Handle<TimeBarCtrl> self(this);
        rt->SetLocalScale(1);
        engine::DOScale(rt, EndScale, EndDuration).OnComplete([self] {
            if (auto* me = self.Get()) me->gameObject()->SetActive(false);
        });
    }
    SetCurrentValue(0);
    // Comes last because the callback may call Init again: Init then kills the swell begun above,
    // and its full value is not overwritten by the 0.
    if (onDone) onDone();
}

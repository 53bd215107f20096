/*
 * Runs one value tween at a time; its steps reach the component through a handle, so a step after
 * its destruction does nothing.
 */
#include "ui/BaseProcess.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

void BaseProcess::Display() {
    engine::Log::Info("Current Value: {0}", _currentValue);
}

void BaseProcess::LinearlyValue(float newValue, UICallback callback) {
    // Otherwise two tweens would write _currentValue in turn.
    tween_.Kill();
    engine::Handle<BaseProcess> self(this);
    tween_ = engine::DOValue(_currentValue, newValue, LinearDuration, [self](float v) {
                 auto* me = self.Get();
                 if (!me) return;
                 me->_currentValue = v;
                 me->OnChangeValue(v);
                 me->Display();
             }).SetLink(gameObject());
    if (callback) tween_.OnComplete(std::move(callback));
}

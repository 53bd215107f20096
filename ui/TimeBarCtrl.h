#pragma once
// A count-down bar: its fill shows the time left over the full time. A visual timer only: when
// it runs out it swells a little and hides, and calls onDone; nothing waits for it.
#include "ui/BaseProcess.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIImage.h"

class TimeBarCtrl : public BaseProcess {
public:
    static constexpr float EndScale = 1.2f;
    static constexpr float EndDuration = 0.5f;

    engine::Handle<engine::UIImage> _fill;
    UICallback onDone;

    // Writing the maximum also fills the bar completely.
    void SetMaxValue(float value);
    // Writing the current value also sets the fill to current / maximum.
    void SetCurrentValue(float value);
    // False without a fill picture; otherwise shows the bar full at maxValue seconds.
    bool Init(int32_t maxValue);
    void StartCountDown();
    // Stops the running count-down and forgets onDone.
    void StopCountDown();
    bool IsCounting() const { return IsRoutineRunning(countDownRoutine); }

    void OnChangeValue(float value) override { SetCurrentValue(value); }
    void Display() override {}

private:
    engine::Routine CountDown();
    void RunOut();
    engine::RoutineId countDownRoutine;
};

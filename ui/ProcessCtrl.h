#pragma once
// A fill bar: its fill shows the current value over the maximum. The canteen's progress bar
// builds on it.
#include "ui/BaseProcess.h"

#include "engine/core/Handle.h"
#include "engine/ui/UIImage.h"

class ProcessCtrl : public BaseProcess {
public:
    engine::Handle<engine::UIImage> _fill;
    UICallback onDone; // for the bars built on this one

    void SetCurrentValue(float value);
    void SetMaxValue(float value) { _maxValue = value; }
    void OnChangeValue(float value) override { SetCurrentValue(value); }
    void Display() override {}
};

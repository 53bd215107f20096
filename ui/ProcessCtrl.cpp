/*
 * Sets the bar's fill to value over maximum, or to empty when the maximum is zero.
 */
#include "ui/ProcessCtrl.h"

void ProcessCtrl::SetCurrentValue(float value) {
    _currentValue = value;
    if (auto* fill = _fill.Get()) fill->SetFillAmount(_maxValue != 0 ? value / _maxValue : 0);
}

/*
 * SetCurrentValue turns a value into a fill, a percentage and, when the bar is full, a call to
 * SetLevel. The limit setters redraw nothing, so call them before setting the value.
 */
#include "live/LevelProcessCtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

bool LevelProcessCtrl::Init() {
    SetLevel(0);
    SetCurrentValue(0);
    return true;
}

void LevelProcessCtrl::SetLevel(int level) {
    // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when it lies
    // below the lower one.
    _level = std::clamp(level, 0, std::max(0, _maxLevel));
    if (auto* t = _levelTxt.Get()) t->SetText(engine::Log::Format("Level: {0}", _level));
    onChangeLevel.Invoke(_level);
}

void LevelProcessCtrl::SetMaxLevel(int maxLevel) {
    _maxLevel = maxLevel < 2 ? 1 : maxLevel;
}

void LevelProcessCtrl::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
}

void LevelProcessCtrl::SetCurrentValue(float value) {
    // A bar with nothing to fill shows empty and never levels up.
    if (_maxValue <= 0) {
        _currentValue = 0;
        if (auto* f = _fill.Get()) f->SetFillAmount(0);
        if (auto* t = _processTxt.Get()) t->SetText("0.0%");
        return;
    }
    _currentValue = std::clamp(value, 0.0f, _maxValue);
    // One call gains at most one level and drops the excess: with a maximum of 100, a value of 130
    // is cut to 100 and the bar restarts at 0. At _maxLevel it stays full.
    if (_currentValue >= _maxValue && _level < _maxLevel) {
        _currentValue = 0;
        SetLevel(_level + 1);
    }
    float ratio = _currentValue / _maxValue;
    if (auto* f = _fill.Get()) f->SetFillAmount(ratio);
    if (auto* t = _processTxt.Get()) t->SetText(fmt::format("{:.1f}%", ratio * 100));
}

void LevelProcessCtrl::OnChangeValue(float value) {
    SetCurrentValue(value);
}

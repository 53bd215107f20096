#pragma once
// The experience bar: progress toward the next level as a fill and a percentage, and the level
// number. Filling it up to the maximum rolls it over to the next level (up to _maxLevel).
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"
#include "ui/BaseProcess.h"

namespace engine {
class UIImage;
class Text;
} // namespace engine

class LevelProcessCtrl : public BaseProcess {
public:
    engine::Handle<engine::UIImage> _fill;
    engine::Handle<engine::Text> _processTxt;
    engine::Handle<engine::Text> _levelTxt;
    int _level = 0;
    int _maxLevel = 1;
    engine::Signal<int> onChangeLevel;

    // Level 0, value 0.
    bool Init();
    int Level() const { return _level; }
    void SetLevel(int level);
    int MaxLevel() const { return _maxLevel; }
    void SetMaxLevel(int maxLevel);
    void SetMaxValue(float maxValue);
    void SetCurrentValue(float value);
    void OnChangeValue(float value) override;
};

#pragma once
// The bonus bar of the results screens: a pointer sweeps back and forth over a row of multiplier
// boxes; the box under it is the current bonus and gives a little pulse as the pointer enters.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class UIImage;
class RectTransform;
} // namespace engine

class RandBonusBar : public engine::Component {
public:
    engine::Handle<engine::UIImage> _sliderBar;
    engine::Handle<engine::UIImage> _point;
    std::vector<engine::Handle<engine::RectTransform>> _bonusRects;
    float _offset = 22;
    std::vector<float> _bonuses;
    engine::Ease _pointEaseType = engine::Ease::InOutSine;
    float _moveTime = 0.9f;
    float _timeScaleBonus = 0.12f;
    float _toScaleBonus = 1.18f;
    float _runRange = 394;
    int _tweenId = 0;
    int _curIndex = -1;
    int newIndex = -1;

    void RunPoint();
    void StopPoint();
    // The multiplier of the box under the pointer; 1 for none, or for a box without a value.
    float GetCurrentBonus() const;
    int GetCurrentIndex() const { return newIndex; }
    // The box under the pointer now (-1 for none).
    int FindIndex() const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetUp();
    void Pulse(int index);
    bool _setUp = false;
};

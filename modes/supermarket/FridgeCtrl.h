#pragma once
// The fridge: two glass doors with a glint running across them hide some of the shelf places.
// Tapping the fridge slides the doors apart (with the fridge sound) and the places inside can be
// picked; when the fridge is hidden the doors close again.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class UIImage;
} // namespace engine

class FridgeCtrl : public engine::Component {
public:
    engine::Handle<engine::UIImage> _lightLeft, _lightRight;
    engine::Handle<engine::Button> _interactBtn;
    engine::Handle<engine::UIImage> _leftDoor, _rightDoor;
    float _moveDistance = 330;
    float _timeDoor = 0.5f;
    float _delayShinny = 1.6f;
    float _timeMove = 0.7f;
    float _fromX = -120, _toX = 120;
    engine::Ease _moveEase = engine::Ease::InOutQuad;
    std::string _soundOpen = "fridge-open"; // clip name

    void OpenFridge();
    bool IsOpen() const { return _open; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Shine();
    void StopShine();
    engine::RectTransform* Rect(const engine::Handle<engine::UIImage>& img) const;
    float _originLeft = 0, _originRight = 0;
    engine::Tween _shineLeft, _shineRight, _shineWait;
    bool _open = false;
};

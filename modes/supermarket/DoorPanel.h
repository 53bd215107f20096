#pragma once
// The sliding doors in front of the supermarket. The panel shows them closed over the shopping
// floor; a tap anywhere on them plays the door sound and slides the two halves apart, and the
// panel hides itself once they are open.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

class DoorCtrl : public engine::Component {
public:
    static constexpr float OpenDistance = 600;

    engine::Handle<engine::RectTransform> _leftDoor, _rightDoor;
    float _time = 0.8f;
    engine::Ease _openEase = engine::Ease::InOutQuad;
    engine::Ease _closeEase = engine::Ease::OutQuad;

    void OpenDoor(bool playAnim, UICallback callback);
    void CloseDoor(bool playAnim, UICallback callback);
    bool IsMoving() const { return _moving > 0; }

protected:
    void Awake() override;

private:
    void Slide(float leftX, float rightX, engine::Ease ease, UICallback callback);
    float _xLeftOrigin = 0, _xRightOrigin = 0;
    bool _captured = false;
    int _moving = 0;
};

class DoorPanel : public engine::Component, public IPlainPanel {
public:
    engine::Handle<DoorCtrl> _doorCtrl;
    engine::Handle<engine::Button> _doorBtn;
    std::string _openDoor = "door-open"; // clip name
    UICallback OnOpenDoor;               // cleared whenever the panel hides

    void ShowPanel(UICallback callback) override;
    void OpenDoor();

    static DoorPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnDisable() override;
};

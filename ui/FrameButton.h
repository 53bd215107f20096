#pragma once
// A frame picture shown only while its button is interactable (a "ready" outline).
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

class FrameButton : public engine::Component {
public:
    engine::Handle<engine::UIImage> _frame;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Refresh();
    engine::Handle<engine::Button> _button;
};

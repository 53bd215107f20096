#pragma once
// Plays its element's intro or outro (the IIntro / IOuttro components on the same object) with
// the listed buttons blocked until the motion ends. With _playOnEnable the intro plays whenever
// the element is shown.
//
// An element without both an intro and an outro plays nothing, but still calls back at once: a
// popup that waits for its outro to deactivate itself always finishes hiding.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"

#include <vector>

namespace engine {
class Button;
}

class UIAnim : public engine::Component, public IUIAnim {
public:
    bool _playOnEnable = false;
    bool _blockButtonOnPlay = false;
    std::vector<engine::Handle<engine::Button>> _buttons;

    void ShowIntro(UICallback callback) override;
    void ShowOuttro(UICallback callback) override;
    // Both an intro and an outro were found on the element.
    bool HasMotion();

protected:
    void OnEnable() override;

private:
    void Play(bool intro, UICallback callback);
    void SetButtons(bool interactable);
    bool Find();
    engine::Handle<engine::Component> intro_, outtro_;
};

#pragma once
// Plays the intro or outro of a group of elements together and calls back once, when the last
// of them has finished. A plain object a screen makes from its UIAnim components.
#include "ui/UIAnim.h"

#include "engine/core/Handle.h"

#include <memory>
#include <vector>

class UIAnimCtrl {
public:
    UIAnimCtrl() = default;
    explicit UIAnimCtrl(const std::vector<UIAnim*>& anims);

    // Without animations the callback runs at once.
    void PlayIntro(UICallback callOnDone);
    void PlayOuttro(UICallback callOnDone);
    int MaxCount() const { return _maxCount; }
    int CurCount() const { return _state->curCount; }

private:
    struct State {
        int curCount = 0;
        UICallback callbackOnDone;
    };
    void Play(bool intro, UICallback callOnDone);

    int _maxCount = 0;
    std::vector<engine::Handle<UIAnim>> _anims;
    // Shared with the pending completions, so they stay safe if the screen goes first.
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/*
 * Starts a group of elements together and counts their completions in one shared state; the last
 * completion clears the count and runs the stored callback.
 */
#include "ui/UIAnimCtrl.h"

UIAnimCtrl::UIAnimCtrl(const std::vector<UIAnim*>& anims)
    : _maxCount(static_cast<int>(anims.size())) {
    for (auto* a : anims)
        _anims.emplace_back(a);
}

void UIAnimCtrl::PlayIntro(UICallback callOnDone) {
    Play(true, std::move(callOnDone));
}

void UIAnimCtrl::PlayOuttro(UICallback callOnDone) {
    Play(false, std::move(callOnDone));
}

void UIAnimCtrl::Play(bool intro, UICallback callOnDone) {
    if (_maxCount == 0) {
        if (callOnDone) callOnDone();
        return;
    }
    // Set before the loop, because an element without motion completes inside its own Show call.
    _state->callbackOnDone = std::move(callOnDone);
    _state->curCount = 0;
    int max = _maxCount;
    std::weak_ptr<State> weak = _state;
    auto completion = [weak, max] {
        auto s = weak.lock();
        if (!s || ++s->curCount < max) return;
        s->curCount = 0;
        // Run from a copy, since the callback may start another play and replace the stored one.
        if (auto cb = s->callbackOnDone) cb();
    };
    for (auto& h : _anims) {
        UIAnim* a = h.Get();
        // A destroyed element can no longer finish: count it as finished.
        if (!a) {
            completion();
            continue;
        }
        if (intro)
            a->ShowIntro(completion);
        else
            a->ShowOuttro(completion);
    }
}

/*
 * Slides a bar in and out, and can put it straight back to the hidden position it had at
 * construction.
 */
#include "modes/cooking/BottomBarSlider.h"

#include "ui/UIAnim.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

BottomBarSlider::BottomBarSlider(UIAnim* bar) : _bar(bar) {
    if (auto* rt = engine::RectOf(bar ? bar->gameObject() : nullptr))
        _hidden = rt->AnchoredPosition();
}

void BottomBarSlider::Slide(bool in, UICallback onDone) {
    UIAnim* bar = _bar.Get();
    // _in is the direction last asked for, not arrival: a second Slide(true) during the slide in
    // calls onDone at once.
    if (!bar || in == _in) {
        if (onDone) onDone();
        return;
    }
    _in = in;
    if (in)
        bar->ShowIntro(std::move(onDone));
    else
        bar->ShowOuttro(std::move(onDone));
}

void BottomBarSlider::Reset() {
    _in = false;
    UIAnim* bar = _bar.Get();
    auto* rt = engine::RectOf(bar ? bar->gameObject() : nullptr);
    if (!rt) return;
    // The slide is a sequence linked to the bar's object.
    engine::TweenManager::KillByOwner(bar->gameObject());
    rt->SetAnchoredPosition(_hidden);
}

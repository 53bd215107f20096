/*
 * Fades an element by running one tween at a time, with PlayAnim and Revert both going through
 * Play with the end values swapped.
 */
#include "ui/AlphaTweenAnim.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

// The canvas group wins over the graphic, in the same order as SetAlpha; with neither, the element
// counts as opaque.
float AlphaTweenAnim::Alpha() const {
    if (auto* g = GetComponent<engine::CanvasGroup>()) return g->Alpha();
    if (auto* g = GetComponent<engine::Graphic>()) return g->Alpha();
    return 1;
}

void AlphaTweenAnim::SetAlpha(float a) {
    if (auto* g = GetComponent<engine::CanvasGroup>())
        g->SetAlpha(a);
    else if (auto* gr = GetComponent<engine::Graphic>())
        gr->SetAlpha(a);
}

void AlphaTweenAnim::Awake() {
    SetAlpha(_from);
}

void AlphaTweenAnim::OnEnable() {
    if (_playOnActive) PlayAnim();
}

void AlphaTweenAnim::OnDisable() {
    tween_.Kill();
}

void AlphaTweenAnim::PlayAnim(UICallback callback) {
    Play(_from, _to, std::move(callback));
}

void AlphaTweenAnim::Revert(UICallback callback) {
    Play(_to, _from, std::move(callback));
}

void AlphaTweenAnim::Play(float from, float to, UICallback callback) {
    // Ends the earlier run first, so two tweens never write the opacity together.
    tween_.Kill();
    // The setter holds a handle, not a raw pointer, and does nothing once the component is gone.
    engine::Handle<AlphaTweenAnim> self(this);
    tween_ = engine::DOValue(from, to, _duration,
                             [self](float a) {
                                 if (auto* me = self.Get()) me->SetAlpha(a);
                             })
                 .SetEase(_ease)
                 .SetLoops(_loopCount == 0 ? 1 : _loopCount, engine::LoopType::Yoyo)
                 .SetLink(gameObject());
    SetAlpha(from);
    if (callback) tween_.OnComplete(std::move(callback));
}

/*
 * Shows a short message that rises while fading in, then hides itself. Awake records the resting
 * position and makes the group transparent; each Show stops the running tweens, starts again from
 * that position and leaves the hiding to the end of the move.
 */
#include "shell/NotifyCtrl.h"

#include "engine/tween/TweenVerbs.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void NotifyCtrl::Awake() {
    _rectTransform = engine::RectOf(gameObject());
    auto* fitter = GetComponent<engine::ContentSizeFitter>();
    if (!fitter) {
        fitter = gameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->SetHorizontalFit(engine::FitMode::PreferredSize);
        fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    }
    _contentSizeFitter = fitter;
    if (auto* rt = _rectTransform.Get()) _originPos = rt->AnchoredPosition();
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (auto* g = _canvasGroup.Get()) g->SetAlpha(0);
    // Woken by the first Show when it was built hidden: stay up for it.
    if (!showing_) gameObject()->SetActive(false);
}

// Without this, tweens of an earlier Show would go on writing alpha and position against the new
// ones.
void NotifyCtrl::Stop() {
    fade_.Kill();
    move_.Kill();
}

void NotifyCtrl::Show(const std::string& message) {
    Stop();
    showing_ = true;
    gameObject()->SetActive(true);
    showing_ = false;
    if (auto* t = _message.Get()) t->SetText(message);
    auto* rt = _rectTransform.Get();
    if (!rt) return;
    // Runs after SetText, so the layout is computed for the new message and not the previous one.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    rt->SetAnchoredPosition(_originPos);
    auto* group = _canvasGroup.Get();
    if (group) {
        group->SetAlpha(0);
        // Half the travel time: at 0.75 s the toast is opaque after 0.375 s and rises fully
        // visible for the rest.
        fade_ = engine::DOFade(group, 1, _timeMove * 0.5f);
    }
    engine::Handle<NotifyCtrl> self(this);
    move_ =
        engine::DOAnchorPos(rt, _originPos + _toPos, _timeMove).SetEase(_ease).OnComplete([self] {
            auto* me = self.Get();
            if (!me) return;
            me->gameObject()->SetActive(false);
            if (auto* r = me->_rectTransform.Get()) r->SetAnchoredPosition(me->_originPos);
        });
}

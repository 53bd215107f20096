/*
 * Slides the bucket in, then starts its tipping motion and calls back in the same moment, so the
 * cubes fall while it is still tipping. ShowIce records the resting place on each call and
 * OnDisable restores it, so the bucket has to be hidden between two showings.
 */
#include "modes/cooking/drink/IceCtrl.h"

#include "ui/TransformTweenAnim.h"

#include "engine/tween/TweenVerbs.h"

void IceCtrl::Awake() {
    if (!_ice) _ice = engine::RectOf(gameObject());
}

void IceCtrl::ShowIce(UICallback action) {
    gameObject()->SetActive(true); // wakes it the first time, which finds its rectangle
    auto* rt = _ice.Get();
    if (!rt) {
        if (action) action();
        return;
    }
    _originalPosition = rt->AnchoredPosition();
    _originalRotation = rt->LocalRotation();
    _remembered = true;
    engine::TweenManager::Kill(rt);
    rt->SetAnchoredPosition(_originalPosition + engine::Vec2{SlideBy, 0});
    engine::Handle<IceCtrl> self(this);
    engine::DOAnchorPos(rt, _originalPosition, SlideDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, action] {
            auto* me = self.Get();
            if (!me) return;
            if (auto* anim = me->_anim.Get()) anim->PlayAnim();
            if (action) action();
        });
}

void IceCtrl::OnDisable() {
    auto* rt = _ice.Get();
    // Before the first ShowIce there is no recorded place, and restoring would move the bucket
    // away from its layout position.
    if (!rt || !_remembered) return;
    engine::TweenManager::Kill(rt);
    if (auto* anim = _anim.Get()) anim->KillAnim();
    rt->SetAnchoredPosition(_originalPosition);
    rt->SetLocalRotation(_originalRotation);
}

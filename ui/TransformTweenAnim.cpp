/*
 * Plays one tween of the chosen type between the two stored values. PlayAnim and Revert both go
 * through Make, which jumps the element to the start value, creates the tween and adds ease and
 * loops. The result is kept in tween_, and a new start or OnDisable kills it first, so that two
 * tweens don't pull at the same rect.
 */
#include "ui/TransformTweenAnim.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"

namespace {
// Adds up the local rotations of the rects above, which is the part of the element's world angle
// that it doesn't set itself.
float ParentsRotation(const engine::RectTransform& rt) {
    float sum = 0;
    for (auto* p = rt.ParentRect(); p; p = p->ParentRect())
        sum += p->LocalRotation();
    return sum;
}
} // namespace

void TransformTweenAnim::OnEnable() {
    if (_playOnActive) PlayAnim();
}

void TransformTweenAnim::OnDisable() {
    KillAnim();
}

void TransformTweenAnim::KillAnim() {
    tween_.Kill();
}

void TransformTweenAnim::PlayAnim() {
    KillAnim();
    tween_ = Make(_fromValue, _toValue, false);
}

void TransformTweenAnim::Revert() {
    KillAnim();
    tween_ = Make(_toValue, _fromValue, true);
}

engine::Tween TransformTweenAnim::Make(const TweenVec3& from, const TweenVec3& to, bool revert) {
    auto* rt = engine::RectOf(gameObject());
    if (!rt) {
        engine::Log::Warning("TransformTweenAnim on {0}: no rect", Name());
        return {};
    }
    engine::Tween t;
    switch (_type) {
    case TweenType::Scale:
        rt->SetLocalScale(engine::Vec2{from.x, from.y});
        t = engine::DOScale(rt, engine::Vec2{to.x, to.y}, _duration);
        break;
    case TweenType::Move:
    case TweenType::LocalMove:
        rt->SetAnchoredPosition({from.x, from.y});
        t = engine::DOAnchorPos(rt, {to.x, to.y}, _duration);
        break;
    case TweenType::Rotate:
        // from.z is a world angle, so the parents' share comes off: 90 under a parent turned by 30
        // is set as 60.
        rt->SetLocalRotation(from.z - ParentsRotation(*rt));
        t = engine::DORotate(rt, to.z, _duration, engine::RotateMode::FastBeyond360);
        break;
    case TweenType::LocalRotate:
        rt->SetLocalRotation(from.z);
        t = engine::DOLocalRotate(rt, to.z, _duration, engine::RotateMode::FastBeyond360);
        break;
    // A value outside the enum leaves the element untouched and returns an empty tween; revert
    // only picks the wording of the warning.
    default:
        engine::Log::Warning(revert ? "TweenType not supported for revert"
                                    : "TweenType not supported");
        return {};
    }
    // A loop count of 0 plays once, just like 1; other counts are passed on, with -1 for endless.
    return t.SetEase(_ease).SetLoops(_loopCount == 0 ? 1 : _loopCount, _loopType);
}

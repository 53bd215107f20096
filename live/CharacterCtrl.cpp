/*
 * Drives the streamer's skeleton from two sides. Animation calls all replace track 0, so whichever
 * came last owns the figure, and the flash and one-shot variants build on that to learn whether
 * they were replaced. Separately, SetLeanTarget only stores a goal; LateUpdate eases the lean
 * toward it, ApplyLean writes it to the skeleton's rect relative to a remembered base pose, and
 * the mouth point is then moved onto the bone.
 */
#include "live/CharacterCtrl.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>

using engine::TrackEntry;

std::string MouthAnimation(SoundType sound) {
    switch (sound) {
    case SoundType::Noodle:
        return "Mouth_Noodle";
    case SoundType::Drink:
        return "Mouth_Drink";
    default:
        return "Mouth_Eat";
    }
}

std::string ReactionAnimation(EmotionType emotion) {
    auto v = static_cast<int32_t>(emotion);
    if (v < 1 || v > 16) return "Idle";
    return "Emoji_" + std::string(ToString(emotion));
}

engine::SkeletonGraphic* CharacterCtrl::Skeleton() const {
    return _skeleton.Get();
}

engine::RectTransform* CharacterCtrl::mPoint() const {
    return _mPoint.Get();
}

// With neither a mouth point nor a skeleton the result is the zero vector, which a caller can't
// tell from a real position.
engine::Vec2 CharacterCtrl::MouthPosition() const {
    if (auto* p = mPoint()) return p->WorldPosition();
    if (auto* sk = Skeleton()) return sk->BoneCanvasPosition(_mouthBone);
    return {};
}

void CharacterCtrl::Awake() {
    if (!_skeleton) _skeleton = GetComponent<engine::SkeletonGraphic>();
}

void CharacterCtrl::OnEnable() {
    PlayAnimByName("Idle", true);
}

// Puts the rect back to its base pose before forgetting it, so a lean cut short is not taken for
// the layout pose next time.
void CharacterCtrl::OnDisable() {
    _lean = _leanGoal = 0;
    if (_hasBase) ApplyLean();
    _hasBase = false;
}

TrackEntry* CharacterCtrl::PlayAnimByName(std::string_view animName, bool loop,
                                          std::function<void()> callbackOnComplete) {
    auto* sk = Skeleton();
    if (!sk) return nullptr;
    TrackEntry* entry = sk->State().SetAnimation(0, animName, loop);
    // When nothing could be played the callback is dropped without being called, unlike in
    // PlayOnce.
    if (entry && callbackOnComplete)
        entry->OnComplete = [cb = std::move(callbackOnComplete)](TrackEntry&) { cb(); };
    return entry;
}

TrackEntry* CharacterCtrl::PlayAnimFlash(bool loop, std::function<void()> callbackOnComplete) {
    if (CurrentAnimation() != "Idle") return nullptr;
    const char* pose = EMOJIS[static_cast<size_t>(engine::Random::Range(0, 7))];
    TrackEntry* entry = PlayAnimByName(pose, loop, std::move(callbackOnComplete));
    _flashEntry = entry;
    return entry;
}

TrackEntry* CharacterCtrl::PlayOnce(std::string_view animName, std::function<void(bool)> onEnd) {
    auto* sk = Skeleton();
    TrackEntry* entry = sk ? sk->State().SetAnimation(0, animName, false) : nullptr;
    if (!entry) {
        if (onEnd) onEnd(false);
        return nullptr;
    }
    // Both listeners hold copies of the closure, so the flag is shared between them and the first
    // to fire wins. It is set before onEnd runs because onEnd may start another animation, which
    // can end this entry and call back in again.
    auto fired = std::make_shared<bool>(false);
    auto once = [fired, onEnd](bool completed) {
        if (*fired) return;
        *fired = true;
        if (onEnd) onEnd(completed);
    };
    entry->OnComplete = [once](TrackEntry&) { once(true); };
    entry->OnEnd = [once](TrackEntry&) { once(false); };
    return entry;
}

std::string_view CharacterCtrl::CurrentAnimation() const {
    auto* sk = Skeleton();
    return sk ? sk->State().CurrentAnimationName(0) : std::string_view();
}

bool CharacterCtrl::IsFlashPosing() const {
    TrackEntry* e = _flashEntry.Get();
    auto* sk = Skeleton();
    // A flash that was replaced no longer counts, even if its entry can still be reached, because
    // it must also be the current one on track 0.
    return e && sk && sk->State().GetCurrent(0) == e && !e->IsComplete();
}

void CharacterCtrl::SetLeanTarget(float amount, float side) {
    _leanGoal = engine::Clamp01(amount);
    _side = side < 0 ? -1.0f : (side > 0 ? 1.0f : 0.0f);
}

void CharacterCtrl::LateUpdate() {
    // The rect is only touched while she leans, so a screen may move her when she sits upright.
    if (_lean > 0 || _leanGoal > 0) {
        // Exponential easing covers the same ground at any frame rate. At speed 9 and a 1/60 s
        // frame, k is about 0.14, so 14% of the remaining gap closes.
        float k = 1 - std::exp(-_leanSpeed * engine::Time::DeltaTime());
        _lean += (_leanGoal - _lean) * k;
        // Easing alone would never quite reach zero, so a tiny remainder is snapped; the ApplyLean
        // below then writes the exact base pose.
        if (_leanGoal == 0 && _lean < 0.002f) _lean = 0;
        ApplyLean();
        if (_lean == 0) _hasBase = false; // upright again: the next lean starts from the layout
    }
    auto* sk = Skeleton();
    auto* p = mPoint();
    if (sk && p && sk->GetSkeleton().FindBone(_mouthBone))
        p->SetWorldPosition(sk->BoneCanvasPosition(_mouthBone));
}

// The whole figure leans from its pivot (set at her seat): a little bigger, a little lower, the
// head tipped toward the food.
void CharacterCtrl::ApplyLean() {
    auto* sk = Skeleton();
    engine::RectTransform* rt = sk ? sk->Rect() : nullptr;
    if (!rt) return;
    if (!_hasBase) {
        _hasBase = true;
        _baseScale = rt->LocalScale();
        _basePos = rt->AnchoredPosition();
        _baseRotation = rt->LocalRotation();
    }
    // Each value is computed from the base, not from the last frame, so nothing accumulates. With
    // the default settings, a lean of 0.5 toward side 1 gives scale 1.035, 13 lower, and rotation
    // 2 less than the base.
    float s = 1 + _lean * _leanScale;
    rt->SetLocalScale(engine::Vec2{_baseScale.x * s, _baseScale.y * s});
    rt->SetAnchoredPosition(_basePos + engine::Vec2{0, -_lean * _leanDrop});
    rt->SetLocalRotation(_baseRotation - _side * _lean * _leanTilt);
}

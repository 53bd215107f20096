/*
 * Moves the pointer with one endless back-and-forth tween and works out from its x which box it is
 * over. RunPoint() starts the sweep, Update() stores the match in newIndex, and GetCurrentBonus()
 * looks the multiplier up from there. StopPoint() and disabling both kill the tween by its id.
 */
#include "live/RandBonusBar.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/UIImage.h"

#include <cmath>

namespace {
// Each call gives a new id, so one bar stopping its sweep doesn't stop another's.
int NextTweenId() {
    static int next = 0x5eb0;
    return ++next;
}
} // namespace

void RandBonusBar::Start() {
    SetUp();
}

// Once, as soon as the layout has wired the bar (before the first frame or the first sweep).
void RandBonusBar::SetUp() {
    if (_setUp) return;
    _setUp = true;
    // The pointer turns back _offset short of either end: a bar 832 wide gives 416 - 22 = 394.
    if (auto* bar = _sliderBar.Get()) _runRange = bar->Rect()->Size().x * 0.5f - _offset;
    if (_tweenId == 0) _tweenId = NextTweenId();
}

void RandBonusBar::RunPoint() {
    SetUp();
    _curIndex = -1;
    auto* point = _point.Get();
    if (!point) return;
    engine::TweenManager::KillById(_tweenId);
    auto* rt = point->Rect();
    rt->SetLocalPosition({-_runRange, rt->LocalPosition().y});
    engine::DOLocalMoveX(rt, _runRange, _moveTime)
        .SetEase(_pointEaseType)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(_tweenId);
}

void RandBonusBar::StopPoint() {
    engine::TweenManager::KillById(_tweenId);
}

void RandBonusBar::OnDisable() {
    StopPoint();
}

int RandBonusBar::FindIndex() const {
    auto* point = _point.Get();
    if (!point) return -1;
    float x = point->Rect()->LocalPosition().x;
    for (size_t i = 0; i < _bonusRects.size(); ++i) {
        auto* box = _bonusRects[i].Get();
        // With the default _offset a box counts while its centre is less than 44 from the pointer;
        // where boxes overlap, the first in the list wins.
        if (box && std::fabs(box->LocalPosition().x - x) < 2 * _offset) return static_cast<int>(i);
    }
    return -1;
}

void RandBonusBar::Update() {
    newIndex = FindIndex();
    if (newIndex == _curIndex) return;
    _curIndex = newIndex;
    if (newIndex >= 0) Pulse(newIndex);
}

void RandBonusBar::Pulse(int index) {
    auto* box = _bonusRects[static_cast<size_t>(index)].Get();
    if (!box) return;
    // A pulse still running is dropped and the scale reset, so quick re-entry doesn't start from a
    // half-grown box.
    engine::TweenManager::Kill(box);
    box->SetLocalScale(1.0f);
    auto seq = engine::Sequence::Create();
    seq.Append(engine::DOScale(box, _toScaleBonus, _timeScaleBonus).SetEase(engine::Ease::OutQuad));
    seq.Append(engine::DOScale(box, 1.0f, _timeScaleBonus).SetEase(engine::Ease::InQuad));
    seq.SetLink(box->gameObject());
}

float RandBonusBar::GetCurrentBonus() const {
    if (newIndex < 0 || newIndex >= static_cast<int>(_bonuses.size())) return 1;
    return _bonuses[static_cast<size_t>(newIndex)];
}

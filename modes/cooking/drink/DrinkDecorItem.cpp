/*
 * Runs the cup's show on three routines (cube drop, pour sounds, column growth) and on tweens of
 * the cubes and the column. SetWater dresses the bottle and hands over to PourSoda, which starts
 * the sounds, the delayed growth and the bottle animation side by side; GrowRoutine later sends
 * the cubes through FlyIce into FloatingEffect. They share _iceStartPos, the cubes' resting
 * places: ResetItem reads it from where the cubes are at that moment, and the drop, the pour and
 * OnDisable bring cubes back to it. ResetItem therefore has to run while the cubes are at rest.
 */
#include "modes/cooking/drink/DrinkDecorItem.h"

#include "modes/cooking/CookAudio.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/tween/TweenVerbs.h"

namespace {
void Shown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

void DrinkDecorItem::Awake() {
    // Read before any pour flattens the column to 0; GrowRoutine tweens back to this height.
    if (auto* rt = _sodaRect.Get()) _sodaHeight = rt->SizeDelta().y;
}

void DrinkDecorItem::OnEnable() {
    ResetItem();
    for (size_t i = 0; i < _ice.size() && i < _iceStartPos.size(); ++i)
        if (auto* cube = _ice[i].Get()) cube->SetAnchoredPosition(_iceStartPos[i]);
}

void DrinkDecorItem::OnDisable() {
    // The tweens stop first, or a bobbing cube would move off again after being put back. Putting
    // the cubes back here also lets the next ResetItem record resting places, not floating ones.
    StopCubes();
    for (size_t i = 0; i < _ice.size() && i < _iceStartPos.size(); ++i)
        if (auto* cube = _ice[i].Get()) cube->SetAnchoredPosition(_iceStartPos[i]);
    if (auto* straw = _straw.Get()) engine::TweenManager::KillByOwner(straw->gameObject());
}

void DrinkDecorItem::StopCubes() {
    for (auto& h : _ice)
        if (auto* cube = h.Get()) engine::TweenManager::Kill(cube);
}

void DrinkDecorItem::ResetItem() {
    // A pending drop or growth would show cubes or the column again after they are hidden below.
    StopRoutine(_drop);
    StopRoutine(_pour);
    StopRoutine(_grow);
    StopCubes();
    _decorItems = DecorList{};
    for (auto& [type, img] : _slots)
        Shown(img.Get(), false);
    Shown(_sodaRect.Get(), false);
    Shown(_straw.Get(), false);
    Shown(_soda.Get(), false);
    Shown(_bubble.Get(), false);
    _iceStartPos.clear();
    for (auto& h : _ice) {
        auto* cube = h.Get();
        // A missing cube still takes an entry, so the indices of _iceStartPos and _ice keep
        // matching.
        _iceStartPos.push_back(cube ? cube->AnchoredPosition() : engine::Vec2{});
        Shown(cube, false);
    }
}

void DrinkDecorItem::DropIce(engine::Vec2 startPosition, UICallback callback) {
    CookAudio::PlayEffect("ice-in-cup");
    StopRoutine(_drop);
    _drop = StartRoutine(DropRoutine(startPosition, std::move(callback)));
}

engine::Routine DrinkDecorItem::DropRoutine(engine::Vec2 start, UICallback callback) {
    for (size_t i = 0; i < _ice.size(); ++i) {
        if (auto* cube = _ice[i].Get(); cube && i < _iceStartPos.size()) {
            cube->gameObject()->SetActive(true);
            cube->SetAnchoredPosition(start);
            engine::DOAnchorPos(cube, _iceStartPos[i], IceDrop).SetEase(engine::Ease::OutBounce);
        }
        // The gap also follows the last cube: four cubes start at 0, 0.2, 0.4 and 0.6 s, and the
        // callback runs at 0.8 s while the last one bounces until 1.6 s.
        co_await engine::WaitSeconds{IceGap};
    }
    // Cleared before the callback, so that a callback which resets the cup or drops again does not
    // stop the routine it is running in.
    _drop = {};
    if (callback) callback();
}

void DrinkDecorItem::SetWater(const ItemPtr& so, UICallback callback) {
    if (auto* bottle = _soda.Get(); bottle && so) {
        bottle->Rebuild();
        // The item's Name doubles as the skin name. An unknown skin is only logged and the pour
        // goes on.
        if (!bottle->GetSkeleton().SetSkin(so->Name))
            engine::Log::Warning("Drink bottle has no skin {0}", so->Name);
        bottle->GetSkeleton().SetSlotsToSetupPose();
    }
    if (auto* img = _sodaImage.Get(); img && so)
        img->SetSprite(engine::AssetStore::Find<engine::Sprite>(so->ItemIMG));
    PourSoda(std::move(callback));
}

void DrinkDecorItem::PourSoda(UICallback action) {
    auto* bottle = _soda.Get();
    Shown(_bubble.Get(), false);
    IncreaseSodaWater(_sodaRect.Get(), GrowDelay);
    StopRoutine(_pour);
    _pour = StartRoutine(PourRoutine());
    engine::Handle<DrinkDecorItem> self(this);
    // Runs when the bottle's animation ends, without waiting for the column, which starts at 4.75
    // s and is full at 8.25 s. The handle covers a cup destroyed before then.
    auto poured = [self, action] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* b = me->_soda.Get()) b->State().ClearTracks();
        if (auto* fizz = me->_bubble.Get()) {
            fizz->gameObject()->SetActive(true);
            fizz->State().SetAnimation(0, BUBBLY, true);
        }
        if (action) action();
    };
    // With no bottle, or no animation entry, the fizz and the callback come at once, while the
    // sounds and the growth keep their own timers.
    if (!bottle) return poured();
    bottle->gameObject()->SetActive(true);
    bottle->State().ClearTracks();
    if (auto* entry = bottle->State().SetAnimation(0, POUR, false))
        entry->OnComplete = [poured](engine::TrackEntry&) { poured(); };
    else
        poured();
}

// The cap comes off, then the drink gushes out.
engine::Routine DrinkDecorItem::PourRoutine() {
    co_await engine::WaitSeconds{CapAt};
    CookAudio::PlayEffect("open-bottle-cap");
    // Counted from the cap sound: 1.75 s more makes 3.5 s from the start of the pour.
    co_await engine::WaitSeconds{GasAt - CapAt};
    CookAudio::PlayEffect("pour-in-gas-sfx");
    _pour = {};
}

void DrinkDecorItem::IncreaseSodaWater(engine::RectTransform* rect, float delay) {
    // A pour can begin while the last cube still bounces, so the cubes are settled first and each
    // flight starts from its resting place.
    StopCubes();
    for (size_t i = 0; i < _ice.size() && i < _iceStartPos.size(); ++i)
        if (auto* cube = _ice[i].Get()) cube->SetAnchoredPosition(_iceStartPos[i]);
    if (!rect) return;
    engine::TweenManager::Kill(rect);
    rect->SetSizeDelta({rect->SizeDelta().x, 0});
    StopRoutine(_grow);
    _grow = StartRoutine(GrowRoutine(rect, delay));
}

engine::Routine DrinkDecorItem::GrowRoutine(engine::RectTransform* rect, float delay) {
    // The rectangle may be gone when the delay is over, so it is held by handle and looked up
    // again.
    engine::Handle<engine::RectTransform> column(rect);
    co_await engine::WaitSeconds{delay};
    _grow = {};
    auto* rt = column.Get();
    if (!rt) co_return;
    rt->gameObject()->SetActive(true);
    engine::DOSizeDelta(rt, {rt->SizeDelta().x, _sodaHeight}, GrowDuration);
    if (_ice.size() < FloatingCubes || _icefloat.size() < FloatingCubes)
        engine::Log::Warning("DrinkDecorItem {0}: the cup needs {1} cubes and float spots", Name(),
                             FloatingCubes);
    for (size_t i = 0; i < FloatingCubes && i < _ice.size() && i < _icefloat.size(); ++i) {
        auto* cube = _ice[i].Get();
        auto* spot = _icefloat[i].Get();
        if (cube && spot) FlyIce(cube, cube->AnchoredPosition(), spot->AnchoredPosition());
    }
}

void DrinkDecorItem::FlyIce(engine::RectTransform* ob, engine::Vec2 start, engine::Vec2 target) {
    if (!ob) return;
    engine::TweenManager::Kill(ob);
    ob->SetAnchoredPosition(start);
    float d = target.y - start.y;
    // The sway is measured from start.x, and only the last point moves to the target's x. From
    // (-95, -228) to (-112, 222), d is 450 and the path is (-84, -228), (-106, -25.5), (-84,
    // 109.5), (-106, 222), (-112, 222).
    std::vector<engine::Vec2> path = {{start.x + FlySway, start.y},
                                      {start.x - FlySway, start.y + 0.45f * d},
                                      {start.x + FlySway, start.y + 0.75f * d},
                                      {start.x - FlySway, start.y + d},
                                      target};
    engine::Handle<DrinkDecorItem> self(this);
    engine::Handle<engine::RectTransform> cube(ob);
    engine::DOPath(ob, std::move(path), FlyDuration)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, cube, target] {
            if (auto* me = self.Get(); me && cube) me->FloatingEffect(cube.Get(), target);
        });
}

void DrinkDecorItem::FloatingEffect(engine::RectTransform* ob, engine::Vec2 target) {
    if (!ob) return;
    // Bobs between the spot and 50 above it until killed; the random delay puts the cubes out of
    // step with each other.
    engine::DOAnchorPosY(ob, target.y + FloatRise, FloatDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(engine::Random::Range(0.0f, FloatDelayMax));
}

/*
 * Both public entry points work out where the coins and the label start, then hand over to Fly,
 * which settles the previous flight, resets the shared state and starts two routines: one pops the
 * coins up, the other sends them off after _waitMove. Landings come back through OnCoinMoveDone,
 * which counts them against _coins.size() and ends the flight at the last one. _flying guards that
 * path. Callbacks are moved out of their members before they run, so one that starts or cuts short
 * a flight is not run twice.
 */
#include "live/ClaimCoinCtrl.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "live/LiveAudio.h"

#include <algorithm>

void ClaimCoinCtrl::Start() {
    // PlayAnim may have been called before Start; a reset then would hide coins already on their
    // way.
    if (!_flying) ResetCoins();
}

void ClaimCoinCtrl::PlayAnim(engine::Vec2 fromPos, engine::Vec2 toTarget, int coin, bool showCoin,
                             bool disableTouch, Action onFirstFinish, Action callOnDone) {
    Fly(fromPos, fromPos, toTarget, coin, showCoin, disableTouch, std::move(onFirstFinish),
        std::move(callOnDone));
}

void ClaimCoinCtrl::PlayAnimFrom(const engine::RectTransform* from, engine::Vec2 toTarget, int coin,
                                 bool showCoin, bool disableTouch, Action onFirstFinish,
                                 Action callOnDone, const engine::RectTransform* labelAbove) {
    if (!from) {
        engine::Log::Warning("Coin flight without a start: the coins pop up where they land");
        // Label and blocker stay off here whatever the caller asked, but both callbacks still run
        // at the usual times.
        engine::Vec2 at = toTarget;
        return Fly(at, at, toTarget, coin, false, false, std::move(onFirstFinish),
                   std::move(callOnDone));
    }
    engine::Rect box = from->WorldBounds();
    engine::Vec2 centre = box.Center();
    float half = 0;
    if (auto* txt = _coinTxt.Get()) {
        engine::Rect label = txt->Rect()->WorldBounds();
        half = label.h * 0.5f;
    }
    float top = box.y + box.h;
    if (labelAbove) {
        engine::Rect over = labelAbove->WorldBounds();
        top = std::max(top, over.y + over.h);
    }
    // With the top edge at 180, a gap of 16 and a label 40 high, y is 180 + 16 + 20 = 216, so a
    // centre-pivoted label has its bottom at 196.
    engine::Vec2 labelFrom{centre.x, top + _labelGap + half};
    Fly(centre, labelFrom, toTarget, coin, showCoin, disableTouch, std::move(onFirstFinish),
        std::move(callOnDone));
}

// A done callback may start a flight itself, which sets _flying again, so completing is a loop;
// the bound of eight keeps an endless chain from hanging here.
void ClaimCoinCtrl::Fly(engine::Vec2 fromPos, engine::Vec2 labelFrom, engine::Vec2 toTarget,
                        int coin, bool showCoin, bool disableTouch, Action onFirstFinish,
                        Action callOnDone) {
    // The flight this one replaces still pays out (and one its callback chained, if any).
    for (int i = 0; _flying && i < 8; ++i)
        CompleteFlight();
    // CompleteFlight leaves the routines alone. An old MoveLoop left running would send coins to
    // the old target, and their landings would count for the new flight.
    if (_spawnLoop) StopRoutine(_spawnLoop);
    if (_moveLoop) StopRoutine(_moveLoop);
    ResetCoins();

    // Zeroed at the start of a flight rather than at its end, so CountDone still tells how many
    // landed once it is over.
    _countDone = 0;
    _firstRan = false;
    _flying = true;
    _onFirstFinish = std::move(onFirstFinish);
    _callOnDone = std::move(callOnDone);
    gameObject()->SetActive(true);

    engine::Vec2 localTarget = toTarget;
    if (auto* holder = _holder.Get()) {
        // The holder moves first because the target is then measured from its new place;
        // converting before the move would shift the landing point.
        holder->SetWorldPosition(fromPos);
        localTarget = holder->WorldToLocal(toTarget);
    }
    if (auto* txt = _coinTxt.Get()) {
        txt->gameObject()->SetActive(showCoin);
        if (showCoin) txt->SetText(engine::Log::Format("+{0}", coin));
        auto* rt = txt->Rect();
        engine::TweenManager::Kill(rt);
        engine::TweenManager::Kill(txt);
        // Placed before the rise is set up, since the rise's end is computed from the anchored
        // position read two lines below.
        rt->SetWorldPosition(labelFrom);
        txt->SetAlpha(1);
        engine::DOAnchorPosY(rt, rt->AnchoredPosition().y + _moveY, _timeMove).SetEase(_easeMove);
        // With the defaults the label rises for 0.9 s, holds for 0.4 s and would be fully faded at
        // 1.55 s.
        engine::DOFade(txt, 0, 0.25f).SetDelay(_timeMove + _waitMove);
    }
    SetOverlay(disableTouch);

    if (_coins.empty()) { // nothing to fly: pay out at once
        RunFirstFinish();
        CompleteFlight();
        gameObject()->SetActive(false);
        return;
    }
    _spawnLoop = StartRoutine(SpawnLoop());
    _moveLoop = StartRoutine(MoveLoop(localTarget));
}

engine::Routine ClaimCoinCtrl::SpawnLoop() {
    for (size_t i = 0; i < _coins.size(); ++i) {
        if (CoinAnim* c = _coins[i].Get()) c->Spawn();
        co_await engine::WaitSeconds{_delaySpawn};
    }
}

// Both loops step by _delaySpawn, so a coin leaves about _waitMove after it popped up: by the
// defaults, the fourth pops up near 0.18 s and leaves near 0.58 s.
engine::Routine ClaimCoinCtrl::MoveLoop(engine::Vec2 localTarget) {
    co_await engine::WaitSeconds{_waitMove};
    LiveAudio::PlayEffect(_flySound);
    // The landing callback is kept by the coin's tween, which may outlive this component, hence a
    // handle instead of a bare this.
    engine::Handle<ClaimCoinCtrl> self(this);
    for (size_t i = 0; i < _coins.size(); ++i) {
        if (CoinAnim* c = _coins[i].Get())
            c->MoveToTarget(localTarget, [self] {
                if (ClaimCoinCtrl* me = self.Get()) me->OnCoinMoveDone();
            });
        else
            OnCoinMoveDone(); // a coin that is gone still counts, or the flight never ends
        co_await engine::WaitSeconds{_delaySpawn};
    }
}

void ClaimCoinCtrl::OnCoinMoveDone() {
    if (!_flying) return; // a coin of a flight that already ended
    LiveAudio::PlayEffect(_claimSound);
    // If this callback starts another flight, Fly sets _countDone back to 0 and the check below
    // returns without ending the new flight.
    if (_countDone++ == 0) RunFirstFinish();
    if (_countDone < static_cast<int>(_coins.size())) return;
    Action done = std::move(_callOnDone);
    _callOnDone = nullptr;
    // Cleared before the object is hidden: hiding runs OnDisable, whose CompleteFlight then finds
    // nothing left to do.
    _flying = false;
    SetOverlay(false);
    gameObject()->SetActive(false);
    if (done) done(); // last, so a flight started from here is not hidden at once
}

void ClaimCoinCtrl::RunFirstFinish() {
    if (_firstRan) return;
    // Set before the callback runs, so a callback that hides the component does not come round to
    // itself again.
    _firstRan = true;
    Action first = std::move(_onFirstFinish);
    _onFirstFinish = nullptr;
    if (first) first();
}

void ClaimCoinCtrl::CompleteFlight() {
    if (!_flying) return;
    _flying = false;
    SetOverlay(false);
    RunFirstFinish();
    Action done = std::move(_callOnDone);
    _callOnDone = nullptr;
    if (done) done();
}

void ClaimCoinCtrl::OnDisable() {
    CompleteFlight();
    ResetCoins();
    if (auto* txt = _coinTxt.Get()) {
        engine::TweenManager::Kill(txt->Rect());
        engine::TweenManager::Kill(txt);
    }
}

void ClaimCoinCtrl::ResetCoins() {
    for (auto& h : _coins)
        if (CoinAnim* c = h.Get()) {
            // Only the first capture counts, so a reset in mid-air does not turn that spot into
            // the coin's pop-up place.
            c->CaptureOrigin();
            c->ResetCoin();
        }
}

void ClaimCoinCtrl::SetOverlay(bool on) {
    if (engine::GameObject* overlay = _overlay.Get()) overlay->SetActive(on);
}

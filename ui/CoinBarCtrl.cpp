/*
 * Counts a coin number up or down on screen with a per-frame routine. The counting methods all
 * lead to ChangeCoin, which replaces the running routine and records its target in _endCoin, while
 * Show keeps _curCoin at the number reached. AddCoin and TakeCoin change and write the save before
 * the count starts, so a hidden bar loses only the animation. A finished count draws the saved
 * total.
 */
#include "ui/CoinBarCtrl.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/DataManagerComponent.h"
#include "shell/ScenesKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Callers add in 64 bits and clamp here, so a total at 2147483647 stays there instead of wrapping
// negative.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

DataManager* CoinBarCtrl::Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

int32_t CoinBarCtrl::RoundCoin(double value) {
    // Converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(value)) return 0;
    // The default rounding mode is to nearest with ties to even.
    return Saturate(static_cast<int64_t>(std::nearbyint(value)));
}

engine::Vec2 CoinBarCtrl::CoinIconPosition() const {
    auto* icon = _coinIcon.Get();
    // Uses the centre of the rectangle rather than the pivot, which Build puts on the icon's left
    // edge.
    auto* rt = engine::RectOf(icon ? icon->gameObject() : gameObject());
    return rt ? rt->LocalToWorld(rt->LocalRect().Center()) : engine::Vec2{};
}

void CoinBarCtrl::OnEnable() {
    auto* data = Data();
    if (!data) return;
    if (_loadCoinFromData) SetCoinTxt(data->CurrencySavegame().CoinsAmount);
    // The bar shown last owns the single slot.
    engine::Handle<CoinBarCtrl> self(this);
    // Hiding does not clear the slot. The handle covers a destroyed bar, and SetCoinTxt ignores
    // the call on a hidden one.
    data->onChangeCoin = [self](int coin) {
        if (auto* bar = self.Get()) bar->SetCoinTxt(coin);
    };
}

void CoinBarCtrl::OnDisable() {
    // _curCoin keeps the number reached, so the next count goes on from it.
    StopRoutine(_count);
    _count = {};
}

bool CoinBarCtrl::IsCounting() const {
    return _count && IsRoutineRunning(_count);
}

void CoinBarCtrl::SetCoinTxt(int32_t coin) {
    if (!IsActiveAndEnabled()) return;
    ChangeCoin(_curCoin, coin, 1.0f);
}

void CoinBarCtrl::AddCoin(int32_t coin, float timeIncr) {
    if (auto* data = Data()) {
        auto& total = data->Savegame().CurrencySavegame.CoinsAmount;
        total = Saturate(int64_t{total} + coin);
        data->SaveData();
    }
    CountUp(coin, timeIncr);
}

void CoinBarCtrl::CountUp(int32_t coin, float timeIncr) {
    // Adding 200 at 750 during a count to 1500 must aim at 1700; starting from _curCoin would aim
    // at 950.
    int32_t owed = IsCounting() ? _endCoin : _curCoin;
    ChangeCoin(_curCoin, Saturate(int64_t{owed} + coin), timeIncr);
}

void CoinBarCtrl::TakeCoin(int32_t coin, float timeIncr) {
    // Negated in 64 bits because the lowest int32 has no positive counterpart.
    AddCoin(Saturate(-int64_t{coin}), timeIncr);
}

void CoinBarCtrl::ChangeCoin(int32_t start, int32_t end, float duration) {
    if (!IsActiveAndEnabled()) {
        engine::Log::Info("Coin bar {0} is hidden: the count waits until it is shown", Name());
        return;
    }
    StopRoutine(_count);
    _endCoin = end;
    _count = StartRoutine(Count(start, end, duration));
    // A duration of 0 reaches no co_await, so the routine can end inside StartRoutine; its own
    // reset of _count is then overwritten by the returned id.
    if (!IsRoutineRunning(_count)) _count = {};
}

engine::Routine CoinBarCtrl::Count(int32_t start, int32_t end, float duration) {
    float elapsed = 0;
    // A duration of 0 or less skips the loop and with it the division.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        double t = std::clamp(static_cast<double>(elapsed) / duration, 0.0, 1.0);
        // The difference is taken in double, since two int32 values can lie further apart than
        // int32 holds.
        Show(RoundCoin(start + (static_cast<double>(end) - start) * t));
    }
    Show(end);
    // Whatever the count said, the bar ends on the true total.
    if (auto* data = Data(); data && _coinTxt)
        _coinTxt->SetText(std::to_string(data->CurrencySavegame().CoinsAmount));
    _count = {};
}

void CoinBarCtrl::Show(int32_t coin) {
    _curCoin = coin;
    if (auto* t = _coinTxt.Get()) t->SetText(std::to_string(coin));
}

CoinBarCtrl* CoinBarCtrl::Build(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos,
                                float width, bool loadCoinFromData, const char* name) {
    auto* root = kit::Node(name, parent, anchor, pos, {width, 100});
    // Wired before it wakes.
    root->SetActive(false);
    kit::Picture(root, "progress_back")->SetRaycastTarget(false);
    auto* bar = root->AddComponent<CoinBarCtrl>();
    auto* icon = kit::Node("CoinIcon", root, {0, 0.5f}, {-22, 2}, {116, 116}, {0, 0.5f});
    bar->_coinIcon = kit::Picture(icon, "coin");
    bar->_coinIcon->SetPreserveAspect(true);
    bar->_coinIcon->SetRaycastTarget(false);
    // At width 320 the text box spans x 100 to 290, clear of the icon, which ends at 94.
    auto* amount = kit::Node("CoinTxt", root, {0, 0.5f}, {100, 3}, {width - 130, 84}, {0, 0.5f});
    auto* txt = kit::Label(amount, "0", 50, kit::Ink, engine::TextAnchor::MiddleCenter, true);
    txt->SetBestFit(true, 28, 50);
    txt->SetRichText(false);
    bar->_coinTxt = txt;
    bar->_loadCoinFromData = loadCoinFromData;
    // Waking runs OnEnable, which reads the load flag, so the flag must be set by now.
    root->SetActive(true);
    return bar;
}

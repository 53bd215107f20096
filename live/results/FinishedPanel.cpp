/*
 * Runs the results screen from its showing to the way home. ShowPanel activates the object, which
 * makes OnEnable grant the experience and start the bonus pointer, and then stores the reward and
 * lays out the food. Either button locks both and ends in PayAndLeave, the claim button by way of
 * a rewarded ad. The _claiming flag decides whether the offered amount follows the moving pointer
 * or the bonus frozen at the press.
 */
#include "live/results/FinishedPanel.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/LevelUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "live/ClaimCoinCtrl.h"
#include "live/RandBonusBar.h"
#include "live/results/FinishedDish.h"
#include "live/results/FinishedSupermarket.h"
#include "live/results/ResultsPayout.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"
#include "ui/UIAnim.h"

#include <cmath>

namespace {

UIManager* UI() {
    return UIManager::Instance();
}

} // namespace

// Multiplies in double, so large coin amounts lose no digits as they could in float. 5 coins at
// 1.5 give 7.5 and pay 8; 3 coins give 4.5 and pay 4. The result has to fit an int32_t.
int32_t FinishedPanel::RewardFor(int32_t coin, float bonus) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(coin) * bonus));
}

// During a claim the frozen bonus is used, so the button's amount holds still while the ad runs.
// Without a bonus bar the factor is 1.
int32_t FinishedPanel::BonusReward() const {
    float bonus = _claiming ? _claimBonus : 1.0f;
    if (!_claiming)
        if (auto* bar = _randBonus.Get()) bonus = bar->GetCurrentBonus();
    return RewardFor(_coinReward, bonus);
}

// The listeners are added here and not in OnEnable, which runs at every showing: there they would
// pile up and one press would run the handler several times.
void FinishedPanel::Awake() {
    if (auto* b = _bottom.Get()) _uiAnimCtrl = UIAnimCtrl({b});
    if (auto* b = _claimBtn.Get()) b->onClick.Add([this] { OnClaimButtonClicked(); });
    if (auto* b = _noThankBtn.Get()) b->onClick.Add([this] { OnNoThankButtonClicked(); });
}

void FinishedPanel::OnEnable() {
    // Cleared first because GrantLevelExp returns early without a data manager and would leave the
    // flag of the previous stream standing.
    DataCache::IsLevelUp = false;
    GrantLevelExp(1);
    _claiming = false;
    if (auto* bar = _randBonus.Get()) bar->RunPoint();
    if (auto* t = _coinTxt.Get()) t->SetText(std::to_string(_coinReward));
    if (DataManager* d = ShellServices::Data()) d->AddRandomMailItemGift();
    // Paying leaves both buttons locked, so a later showing has to unlock them.
    SetButtons(true);
}

// After the bar's own update, so the amount on screen is the one a press now would pay.
void FinishedPanel::LateUpdate() {
    if (auto* t = _coinBonusTxt.Get()) t->SetText(std::to_string(BonusReward()));
}

void FinishedPanel::OnDisable() {
    if (auto* bar = _randBonus.Get()) bar->StopPoint();
}

void FinishedPanel::ShowIntro(UICallback cb) {
    // Activation comes first: on the first showing it runs Awake, which sets up the animation
    // control used on the next line.
    gameObject()->SetActive(true);
    _uiAnimCtrl.PlayIntro(std::move(cb));
}

void FinishedPanel::ShowOuttro(UICallback cb) {
    // The callback runs before the panel is hidden and might destroy it, so the panel is reached
    // through a handle that is checked afterwards.
    engine::Handle<FinishedPanel> self(this);
    _uiAnimCtrl.PlayOuttro([self, cb = std::move(cb)] {
        if (cb) cb();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    });
}

void FinishedPanel::ShowPanel(int coin) {
    ShowIntro(nullptr);
    // OnEnable has already run inside ShowIntro and written the previous reward, so the label is
    // written again with the new one.
    _coinReward = coin;
    if (auto* t = _coinTxt.Get()) t->SetText(std::to_string(_coinReward));
    bool cook = DataCache::LiveStreamMode == LiveStreamMode::Cook;
    if (auto* t = _tableCook.Get()) t->SetActive(cook);
    if (auto* t = _tableSupermarket.Get())
        t->SetActive(DataCache::LiveStreamMode == LiveStreamMode::Mukbang);
    if (cook)
        SetupFinishedCookFood();
    else
        SetupFinishedSupermarketFood();
}

void FinishedPanel::GrantLevelExp(int exp) {
    DataManager* d = ShellServices::Data();
    if (!d) return;
    // The level is copied before AddExp changes the savegame; comparing the two levels afterwards
    // shows whether this grant raised it.
    int before = d->LevelSavegame().Level;
    d->AddExp(exp);
    DataCache::IsLevelUp = LevelUtils::IsLevelUp(before, d->LevelSavegame().Level);
}

void FinishedPanel::SetupFinishedCookFood() {
    FinishedChicken* chicken = _chicken.Get();
    FinishedNoodle* noodle = _noodle.Get();
    FinishedSoda* soda = _soda.Get();
    // All dishes are reset first, so one left from an earlier stream is neither shown nor counted
    // below.
    for (FinishedDish* d : std::initializer_list<FinishedDish*>{chicken, noodle, soda}) {
        if (!d) continue;
        d->SetActive(false);
        d->IsActive = false;
    }
    for (const auto& [mode, dish] : DataCache::LiveItems) {
        // Any mode other than chicken and noodle falls to the drink.
        FinishedDish* d = mode == CookMode::chicken  ? static_cast<FinishedDish*>(chicken)
                          : mode == CookMode::noodle ? static_cast<FinishedDish*>(noodle)
                                                     : static_cast<FinishedDish*>(soda);
        if (d) d->SetActive(d->Init(&dish.second));
    }
    auto shown = [](FinishedDish* d) { return d && d->IsActive; };
    int count = shown(chicken) + shown(noodle) + shown(soda);
    FinishedDish* food = shown(chicken)  ? static_cast<FinishedDish*>(chicken)
                         : shown(noodle) ? static_cast<FinishedDish*>(noodle)
                                         : nullptr;
    // Chicken with a drink puts the chicken on the left marker (-110, 80) and the glass on the
    // right one (210, 110). A single food goes to the middle marker; a drink alone isn't moved.
    if (count == 2) {
        if (shown(soda) && doubleRects[1].Get())
            soda->SetPosition(doubleRects[1]->AnchoredPosition());
        if (food && doubleRects[0].Get()) food->SetPosition(doubleRects[0]->AnchoredPosition());
    } else if (count == 1 && food && singleRects.Get()) {
        food->SetPosition(singleRects->AnchoredPosition());
    }
}

void FinishedPanel::SetupFinishedSupermarketFood() {
    // Clears all places first, since a shorter list than last time would leave old items on the
    // rest.
    for (auto& h : _finishedSupermarkets)
        if (auto* slot = h.Get()) slot->SetActive(false);
    const auto& items = DataCache::SupermarketItems;
    if (items.size() > _finishedSupermarkets.size())
        engine::Log::Warning("Results table has {0} places for {1} items; the rest stay off it",
                             _finishedSupermarkets.size(), items.size());
    // Ten items on eight places give n = 8: items 0 to 7 are laid out and the last two only lead
    // to the warning.
    size_t n = std::min(items.size(), _finishedSupermarkets.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* slot = _finishedSupermarkets[i].Get()) slot->SetActive(slot->Init(items[i]));
}

void FinishedPanel::SetButtons(bool interactable) {
    if (auto* b = _claimBtn.Get()) b->SetInteractable(interactable);
    if (auto* b = _noThankBtn.Get()) b->SetInteractable(interactable);
}

void FinishedPanel::OnNoThankButtonClicked() {
    // Locked before paying, so a second tap can't pay the reward again.
    SetButtons(false);
    PayAndLeave(_coinReward, false);
}

void FinishedPanel::OnClaimButtonClicked() {
    SetButtons(false);
    // The bonus is the one under the pointer at the press; the pointer stops there.
    _claimBonus = 1;
    if (auto* bar = _randBonus.Get()) {
        // The pointer is stopped before the bonus is read, so the value stored is the one it rests
        // on.
        bar->StopPoint();
        _claimBonus = bar->GetCurrentBonus();
    }
    _claiming = true;
    engine::Handle<FinishedPanel> self(this);
    ShellServices::ShowRewarded([self](bool earned) {
        if (auto* me = self.Get()) me->OnRewarded(earned);
    });
}

// Without a reward nothing is paid: pointer and buttons are released for another try. After a
// reward _claiming stays set, which holds the amount on the button until the next OnEnable.
void FinishedPanel::OnRewarded(bool earned) {
    if (!earned) {
        _claiming = false;
        if (auto* bar = _randBonus.Get()) bar->RunPoint();
        SetButtons(true);
        return;
    }
    PayAndLeave(RewardFor(_coinReward, _claimBonus), true);
}

void FinishedPanel::PayAndLeave(int32_t reward, bool fly) {
    engine::Handle<FinishedPanel> self(this);
    results_payout::Payout p;
    p.screen = gameObject();
    p.coins = reward;
    // The coins go one way only: to the coin bar if panel and bar are there (true), otherwise
    // straight to the data manager (false). The handle lets the payment go through even if the
    // panel is gone by then.
    p.count = [self](int32_t coins, float seconds) {
        auto* me = self.Get();
        if (me && me->_coinBarCtrl.AddCoin) {
            me->_coinBarCtrl.AddCoin(coins, seconds);
            return true;
        }
        if (DataManager* d = ShellServices::Data()) d->AddCoin(coins);
        return false;
    };
    p.leave = [self] {
        if (auto* me = self.Get()) me->CheckLevelUpAndBackHome(DataCache::IsLevelUp);
    };
    // The flight needs a place to land, so a coin bar without CoinIconPosition gets the payout
    // without one, as "no thanks" does.
    if (fly && _coinBarCtrl.CoinIconPosition) {
        p.flight = UIManager::As<ClaimCoinCtrl>(UI()->_claimCoinCtrl);
        p.from = _claimBtn.Get() ? engine::RectOf(_claimBtn->gameObject()) : nullptr;
        p.to = _coinBarCtrl.CoinIconPosition();
        // "+N" rises over the table, clear of the bonus bar above the button.
        if (auto* bar = _randBonus.Get()) p.labelAbove = engine::RectOf(bar->gameObject());
    }
    results_payout::PayAndLeave(std::move(p));
}

void FinishedPanel::CheckLevelUpAndBackHome(bool isLevelUp) {
    // Without a level-up screen in the scene the way home is the only way on.
    if (isLevelUp && UI()->_levelUpPanel.Get()) {
        // On the level-up path the panel is hidden at once, with no outro; on the way home
        // ShowOuttro hides it when its animation ends.
        gameObject()->SetActive(false);
        UI()->ShowLevelUpPanel();
        return;
    }
    engine::Handle<FinishedPanel> self(this);
    UI()->BackHome(
        [self] {
            if (auto* me = self.Get()) me->ShowOuttro(nullptr);
        },
        nullptr);
}

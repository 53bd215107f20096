/*
 * Runs the canteen screens as a chain of callbacks: opening the door starts the walk-in, whose
 * tweens end by asking the manager for the filling screen, and Done asks it for the drink choice.
 * The results panel pays the coins, with or without a bonus, then leaves through the level-up
 * panel or back home. Steps that finish later hold a Handle and look the object up again, so a
 * screen destroyed meanwhile is skipped. Most optional parts are null-checked, and where an
 * animated part is missing the step usually completes at once so the flow goes on.
 */
#include "modes/canteen/CanteenPanel.h"

#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/LevelUtils.h"
#include "core/StoredSettings.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "live/ClaimCoinCtrl.h"
#include "live/RandBonusBar.h"
#include "live/results/ResultsPayout.h"
#include "modes/canteen/CanteenAudio.h"
#include "modes/canteen/CanteenWaterChoose.h"
#include "modes/canteen/TrayController.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/UIAnim.h"

#include <cmath>

namespace SLunch {

using engine::Handle;
using engine::RectOf;

namespace {
// The button stores a Handle instead of the raw pointer, so a click that arrives after the target
// is destroyed does nothing. A null button is accepted, which lets a layout leave a button out.
template <typename T> void OnClick(engine::Button* b, T* self, void (T::*op)()) {
    if (!b) return;
    Handle<T> h(self);
    b->onClick.Add([h, op] {
        if (T* me = h.Get()) (me->*op)();
    });
}
} // namespace

// ---- container ---------------------------------------------------------------------------------

void CanteenPanel::Start() {
    if (auto* g = canteenGameplay.Get()) g->Setup(this);
    if (auto* w = canteenWaterChoose.Get()) w->Setup(this);
}

// The object is activated before the animation starts. The callback is either handed to the
// animation or, without one, run at once, so a caller waiting for it is not left hanging.
void CanteenPanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    if (auto* a = _alphaTweenAnim.Get()) return a->PlayAnim(std::move(onCompleted));
    if (onCompleted) onCompleted();
}

void CanteenPanel::ShowOuttro(UICallback onCompleted) {
    if (auto* a = _alphaTweenAnim.Get()) return a->Revert(std::move(onCompleted));
    if (onCompleted) onCompleted();
}

// An inactive panel returns early, so there is no fade on something already hidden. Hiding waits
// for the end of the outro, because deactivating earlier would cut the fade short.
void CanteenPanel::FadeOutAndHide() {
    if (!gameObject()->ActiveSelf()) return;
    Handle<CanteenPanel> self(this);
    ShowOuttro([self] {
        if (auto* me = self.Get()) me->SetActive(false);
    });
}

// ---- door --------------------------------------------------------------------------------------

void CanteenDoorCtrl::Awake() {
    // The x position at Awake is taken as the closed position. Both door moves are computed from
    // it rather than from where the door stands, so repeated or interrupted moves do not add up.
    if (auto* d = _door.Get()) _xOrigin = d->AnchoredPosition().x;
}

// Open means 1200 units to the right of the closed position: with an origin of 40 the door ends at
// 1240. Only x changes. The callback runs at once when there is no door or no animation, otherwise
// when the slide completes.
void CanteenDoorCtrl::OpenDoor(bool playAnim, UICallback callback) {
    auto* d = _door.Get();
    if (!d) {
        if (callback) callback();
        return;
    }
    // A slide still running is stopped first, or two tweens would write the same position and the
    // door could end in the wrong place.
    engine::TweenManager::Kill(d);
    if (!playAnim) {
        d->SetAnchoredPosition({_xOrigin + 1200, d->AnchoredPosition().y});
        if (callback) callback();
        return;
    }
    engine::DOAnchorPosX(d, _xOrigin + 1200, _time).SetEase(_openEase).OnComplete([callback] {
        if (callback) callback();
    });
}

// Mirrors OpenDoor with the recorded origin as target. The direct branch sets the position in the
// same call, which ShowPanel relies on to present a closed door without a visible slide.
void CanteenDoorCtrl::CloseDoor(bool playAnim, UICallback callback) {
    auto* d = _door.Get();
    if (!d) {
        if (callback) callback();
        return;
    }
    engine::TweenManager::Kill(d);
    if (!playAnim) {
        d->SetAnchoredPosition({_xOrigin, d->AnchoredPosition().y});
        if (callback) callback();
        return;
    }
    engine::DOAnchorPosX(d, _xOrigin, _time).SetEase(_closeEase).OnComplete([callback] {
        if (callback) callback();
    });
}

void CanteenDoorPanel::Awake() {
    OnClick(_doorBtn.Get(), this, &CanteenDoorPanel::OpenDoor);
}

// The stored callback lasts for one showing, so hiding the panel drops it and whatever it
// captured.
void CanteenDoorPanel::OnDisable() {
    OnOpenDoor = nullptr;
}

// Restores what OpenDoor changed: the door is snapped shut and the button enabled again. The new
// callback is stored after activation, replacing any earlier one.
void CanteenDoorPanel::ShowPanel(UICallback callback) {
    gameObject()->SetActive(true);
    if (auto* c = _doorCtrl.Get()) c->CloseDoor(false, nullptr);
    if (auto* b = _doorBtn.Get()) b->SetInteractable(true);
    OnOpenDoor = std::move(callback);
}

// The button is disabled first so a second tap cannot start the walk-in again. The callback is
// called through a local copy, because hiding the panel from inside it runs OnDisable, which
// clears the member while it would still be executing.
void CanteenDoorPanel::OpenDoor() {
    if (auto* b = _doorBtn.Get()) b->SetInteractable(false);
    CanteenAudio::Effect(_openDoor);
    Handle<CanteenDoorPanel> self(this);
    if (auto* c = _doorCtrl.Get())
        c->OpenDoor(true, [self] {
            if (auto* me = self.Get()) me->gameObject()->SetActive(false);
        });
    // The walk-in starts while the door still slides.
    if (UICallback open = OnOpenDoor) open();
}

// ---- intro -------------------------------------------------------------------------------------

void CanteenIntro::OnEnable() {
    // Puts the character and tray at their starting points and makes the character transparent, so
    // the poses of an earlier run are not seen before StartMode.
    if (auto* c = _characterRect.Get()) c->SetAnchoredPosition(_fromValue);
    if (auto* g = _characterCanvasGroup.Get()) g->SetAlpha(0);
    if (auto* t = _trayRect.Get()) t->SetAnchoredPosition(_fromValueTray);
}

// Stops both the movement and the delayed music, otherwise a hidden intro could still start the
// music or open the filling screen.
void CanteenIntro::OnDisable() {
    sequence.Kill();
    _music.Kill();
}

// Three stages follow one another through OnComplete: walk in, TrayDown, WalkOut. With the default
// times they take 0.25 + 1.1 + 0.45 + 0.9 = 2.7 seconds before the filling screen is requested.
// Without a character the first two stages are skipped.
void CanteenIntro::StartMode() {
    std::string music = _background;
    _music = engine::DelayedCall(0.25f, [music] { CanteenAudio::GameplayMusic(music); });
    _music.SetLink(gameObject());
    sequence.Kill();
    CanteenAudio::Effect(_goIn);
    auto* character = _characterRect.Get();
    if (!character) return WalkOut();
    character->SetAnchoredPosition(_fromValue);
    Handle<CanteenIntro> self(this);
    sequence = engine::Sequence::Create();
    sequence.AppendInterval(0.25f);
    sequence.Append(
        engine::DOAnchorPos(character, _toValue, _duration).SetEase(engine::Ease::Linear));
    // The fade is joined to the walk, so both start after the 0.25 second pause. By default it
    // lasts 0.6 seconds of the 1.1 second walk, leaving the character fully visible for the rest.
    if (auto* g = _characterCanvasGroup.Get()) {
        g->SetAlpha(_fromValueFade);
        sequence.Join(engine::DOFade(g, _toValueFade, _durationFade).SetEase(_easeFade));
    }
    sequence.OnComplete([self] {
        if (auto* me = self.Get()) me->TrayDown();
    });
    sequence.SetLink(gameObject());
}

// Drops the tray from its start height to its resting place, then continues with WalkOut. A
// missing tray goes straight there, so the chain does not stall.
void CanteenIntro::TrayDown() {
    CanteenAudio::Effect(_takeTray);
    auto* tray = _trayRect.Get();
    Handle<CanteenIntro> self(this);
    if (!tray) return WalkOut();
    tray->SetAnchoredPosition(_fromValueTray);
    sequence = engine::Sequence::Create();
    sequence.Append(
        engine::DOAnchorPos(tray, _toValueTray, _durationTray).SetEase(engine::Ease::Linear));
    sequence.OnComplete([self] {
        if (auto* me = self.Get()) me->WalkOut();
    });
    sequence.SetLink(gameObject());
}

// Last stage. Both the completed sequence and the path without a character end in the same lambda,
// which looks up the manager at that moment rather than when the walk starts.
void CanteenIntro::WalkOut() {
    CanteenAudio::Effect(_goOut);
    Handle<CanteenIntro> self(this);
    auto done = [self] {
        auto* me = self.Get();
        if (me && me->_manager.Get()) me->_manager->ShowCanteenGameplay();
    };
    auto* character = _characterRect.Get();
    if (!character) return done();
    character->SetAnchoredPosition(_fromValueOut);
    sequence = engine::Sequence::Create();
    sequence.Append(
        engine::DOAnchorPos(character, _toValueOut, _durationOut).SetEase(engine::Ease::Linear));
    // The tray follows the character's x target over the same time but keeps its own y, so by
    // default it leaves at x 900 while staying at -540.
    if (auto* tray = _trayRect.Get())
        sequence.Join(
            engine::DOAnchorPosX(tray, _toValueOut.x, _durationOut).SetEase(engine::Ease::Linear));
    sequence.OnComplete(done);
    sequence.SetLink(gameObject());
}

// ---- filling screen frame ----------------------------------------------------------------------

void CanteenGameplay::Awake() {
    OnClick(_buttonDone.Get(), this, &CanteenGameplay::Show);
    OnClick(_xBtn.Get(), this, &CanteenGameplay::OnPressX);
    if (auto* s = _scrollRect.Get()) {
        // The scroll view may outlive this component, so the listener keeps a Handle. Any reported
        // scroll change hides the hint image.
        Handle<CanteenGameplay> self(this);
        s->onValueChanged.Add([self](engine::Vec2) {
            auto* me = self.Get();
            if (me && me->_lockImage.Get()) me->_lockImage->SetActive(false);
        });
    }
}

// Each activation starts with Done and the hint hidden. The hint appears after 0.75 seconds, and
// the delay is kept in _hint so that HideHint or OnDisable can cancel it.
void CanteenGameplay::OnEnable() {
    CanteenAudio::Music(_bgm);
    if (auto* b = _buttonDone.Get()) b->gameObject()->SetActive(false);
    if (auto* l = _lockImage.Get()) l->SetActive(false);
    Handle<CanteenGameplay> self(this);
    _hint = engine::DelayedCall(0.75f, [self] {
        auto* me = self.Get();
        if (me && me->_lockImage.Get()) me->_lockImage->SetActive(true);
    });
    _hint.SetLink(gameObject());
}

void CanteenGameplay::OnDisable() {
    _hint.Kill();
}

// Both steps are needed: killing the delay stops a hint that has not appeared yet, and
// deactivating the image removes one that has.
void CanteenGameplay::HideHint() {
    _hint.Kill();
    if (auto* l = _lockImage.Get()) l->SetActive(false);
}

void CanteenGameplay::ShowButtonDone() {
    if (auto* b = _buttonDone.Get()) b->gameObject()->SetActive(true);
}

void CanteenGameplay::Show() {
    if (auto* m = _manager.Get()) m->ShowCateenChooseWater();
}

// Home is requested before the canteen begins to fade, so the switch does not wait for the fade to
// end.
void CanteenGameplay::OnPressX() {
    if (UIManager::HasInstance()) UIManager::Instance()->ShowHomePanel();
    if (auto* p = _canteenPanel.Get()) p->FadeOutAndHide();
}

// ---- tutorial ----------------------------------------------------------------------------------

bool TutorialCanteenPopup::IsFirstTime() {
    return !StoredSettings::HasTutorialCanteenShown();
}

// The mark is stored before the popup opens, so a tutorial interrupted halfway still counts as
// shown and IsFirstTime returns false from then on.
void TutorialCanteenPopup::ShowPopup(UICallback callbackOnComplete) {
    StoredSettings::MarkTutorialCanteenShown();
    Popup::ShowPopup(std::move(callbackOnComplete));
}

// ---- results -----------------------------------------------------------------------------------

int32_t CanteenFinishedPanel::RewardFor(int32_t coin, float bonus) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(coin) * bonus));
}

// While a claim runs the frozen bonus is used, otherwise the bar's current one, or 1 without a
// bar. For 25 coins a bonus of 1.5 gives 37.5, shown as 38, while 2.5 gives 62.5, shown as 62.
int32_t CanteenFinishedPanel::BonusReward() const {
    float bonus = _claiming ? _claimBonus : 1.0f;
    if (!_claiming)
        if (auto* bar = _randBonus.Get()) bonus = bar->GetCurrentBonus();
    return RewardFor(_coinReward, bonus);
}

void CanteenFinishedPanel::Awake() {
    if (auto* b = _bottom.Get()) _uiAnimCtrl = UIAnimCtrl({b});
    OnClick(_claimBtn.Get(), this, &CanteenFinishedPanel::OnClaim);
    OnClick(_noThankBtn.Get(), this, &CanteenFinishedPanel::OnNoThanks);
}

void CanteenFinishedPanel::OnEnable() {
    // Cleared first, so without a DataManager the flag of an earlier round cannot open the
    // level-up panel.
    DataCache::IsLevelUp = false;
    if (DataManager* d = ShellServices::Data()) {
        // The level must be read before AddExp, since the comparison needs both sides of the
        // change. Each activation grants experience and a mail gift, so toggling this panel during
        // one result would grant them again.
        int before = d->LevelSavegame().Level;
        d->AddExp(1);
        DataCache::IsLevelUp = LevelUtils::IsLevelUp(before, d->LevelSavegame().Level);
        d->AddRandomMailItemGift();
    }
    _claiming = false;
    if (auto* bar = _randBonus.Get()) bar->RunPoint();
    SetButtons(true);
}

// The offered amount changes as the pointer moves, so the label is rebuilt every frame. During a
// claim BonusReward returns a fixed amount and the label stands still.
void CanteenFinishedPanel::LateUpdate() {
    if (auto* t = _coinBonusTxt.Get()) t->SetText(std::to_string(BonusReward()));
}

void CanteenFinishedPanel::OnDisable() {
    if (auto* bar = _randBonus.Get()) bar->StopPoint();
}

void CanteenFinishedPanel::ShowIntro(UICallback cb) {
    gameObject()->SetActive(true);
    _uiAnimCtrl.PlayIntro(std::move(cb));
}

// The caller's callback runs before the panel is hidden. It may destroy the panel, which is why
// the Handle is looked up only afterwards.
void CanteenFinishedPanel::ShowOuttro(UICallback cb) {
    Handle<CanteenFinishedPanel> self(this);
    _uiAnimCtrl.PlayOuttro([self, cb = std::move(cb)] {
        if (cb) cb();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    });
}

void CanteenFinishedPanel::ShowPanel(int32_t coin, const CanteenManager::TrayContent& items,
                                     const Tray::FoodItemPtr& itemDrink) {
    ShowIntro(nullptr);
    _coinReward = coin;
    if (auto* t = _coinTxt.Get()) t->SetText(std::to_string(_coinReward));
    for (size_t i = 0; i < _foodSlots.size(); ++i) {
        Tray::FoodSlot* slot = _foodSlots[i].Get();
        if (!slot) continue;
        // The slot index is also the key in the tray content. With portions under keys 0 and 2 and
        // three slots, slot 1 finds nothing and is hidden, which also clears a picture left from
        // an earlier result.
        auto it = items.find(static_cast<int32_t>(i));
        if (it == items.end() || !it->second.data) {
            slot->SetActiveVisual(false);
            continue;
        }
        slot->ShowPortion(it->second.data.get(), it->second.phase, Tray::IsSmallSlotId(it->first));
    }
    if (auto* drink = _finishedDrink.Get()) {
        if (itemDrink) {
            drink->SetFoodSprite(itemDrink->GetIconDrink());
            drink->SetActiveVisual(true);
        } else {
            drink->SetActiveVisual(false);
        }
    }
}

void CanteenFinishedPanel::SetButtons(bool on) {
    if (auto* b = _claimBtn.Get()) b->SetInteractable(on);
    if (auto* b = _noThankBtn.Get()) b->SetInteractable(on);
}

// Pays the plain reward without a coin flight. The buttons are disabled before paying so one
// result cannot be paid by two taps.
void CanteenFinishedPanel::OnNoThanks() {
    SetButtons(false);
    Pay(_coinReward, false);
}

void CanteenFinishedPanel::OnClaim() {
    SetButtons(false);
    // The bonus is the one under the pointer at the press; the pointer stops there.
    _claimBonus = 1;
    if (auto* bar = _randBonus.Get()) {
        bar->StopPoint();
        _claimBonus = bar->GetCurrentBonus();
    }
    // From here BonusReward uses the frozen bonus, so the label matches what OnRewarded will pay.
    _claiming = true;
    Handle<CanteenFinishedPanel> self(this);
    ShellServices::ShowRewarded([self](bool earned) {
        if (auto* me = self.Get()) me->OnRewarded(earned);
    });
}

// An unearned reward undoes the press: the bonus is live again, the pointer runs and both buttons
// work. An earned one pays the frozen bonus, for example 200 coins at 3 gives 600, and leaves the
// buttons disabled.
void CanteenFinishedPanel::OnRewarded(bool earned) {
    if (!earned) {
        _claiming = false;
        if (auto* bar = _randBonus.Get()) bar->RunPoint();
        SetButtons(true);
        return;
    }
    Pay(RewardFor(_coinReward, _claimBonus), true);
}

// The same payout as every results screen: counted on the coin bar, leaving once it was seen.
void CanteenFinishedPanel::Pay(int32_t coins, bool fly) {
    Handle<CanteenFinishedPanel> self(this);
    results_payout::Payout p;
    p.screen = gameObject();
    p.coins = coins;
    // Coins take one of two routes: the coin bar's adder, or the saved data directly when the
    // panel or adder is gone. The return value tells the payout whether the bar is counting;
    // adding on both routes would credit the coins twice.
    p.count = [self](int32_t n, float seconds) {
        auto* me = self.Get();
        if (me && me->_addCoin) {
            me->_addCoin(n, seconds);
            return true;
        }
        if (DataManager* d = ShellServices::Data()) d->AddCoin(n);
        return false;
    };
    p.leave = [self] {
        if (auto* me = self.Get()) me->CheckLevelUp();
    };
    // The flight needs a landing point and the UI manager that holds its controller. Without them
    // the flight fields stay unset, while the coins are still handed to the payout.
    if (fly && _coinBarIcon && UIManager::HasInstance()) {
        p.flight = UIManager::As<ClaimCoinCtrl>(UIManager::Instance()->_claimCoinCtrl);
        p.from = _claimBtn.Get() ? RectOf(_claimBtn->gameObject()) : nullptr;
        p.to = _coinBarIcon();
        if (auto* bar = _randBonus.Get()) p.labelAbove = RectOf(bar->gameObject());
    }
    results_payout::PayAndLeave(std::move(p));
}

// Runs when the payout leaves. It reads the flag set in OnEnable: on a level-up this panel is
// hidden at once in favour of the level-up panel, otherwise it goes home.
void CanteenFinishedPanel::CheckLevelUp() {
    UIManager* ui = UIManager::HasInstance() ? UIManager::Instance() : nullptr;
    if (DataCache::IsLevelUp && ui && ui->_levelUpPanel.Get()) {
        gameObject()->SetActive(false);
        ui->ShowLevelUpPanel();
        return;
    }
    Handle<CanteenFinishedPanel> self(this);
    // The outro is handed to BackHome as a callback so the UI manager decides when it runs.
    // Without a manager it is called directly and the panel still closes.
    auto swap = [self] {
        if (auto* me = self.Get()) me->ShowOuttro(nullptr);
    };
    if (ui)
        ui->BackHome(swap, nullptr);
    else
        swap();
}

} // namespace SLunch

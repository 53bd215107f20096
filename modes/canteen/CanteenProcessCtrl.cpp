/*
 * Shows canteen points as a filling bar and presents unlocked food or drink in a popup. The bar's
 * updates set the maximum first, then let the base class move the value, with OnChangeValue
 * drawing fill and text. A level-up is a chain of callbacks: fill up, pulse the gift, tell the
 * caller, restart from zero. The popup locks its closing buttons while its sequence plays; a
 * food's action waits for closing, a drink's runs when its growth ends.
 */
#include "modes/canteen/CanteenProcessCtrl.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/canteen/CanteenAudio.h"
#include "ui/TransformTweenAnim.h"

#include <cmath>
#include <fmt/format.h>

namespace SLunch {

using engine::Handle;

// ---- the bar -----------------------------------------------------------------------------------

void CanteenProcessCtrl::OnEnable() {
    // Both values are reset before OnChangeValue draws them, so a reopened bar reads 0/0 and empty
    // until Setup or an update supplies a maximum.
    _maxValue = 0;
    _currentValue = 0;
    isRunLevelUp = false;
    if (auto* t = _textFly.Get()) {
        // The resting place of the flying text is read here, and each flight starts from it.
        _originPos = t->Rect()->AnchoredPosition();
        t->gameObject()->SetActive(false);
    }
    if (auto* g = _canvasGroup.Get()) g->SetAlpha(0);
    OnChangeValue(0);
}

void CanteenProcessCtrl::OnDisable() {
    _tween.Kill();
    _flyMove.Kill();
    _flyFade.Kill();
}

// The current value is rounded to a whole number, so 6.6 of 10 reads 7/10. The maximum is printed
// as an integer when it is whole and keeps its fraction otherwise, as in 7/12.5.
std::string CanteenProcessCtrl::ProcessText() const {
    auto current = static_cast<long long>(std::nearbyint(_currentValue));
    if (std::floor(_maxValue) == _maxValue)
        return fmt::format("{0}/{1}", current, static_cast<long long>(_maxValue));
    return fmt::format("{0}/{1}", current, _maxValue);
}

void CanteenProcessCtrl::OnChangeValue(float value) {
    // A bar with nothing to reach shows empty rather than dividing by zero.
    _currentValue = value;
    if (auto* fill = _fill.Get()) fill->SetFillAmount(_maxValue > 0 ? value / _maxValue : 0);
    if (auto* t = _textProcess.Get()) t->SetText(ProcessText());
}

// The maximum is set before the value starts moving, because fill and text are both computed
// against it.
void CanteenProcessCtrl::Setup(float maxValue, float currentValue) {
    _maxValue = maxValue;
    LinearlyValue(currentValue);
}

// A new message takes over from one still flying: both tweens are killed and the text returns to
// its resting place, so quick repeats do not drift upwards.
void CanteenProcessCtrl::Show(const std::string& message) {
    auto* t = _textFly.Get();
    if (!t) return;
    _flyMove.Kill();
    _flyFade.Kill();
    t->SetText(message);
    auto* rt = t->Rect();
    rt->SetAnchoredPosition(_originPos);
    t->gameObject()->SetActive(true);
    if (auto* g = _canvasGroup.Get()) {
        g->SetAlpha(0);
        // Fading in takes half the flight, by default 0.375 of 0.75 seconds, so the text is fully
        // visible for the second half. It then disappears by deactivation, not by a fade.
        _flyFade = engine::DOFade(g, 1, _timeMove * 0.5f);
    }
    Handle<CanteenProcessCtrl> self(this);
    _flyMove =
        engine::DOAnchorPos(rt, _originPos + _toPos, _timeMove).SetEase(_ease).OnComplete([self] {
            auto* me = self.Get();
            if (!me || !me->_textFly.Get()) return;
            me->_textFly->gameObject()->SetActive(false);
            me->_textFly->Rect()->SetAnchoredPosition(me->_originPos);
        });
}

void CanteenProcessCtrl::UpdateUnlockFoodValue(float maxValue, float currentValue,
                                               int32_t increaseValue, UICallback) {
    // During a level-up, updates are dropped, as a new maximum or value would disturb the running
    // chain.
    if (isRunLevelUp) return;
    Show("+" + std::to_string(increaseValue));
    _maxValue = maxValue;
    LinearlyValue(currentValue);
}

// With a maximum of 10 and a current value of 2 the bar runs to 10/10, the gift pulses, onLevelUp
// is called, and the bar restarts at 0/10 and climbs to 2/10. The chain does not clear
// isRunLevelUp itself: further updates are ignored until StopRunLeveUpProcess is called or the bar
// is enabled again.
void CanteenProcessCtrl::UpdateUnlockFoodLevelUp(float maxValue, float currentValue,
                                                 int32_t increaseValue, UICallback onLevelUp) {
    if (isRunLevelUp) return;
    isRunLevelUp = true;
    Show("+" + std::to_string(increaseValue));
    _maxValue = maxValue;
    Handle<CanteenProcessCtrl> self(this);
    ChangeToMaxValue([self, maxValue, currentValue, onLevelUp] {
        auto* me = self.Get();
        if (!me) return;
        me->DisplayGift([self, maxValue, currentValue, onLevelUp] {
            if (onLevelUp) onLevelUp();
            // onLevelUp is the caller's code and may destroy the bar, so the Handle is looked up
            // again. The maximum is also set again before the bar restarts.
            auto* m = self.Get();
            if (!m) return;
            m->_maxValue = maxValue;
            m->OnChangeValue(0);
            m->LinearlyValue(currentValue, [self] {
                auto* mm = self.Get();
                if (mm && mm->giftIcon.Get()) mm->giftIcon->PlayAnim();
            });
        });
    });
}

void CanteenProcessCtrl::ChangeToMaxValue(UICallback onComplete) {
    LinearlyValue(_maxValue, std::move(onComplete));
}

// Without a gift the callback runs immediately, which keeps the level-up chain moving.
void CanteenProcessCtrl::DisplayGift(UICallback onComplete) {
    auto* gift = giftIcon.Get();
    _tween.Kill();
    if (!gift) {
        if (onComplete) onComplete();
        return;
    }
    // The gift's own animation is stopped so that it does not compete with the pulse; the level-up
    // chain plays it again at the end.
    gift->KillAnim();
    auto* rt = engine::RectOf(gift->gameObject());
    rt->SetLocalScale(_scaleAnim.fromValue);
    // With Yoyo, an even number of loops brings the scale back to fromValue. The default four
    // passes of 0.18 seconds take 0.72 seconds.
    _tween = engine::DOScale(rt, _scaleAnim.toValue, _scaleAnim.duration)
                 .SetEase(_scaleAnim.ease)
                 .SetLoops(_scaleAnim.loopCount, _scaleAnim.loopType)
                 .OnComplete([onComplete] {
                     if (onComplete) onComplete();
                 });
}

// ---- the popup ---------------------------------------------------------------------------------

void CanteenUnlockFoodPopup::Awake() {
    Popup::Awake();
    // The layout's scale is recorded before either unlock shrinks the rect to zero; ShowFoodUnlock
    // later grows back to it.
    if (auto* r = _foodRect.Get()) foodScale = r->LocalScale();
}

void CanteenUnlockFoodPopup::OnDisable() {
    _sequence.Kill();
}

// Covers both ways of closing. An early exit or a finished sequence must enable them again, or the
// popup could not be dismissed.
void CanteenUnlockFoodPopup::SetOverlayInteractable(bool on) {
    if (auto* b = OverlayBtn()) b->SetInteractable(on);
    if (auto* b = HideBtn()) b->SetInteractable(on);
}

// Shared start of both unlocks. The previous sequence is killed so that two do not scale the same
// rect, and closing is locked until the new one ends.
void CanteenUnlockFoodPopup::Begin() {
    _sequence.Kill();
    ShowPopup(nullptr);
    SetOverlayInteractable(false);
}

// Grows the covered bowl for 0.75 seconds, pauses, plays the sound at 1.0, swaps the picture at
// 1.25 and settles at 1.5 seconds. The action is only stored here; HidePopup runs it.
void CanteenUnlockFoodPopup::ShowFoodUnlock(const BowlFoodData& data, UICallback action) {
    Begin();
    actionCallback = std::move(action);
    if (auto* t = _foodName.Get()) t->SetText(data.FoodName);
    auto* icon = _foodIcon.Get();
    auto* rt = _foodRect.Get();
    // With nothing to animate no completion would follow, so closing is unlocked right away.
    if (!icon || !rt) return SetOverlayInteractable(true);
    icon->SetSprite(data.LockedSprite);
    icon->SetNativeSize();
    rt->SetLocalScale(0.0f);
    Handle<CanteenUnlockFoodPopup> self(this);
    std::string sound = _openPopup, full = data.FullSprite;
    engine::Vec2 s = foodScale;
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::DOScale(rt, s, 0.75f).SetEase(engine::Ease::OutBack));
    _sequence.AppendInterval(0.25f);
    _sequence.AppendCallback([sound] { CanteenAudio::Effect(sound); });
    _sequence.Append(engine::DOScale(rt, s * 1.15f, 0.25f).SetEase(engine::Ease::Linear));
    // The swap happens at the peak of the swell, 1.15 times the normal scale. The native size is
    // applied again because the two pictures may differ in size.
    _sequence.AppendCallback([self, full] {
        auto* me = self.Get();
        if (!me || !me->_foodIcon.Get()) return;
        me->_foodIcon->SetSprite(full);
        me->_foodIcon->SetNativeSize();
    });
    _sequence.Append(engine::DOScale(rt, s, 0.25f).SetEase(engine::Ease::Linear));
    _sequence.OnComplete([self] {
        if (auto* me = self.Get()) me->SetOverlayInteractable(true);
    });
    _sequence.SetLink(gameObject());
}

void CanteenUnlockFoodPopup::ShowDrinkUnlock(const Tray::FoodItemData& data, UICallback action) {
    Begin();
    // A drink's action runs when its growth ends, so any food action still stored is dropped and
    // closing cannot run it.
    actionCallback = nullptr;
    CanteenAudio::Effect("Food-Done");
    if (auto* t = _foodName.Get()) t->SetText(data.FoodName);
    auto* icon = _foodIcon.Get();
    auto* rt = _foodRect.Get();
    Handle<CanteenUnlockFoodPopup> self(this);
    // Shared by the animated path and the early exit. The action runs first, and the Handle is
    // looked up after it in case the action destroyed the popup.
    auto grown = [self, action] {
        if (action) action();
        if (auto* me = self.Get()) me->SetOverlayInteractable(true);
    };
    if (!icon || !rt) return grown();
    icon->SetSprite(data.GetIconDrink());
    icon->SetNativeSize();
    rt->SetLocalScale(0.0f);
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::DOScale(rt, 1.25f, 0.5f).SetEase(engine::Ease::OutBack));
    _sequence.OnComplete(grown);
    _sequence.SetLink(gameObject());
}

void CanteenUnlockFoodPopup::HidePopup(UICallback callbackOnComplete) {
    // Run once: a second tap during the outro must not continue the session twice.
    UICallback action = std::move(actionCallback);
    // Moving from a callback does not guarantee that it is left empty, so it is cleared
    // explicitly. This happens before the call, so an action that closes the popup again finds
    // nothing to repeat.
    actionCallback = nullptr;
    if (action) action();
    Popup::HidePopup(std::move(callbackOnComplete));
}

} // namespace SLunch

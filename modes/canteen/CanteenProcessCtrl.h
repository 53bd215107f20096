#pragma once
// What the player sees of the canteen points: the unlock bar of the live session with its
// flying "+N" and the gift at its end, and the popup that presents a newly unlocked food (its
// covered bowl turning into the full one) or drink.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "modes/canteen/CanteenData.h"
#include "shell/Popup.h"
#include "ui/ProcessCtrl.h"

#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class UIImage;
} // namespace engine
class TransformTweenAnim;

namespace SLunch {

class CanteenProcessCtrl : public ProcessCtrl {
public:
    struct ScaleAnim {
        engine::Ease ease = engine::Ease::InOutSine;
        engine::LoopType loopType = engine::LoopType::Yoyo;
        int loopCount = 4;
        float duration = 0.18f;
        engine::Vec2 fromValue{1, 1}, toValue{1.3f, 1.3f};
    };

    engine::Handle<TransformTweenAnim> giftIcon;
    ScaleAnim _scaleAnim;
    engine::Handle<engine::Text> _textProcess;
    engine::Handle<engine::Text> _textFly;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    float _timeMove = 0.75f;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Vec2 _toPos{0, 100};
    bool isRunLevelUp = false;

    void SetActive(bool isActive) { gameObject()->SetActive(isActive); }
    void Setup(float maxValue, float currentValue);
    void UpdateUnlockFoodValue(float maxValue, float currentValue, int32_t increaseValue,
                               UICallback onLevelUp);
    void UpdateUnlockFoodLevelUp(float maxValue, float currentValue, int32_t increaseValue,
                                 UICallback onLevelUp);
    void ChangeToMaxValue(UICallback onComplete);
    void DisplayGift(UICallback onComplete);
    void StopRunLeveUpProcess() { isRunLevelUp = false; }
    void Show(const std::string& message);
    void OnChangeValue(float value) override;
    // "{0}/{1}" of the bar now.
    std::string ProcessText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec2 _originPos{0, 0};
    engine::Tween _tween, _flyMove, _flyFade;
};

class CanteenUnlockFoodPopup : public Popup {
public:
    engine::Handle<engine::RectTransform> _highlight;
    engine::Handle<engine::UIImage> _foodIcon;
    engine::Handle<engine::RectTransform> _foodRect;
    engine::Handle<engine::Text> _foodName;
    std::string _openPopup = "gift-open";
    engine::Vec2 foodScale{1, 1};
    UICallback actionCallback;

    void ShowFoodUnlock(const BowlFoodData& data, UICallback action);
    void ShowDrinkUnlock(const Tray::FoodItemData& data, UICallback action);
    // Closing runs the stored action once, then hides.
    void HidePopup(UICallback callbackOnComplete = nullptr) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnHideButton() override { HidePopup(nullptr); }

private:
    void Begin();
    void SetOverlayInteractable(bool on);
    engine::Sequence _sequence;
};

} // namespace SLunch

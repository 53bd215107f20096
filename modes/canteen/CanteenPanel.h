#pragma once
// The canteen's screens around the tray: the container that fades in and out, the closed door,
// the walk-in intro, the filling screen's frame, the first-visit tutorial and the results.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "modes/canteen/CanteenManager.h"
#include "shell/IntroOuttro.h"
#include "shell/Popup.h"
#include "ui/UIAnimCtrl.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class AlphaTweenAnim;
class RandBonusBar;
class UIAnim;

namespace SLunch {
namespace Tray {
class FoodSlot;
}
namespace Water {
class CanteenWaterChoose;
}

// The container of the intro, the filling screen and the drink screen.
class CanteenPanel : public engine::Component, public IScreen {
public:
    engine::Handle<AlphaTweenAnim> _alphaTweenAnim;
    engine::Handle<CanteenIntro> canteenIntro;
    engine::Handle<CanteenGameplay> canteenGameplay;
    engine::Handle<Water::CanteenWaterChoose> canteenWaterChoose;

    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    void SetActive(bool isActive) { gameObject()->SetActive(isActive); }
    // Fades out and hides at the end.
    void FadeOutAndHide();

protected:
    void Start() override;
};

class CanteenDoorCtrl : public engine::Component {
public:
    engine::Handle<engine::RectTransform> _door;
    float _time = 0.9f;
    engine::Ease _openEase = engine::Ease::InOutCubic;
    engine::Ease _closeEase = engine::Ease::OutCubic;

    void OpenDoor(bool playAnim, UICallback callback);
    void CloseDoor(bool playAnim, UICallback callback);

protected:
    void Awake() override;

private:
    float _xOrigin = 0;
};

class CanteenDoorPanel : public engine::Component {
public:
    engine::Handle<CanteenDoorCtrl> _doorCtrl;
    engine::Handle<engine::Button> _doorBtn;
    std::string _openDoor = "door-slide";
    UICallback OnOpenDoor;

    void ShowPanel(UICallback callback);
    void OpenDoor();

protected:
    void Awake() override;
    void OnDisable() override;
};

class CanteenIntro : public engine::Component {
public:
    engine::Handle<engine::RectTransform> _characterRect, _trayRect;
    engine::Handle<engine::CanvasGroup> _characterCanvasGroup;
    float _duration = 1.1f;
    engine::Vec2 _fromValue{-760, -230}, _toValue{0, -230};
    engine::Ease _easeFade = engine::Ease::OutQuad;
    float _durationFade = 0.6f, _fromValueFade = 0, _toValueFade = 1;
    float _durationOut = 0.9f;
    engine::Vec2 _fromValueOut{0, -230}, _toValueOut{900, -230};
    float _durationTray = 0.45f;
    engine::Vec2 _fromValueTray{0, 1300}, _toValueTray{0, -540};
    std::string _background = "music-canteen", _goIn = "footsteps", _takeTray = "tray-take",
                _goOut = "footsteps";
    engine::Handle<CanteenManager> _manager;

    void StartMode();
    void SetActive(bool active) { gameObject()->SetActive(active); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TrayDown();
    void WalkOut();
    engine::Sequence sequence;
    engine::Tween _music;
};

class CanteenGameplay : public engine::Component {
public:
    engine::Handle<engine::Button> _buttonDone, _xBtn;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::GameObject> _lockImage;
    engine::Handle<CanteenPanel> _canteenPanel;
    engine::Handle<CanteenManager> _manager;
    std::string _bgm = "music-canteen";

    void Setup(CanteenPanel* panel) { _canteenPanel = panel; }
    void SetActive(bool active) { gameObject()->SetActive(active); }
    void ShowButtonDone();
    void HideHint(); // the first drag has been made
    void Show();     // Done
    void OnPressX();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween _hint;
};

class TutorialCanteenPopup : public Popup {
public:
    // The tutorial has never been shown on this device.
    static bool IsFirstTime();
    void ShowPopup(UICallback callbackOnComplete = nullptr) override;
};

class CanteenFinishedPanel : public engine::Component, public IScreen {
public:
    using CoinAdder = std::function<void(int32_t coin, float time)>;

    engine::Handle<engine::Button> _claimBtn, _noThankBtn;
    engine::Handle<engine::Text> _coinTxt, _coinBonusTxt;
    engine::Handle<RandBonusBar> _randBonus;
    CoinAdder _addCoin;                         // the coin bar's AddCoin
    std::function<engine::Vec2()> _coinBarIcon; // where the coin flight lands
    engine::Handle<UIAnim> _bottom;
    std::vector<engine::Handle<Tray::FoodSlot>> _foodSlots; // element i: compartment i
    engine::Handle<Tray::FoodSlot> _finishedDrink;
    int32_t _coinReward = 200;
    engine::Handle<engine::GameObject> _coinBarHolder;

    // Reward x bonus to the nearest coin, halves to even.
    static int32_t RewardFor(int32_t coin, float bonus);
    // The amount the claim button offers now: the bonus under the pointer, or the one frozen at
    // the press while a claim runs.
    int32_t BonusReward() const;

    void ShowPanel(int32_t coin, const CanteenManager::TrayContent& itemDataDict,
                   const Tray::FoodItemPtr& itemDrink);
    void ShowIntro(UICallback cb) override;
    void ShowOuttro(UICallback cb) override;
    void OnClaim();
    void OnNoThanks();
    bool IsClaiming() const { return _claiming; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetButtons(bool on);
    void OnRewarded(bool earned);
    void Pay(int32_t coins, bool fly);
    void CheckLevelUp();
    UIAnimCtrl _uiAnimCtrl;
    bool _claiming = false;
    float _claimBonus = 1;
};

} // namespace SLunch

#pragma once
// The one place that opens screens and popups. It holds every screen, popup and shared overlay
// (set by the game scene's layout; screens of modes not built yet stay empty and every operation
// skips what is missing) and offers one operation per navigation step.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shell/IntroOuttro.h"
#include "shell/Singleton.h"
#include "shell/UIManagerScreens.h"

namespace engine {
class Canvas;
}
class TransitionPanel;
class FadeTransition;
class NotifyCtrl;
class Popup;

class UIManager : public Singleton<UIManager> {
public:
    using Ref = engine::Handle<engine::Component>;

    // Screens (IScreen, plus the interface their operation needs).
    Ref _homePanel, _decorPanel, _roomDecorPanel, _preCookingPanel;
    Ref _makeChickenPanel, _makeNoodlePanel, _makeDrinkPanel, _completedPanel;
    Ref _gamePlayLivePanel, _finishedPanel, _levelUpPanel;
    Ref _blindShippingPanel, _blindShippingLivePanel;
    Ref doorPanel, _supermarketPanel, _payPanel, _supermarketLivePanel;
    Ref _tutorialPartTimeJobPopup, _partTimeJobPanel, _finishPartTimeJobPopup;
    Ref _canteenManager, _claimCoinCtrl;
    Ref _travelPanel, _travelLivePanel, _homeLivePanel;
    // Popups.
    engine::Handle<Popup> _settingProfile, _setting, _mailPopup, _dailyLogin, _claimRewardPopup,
        _claimGiftPopup;
    // Shared overlays.
    engine::Handle<TransitionPanel> _transitionPanel;
    engine::Handle<NotifyCtrl> _notifyCtrl;
    engine::Handle<FadeTransition> _fadeTransition;
    engine::Handle<engine::Canvas> _canvas;

    IScreen* Home() const { return As<IScreen>(_homePanel); }
    TransitionPanel* Transition() const { return _transitionPanel.Get(); }
    NotifyCtrl* Notify() const { return _notifyCtrl.Get(); }
    FadeTransition* GetFadeTransition() const { return _fadeTransition.Get(); }
    engine::Vec2 CanvasSize() const;

    void ShowHomePanel();
    void ShowDecorPanel(const std::string& directToType);
    void ShowSupermarketPanel();
    void ShowPreCookingPanel();
    void ShowMakeChickenPanel();
    void ShowMakeNoodlePanel();
    void ShowMakeDrinkPanel();
    void ShowMakeFoodPanel(CookMode mode);
    void ShowGamePlayLivePanel();
    void ShowBlindShippingPanel();
    void ShowBlindShippingLivePanel(const ProductList& items);
    void ShowSupermarketLivePanel(const ProductList& items);
    void ShowPayPanel(const ProductList& items);
    void ShowFinishPanel(int coin);
    void ShowCompletedPanel(CookMode mode, const DecorList& decorItems);
    void ShowLevelUpPanel();
    void ShowTransition(UICallback callOnSwap, UICallback callOnComplete);
    void ShowFadeTransition(UICallback callOnSwap);
    // The curtain to the home screen; at its end the review prompt unless "InstantRate" exists.
    void BackHome(UICallback callOnSwap, UICallback callOnComplete);
    // The toast; nothing without one.
    void ShowNotify(const std::string& message);

    // A screen's component as one of its interfaces (null when missing).
    template <typename I> static I* As(const Ref& ref) { return dynamic_cast<I*>(ref.Get()); }

private:
    static void Intro(const Ref& screen);
    static void Activate(const Ref& screen);
};

#pragma once
// The hub: the streamer in her room, one button per mode and popup, the coin bar other screens
// fly coins into, and the level and daily/mail badges. Mode buttons appear or unlock with the
// player's level each time the screen is shown. A button whose screen this build does not have
// yet keeps its gate and says "Comming soon" when pressed.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "meta/HomeGates.h"
#include "shell/IntroOuttro.h"

#include <any>
#include <functional>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
class SkeletonGraphic;
} // namespace engine
class CoinBarCtrl;
class Popup;

class HomePanel : public engine::Component, public IScreen {
public:
    static constexpr const char* ComingSoon = "Comming soon";

    engine::Handle<CoinBarCtrl> _coinBarCtrl;
    engine::Handle<engine::Button> _dailyBtn; // not in this layout: nothing is attached to it
    engine::Handle<engine::Button> _decorBtn, _roomDecorBtn, _mailBtn, _supermarketBtn;
    engine::Handle<engine::Button> _streamBtn, _blindShipBtn, _settingBtn, _partTimeJobBtn;
    engine::Handle<engine::Button> _dailyRewardBtn, _userProfileBtn, _canteenBtn;
    // Modes this layout adds: a trip picker and the pet's page of the wardrobe.
    engine::Handle<engine::Button> _travelBtn, _petBtn;
    // The badges and lock icons of the buttons above.
    engine::Handle<engine::GameObject> _dailyBadge, _mailBadge, _roomDecorLock, _supermarketLock;
    engine::Handle<engine::RectTransform> _mainDecor; // slides away while the wardrobe is open
    engine::Vec2 _decorOpenTarget{0, 500};
    float _decorMoveDuration = 0.5f;
    std::vector<engine::Handle<engine::GameObject>> _tutObjs;
    // The top bar: level, experience toward the next level, and the coins without a coin bar.
    engine::Handle<engine::Text> _levelTxt, _nameTxt, _expTxt, _coinTxt;
    engine::Handle<engine::UIImage> _expFill;
    engine::Handle<engine::SkeletonGraphic> _streamer;

    void ShowIntro(UICallback onComplete) override;
    void ShowOuttro(UICallback onComplete) override;
    CoinBarCtrl* CoinBar() const;

    void CheckDailyNotifi();
    void CheckMailNotifi();
    void CheckRoomDecorButton();
    void CheckSupermarketDecorButton();
    void CheckCanteenDecorButton();
    // "OnOpenDecor": true slides the decoration to _decorOpenTarget, anything else back.
    void OnOpenDecor(const std::any& data);
    // "OnBuyDecorItem": the streamer wears what is equipped now.
    void OnWardrobeChanged(const std::any& data);
    // The gates as last applied (for the badge and button checks above).
    const HomeGates& Gates() const { return _gates; }
    bool IsSliding() const { return _moveDecorTween.IsActive(); }

    // Builds the hub under the canvas.
    static HomePanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WireButtons();
    void Wire(const engine::Handle<engine::Button>& button, std::function<void()> action);
    void RefreshGates();
    // The daily-login popup with fresh data.
    void OpenDaily();
    void RefreshTopBar();
    void DressStreamer();

    void OnSupermarket();
    void OnStream();
    void OnBlindShip();
    void OnDecor();
    void OnSetting();
    void OnUserProfile();
    void OnMail();
    void OnDailyReward();
    void OnPartTimeJob();
    void OnRoomDecor();
    void OnCanteen();
    void OnTravel();
    void OnPet();

    HomeGates _gates;
    engine::Vec2 _mainDecorDefaultPos{0, 0};
    engine::Tween _moveDecorTween;
    bool _wired = false;
};

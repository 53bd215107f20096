#pragma once
// The results screen of every live stream. Being shown grants one experience point and may drop
// a gift in the mail; the eaten food is laid out on a table; the coins are paid once, either
// plainly (no thanks) or multiplied by the bonus bar after a rewarded ad (claim). Then home, or
// the level-up screen when the experience point raised the level.
//
// The amount on the claim button is the amount paid: the reward times the bonus under the
// pointer, rounded to the nearest coin (halves to even). Pressing claim stops the pointer, so
// the bonus paid is the one the player saw at the press, whatever the ad takes.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"
#include "ui/UIAnimCtrl.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
} // namespace engine
class RandBonusBar;
class UIAnim;
class FinishedChicken;
class FinishedNoodle;
class FinishedSoda;
class FinishedSupermarket;

// The screen's coin counter, as the screen that builds the counter wires it.
struct ResultsCoinBar {
    std::function<void(int32_t coin, float timeIncr)> AddCoin;
    std::function<engine::Vec2()> CoinIconPosition; // where the coin flight lands
};

class FinishedPanel : public engine::Component, public IScreen, public IFinishedScreen {
public:
    engine::Handle<engine::UIImage> _background;
    engine::Handle<engine::Button> _claimBtn, _noThankBtn;
    engine::Handle<engine::Text> _coinTxt, _coinBonusTxt, _heartTxt, _cmtTxt;
    engine::Handle<RandBonusBar> _randBonus;
    ResultsCoinBar _coinBarCtrl;
    engine::Handle<UIAnim> _bottom;
    engine::Handle<engine::GameObject> _tableCook, _tableSupermarket;
    engine::Handle<FinishedChicken> _chicken;
    engine::Handle<FinishedNoodle> _noodle;
    engine::Handle<FinishedSoda> _soda;
    std::vector<engine::Handle<FinishedSupermarket>> _finishedSupermarkets;
    engine::Handle<engine::RectTransform> singleRects;
    engine::Handle<engine::RectTransform> doubleRects[2];
    int32_t _coinReward = 200;
    // Where the coin flight starts when the bar's own coin bar is absent from the scene.
    engine::Handle<engine::GameObject> _coinBarHolder;

    // What a claim pays for a bonus: reward x bonus, to the nearest coin, halves to even.
    static int32_t RewardFor(int32_t coin, float bonus);

    void ShowPanel(int coin) override;
    void ShowIntro(UICallback cb) override;
    void ShowOuttro(UICallback cb) override;
    void GrantLevelExp(int exp);
    void SetupFinishedCookFood();
    void SetupFinishedSupermarketFood();
    void OnClaimButtonClicked();
    void OnNoThankButtonClicked();
    void CheckLevelUpAndBackHome(bool isLevelUp);
    // The amount the claim button offers now.
    int32_t BonusReward() const;
    bool IsClaiming() const { return _claiming; }

    // The whole screen under the canvas, hidden; the caller adds the coin counter in
    // _coinBarHolder and wires _coinBarCtrl.
    static FinishedPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetButtons(bool interactable);
    void OnRewarded(bool earned);
    // The reward counted on the coin bar, then home (or the level-up) once the count was seen;
    // `fly`: out of the claim button by the coin flight.
    void PayAndLeave(int32_t reward, bool fly);
    UIAnimCtrl _uiAnimCtrl;
    bool _claiming = false;
    float _claimBonus = 1;
};

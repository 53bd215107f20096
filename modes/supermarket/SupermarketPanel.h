#pragma once
// The shopping floor: a row of shelves, a fridge and a dessert machine that scrolls sideways,
// and a basket of five places at the bottom. A tapped product flies into the basket when there
// is room and the running total stays within the player's coins; tapping the basket puts the
// last product back. Done goes to the checkout with the basket's products, the close button
// goes home. No coins are taken here: the checkout takes them.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "modes/supermarket/ShopServices.h"
#include "shell/IntroOuttro.h"

#include <any>

namespace engine {
class Button;
class ScrollRect;
class Text;
} // namespace engine
class AlphaTweenAnim;
class BasketCtrl;
class CoinBarCtrl;

class SupermarketPanel : public engine::Component, public IScreen {
public:
    static constexpr int MAX_BASKET = 5;

    int _requireAmount = 1;
    engine::Handle<engine::Button> _doneBtn, _xBtn;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::Text> _totalTxt, _goodsNumTxt;
    engine::Handle<BasketCtrl> _basketCtrl;
    engine::Handle<AlphaTweenAnim> _alphaTweenAnim;
    engine::Handle<CoinBarCtrl> _coinBarCtrl; // the player's coins, top right

    BasketCtrl* Basket() const { return _basketCtrl.Get(); }
    int CurTotalPrice() const { return _curTotalPrice; }

    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    void OnPickItem(const std::any& data);
    void OnTakeOut(const std::any& data);
    void OnDone();
    void OnClose();

    // The whole floor under the canvas, hidden.
    static SupermarketPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTexts();
    void RefreshDone();
    int _curTotalPrice = 0;
    bool _leaving = false;
};

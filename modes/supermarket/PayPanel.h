#pragma once
// The checkout: the basket's products on the counter of the self-checkout machine. When every
// product is scanned the Done button shows; Done thanks the player, takes the bill from their
// coins and, after a short pause, the streamer goes live with the haul. The checkout cannot be
// left otherwise. Should the coins no longer cover the bill, nothing is charged and the player
// goes back home.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "modes/supermarket/ShopServices.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <string>

namespace engine {
class Button;
}
class AlphaTweenAnim;
class CoinBarCtrl;
class PayMachineCtrl;

class PayPanel : public engine::Component, public IScreen, public IProductsScreen {
public:
    engine::Handle<PayMachineCtrl> _payMachineCtrl;
    engine::Handle<engine::Button> _doneBtn, _xBtn;
    float _timeToNext = 1.5f;
    engine::Handle<AlphaTweenAnim> _alphaTweenAnim;
    engine::Handle<CoinBarCtrl> _coinBarCtrl;
    std::string _scanComplete = "cash-register";

    const ProductList& Items() const { return _items; }
    bool IsPaid() const { return _paid; }
    int Total() const;

    void ShowPanel(const ProductList& items) override;
    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    void OnDone();

    static PayPanel* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GoLive();
    void GoHome();
    ProductList _items;
    engine::Tween _toNext;
    bool _paid = false, _pressed = false;
};

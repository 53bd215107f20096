#pragma once
// The blind-bag order screen, opened over the home screen: the player fills a cart with bags of
// three kinds (drinks, main dishes, side dishes), pays in coins, watches the delivery truck, and
// the bags' surprises are drawn and handed to the blind-bag live stream.
//
// Each bag gives one item of its kind, never the same item twice in one order, so a kind can
// be ordered at most as many times as it has items; the cart refuses more with "Cart is full".
#include "core/BlindBagListSO.h"
#include "core/BlindItemListSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Text;
class SkeletonGraphic;
} // namespace engine
class AlphaTweenAnim;
class ShippingSlot;

enum class ShipScreen { Pick = 0, Wait = 1, Complete = 2 };

class BlindShippingPanel : public engine::Component, public IScreen, public IPlainPanel {
public:
    using BlindItems = std::vector<std::shared_ptr<const BlindShipItemSO>>;
    static constexpr const char* ANIM_SHIP = "shipping";
    static constexpr int MAX_ITEM = 5; // the counter's denominator, and the most the cart holds

    std::optional<BlindBagListSO> _blindBags;
    std::shared_ptr<const BlindItemListSO> _blindItems; // the registry's list when unset
    std::map<ShipScreen, engine::Handle<engine::GameObject>> _screens;
    int _requireAmount = 1;
    int _maxAmount = MAX_ITEM;
    engine::Handle<engine::Button> _payBtn, _xBtn;
    engine::Handle<engine::Text> _totalTxt, _goodsNumTxt;
    engine::Handle<AlphaTweenAnim> _alphaTweenAnim;
    std::vector<engine::Handle<ShippingSlot>> _slots;
    engine::Handle<engine::SkeletonGraphic> _shipAnimWait;
    std::string _sfxShipperGo = "ship-go", _sfxDone = "ship-done";
    std::string _bgm; // when set, plays while the screen is shown

    void ShowIntro(UICallback onComplete) override;
    void ShowOuttro(UICallback onComplete) override;
    // Fades the screen in (the screen manager has shown it).
    void ShowPanel(UICallback onDone) override;

    void OnPickItem(ShippingSlot* slot, const BlindBagSO& bag);
    void OnTakeOut(ShippingSlot* slot, const BlindBagSO& bag);
    void OnPressPayBtn();
    void OnPressXBtn();

    int GetAmountByBlindType(BlindType bagType) const;
    // How many bags of a kind one order can hold: the kind's item count.
    int KindLimit(BlindType bagType) const;
    BlindItems GetRandomBlindItems(const BlindItems& items) const;
    // The draw: the items grouped by kind (list order kept), each group shuffled by one uniform
    // key per item from the game's random source (stable sort), and the first `amount` of each
    // group taken, in the order of `order`.
    static BlindItems Draw(const BlindItems& items,
                           const std::vector<std::pair<BlindType, int>>& order);

    int PickNum() const { return static_cast<int>(_blindBuys.size()); }
    bool IsFull() const;
    int CurTotalPrice() const { return _curTotalPrice; }
    const std::vector<BlindBagSO>& Cart() const { return _blindBuys; }
    ShipScreen CurScreen() const { return _curScreen; }
    void SetCurScreen(ShipScreen screen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const BlindItemListSO* ItemList() const;
    void RefreshCart(ShippingSlot* slot, BlindType kind);
    void Deliver();
    engine::Routine Delivery();
    void HandOver(BlindItems items);

    ShipScreen _curScreen = ShipScreen::Pick;
    int _curTotalPrice = 0;
    std::vector<BlindBagSO> _blindBuys;
    engine::RoutineId _delivery;
};

// The whole screen under the canvas, hidden.
BlindShippingPanel* BuildBlindShippingPanel(engine::GameObject* canvas);

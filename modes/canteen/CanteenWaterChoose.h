/*
 * Declares the parts that carry a chosen drink from the row to the basket and on to the live
 * session. The screen owns none of them: it reaches the basket, tray picture, panel and manager
 * through handles, which have to be set before use and are checked for null. Drink records are
 * shared pointers passed from DrinkSlot to WaterSlotBasket, whose Item alone tells whether a place
 * is taken.
 */
#pragma once
// The drink screen: a picture of the filled tray, a row of drinks (locked ones marked) and a
// one-place basket the chosen drink flies into. Done starts the live session.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "modes/canteen/CanteenManager.h"
#include "shell/IntroOuttro.h"

#include <any>
#include <map>
#include <vector>

namespace engine {
class Button;
class ScrollRect;
class UIImage;
} // namespace engine

namespace SLunch {
class CanteenPanel;
namespace Tray {
class FoodSlot;
}

namespace Water {

// One drink in the row. Being pickable and being unlocked are separate: CanPick means a record has
// been set, while IsLocked asks the manager afresh on each call.
class DrinkSlot : public engine::Component {
public:
    std::vector<engine::Handle<engine::UIImage>> _viewItems; // the last is the first view
    Tray::FoodItemPtr _itemSO;
    engine::Handle<engine::GameObject> _lock;
    engine::Handle<CanteenManager> _manager;

    bool Init(Tray::FoodItemPtr itemSO);
    engine::UIImage* GetFirstView() const;
    const Tray::FoodItemPtr& Item() const { return _itemSO; }
    bool CanPick() const { return _canPick; }
    bool IsLocked() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _canPick = false;
};

class WaterSlotBasket : public engine::Component {
public:
    engine::Handle<Tray::FoodSlot> _foodSlot;
    float _timeMove = 0.45f;
    engine::Ease _moveEase = engine::Ease::OutQuad;
    // Null means the place is free; it is set at the start of a flight, not at the landing.
    Tray::FoodItemPtr Item;

    void SetItem(Tray::FoodItemPtr item, engine::UIImage* from, UICallback onDone);
    void ClearSlot();
    void TakeOut(UICallback onDone);
    bool IsOccupied() const { return static_cast<bool>(Item); }

private:
    // Anchored position of the picture inside the basket, valid once _hasRest is true.
    engine::Vec2 _restPos{0, 0};
    bool _hasRest = false;
};

class WaterBasketCtrl : public engine::Component {
public:
    engine::Handle<engine::Button> _button;
    std::vector<engine::Handle<WaterSlotBasket>> _basketSlots;

    // Occupied places in list order, built anew on each call; PickNum and IsFull are derived from
    // it.
    std::vector<Tray::FoodItemPtr> Items() const;
    int32_t PickNum() const;
    bool IsFull() const;
    // Returns false when no place is free, and then onPutDone is not called.
    bool PutInItem(DrinkSlot* fromSlot, UICallback onPutDone);
    bool TakeOutItem();
    WaterSlotBasket* GetSlot() const;
    WaterSlotBasket* GetLastPutIn() const;
    void ClearBasket();
    bool CanTakeOut() const { return _canTakeOut; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // False while a drink is flying and while the basket is empty.
    bool _canTakeOut = false;
};

class TrayViewCtrl : public engine::Component {
public:
    std::vector<engine::Handle<Tray::FoodSlot>> _imageFoods; // element i: compartment i
    void SetViewTray(const CanteenManager::TrayContent& dicts);

protected:
    void OnEnable() override;

private:
    // Filled in OnEnable from _imageFoods and keyed by compartment number, so it stays empty until
    // the first enable.
    std::map<int32_t, engine::Handle<Tray::FoodSlot>> dictFoods;
};

class CanteenWaterChoose : public engine::Component {
public:
    static constexpr int32_t MAX_BASKET = 1;

    engine::Handle<engine::Button> _doneBtn, _xBtn;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<WaterBasketCtrl> _basketCtrl;
    engine::Handle<TrayViewCtrl> _trayViewCtrl;
    engine::Handle<CanteenPanel> _canteenPanel;
    engine::Handle<CanteenManager> _manager;
    std::vector<engine::Handle<DrinkSlot>> _drinkSlots; // built by the layout

    WaterBasketCtrl* BasketCtrl() const { return _basketCtrl.Get(); }
    void ShowCanteenWaterChoose(const CanteenManager::TrayContent& dicts);
    void SetActive(bool active) { gameObject()->SetActive(active); }
    void Setup(CanteenPanel* panel) { _canteenPanel = panel; }
    void OnPressDoneBtn();
    void OnPressXBtn();
    void OnPickItem(const std::any& data);
    // Does nothing for a null or unpickable slot; a locked one only brings up a notice.
    void Pick(DrinkSlot* slot);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Water
} // namespace SLunch

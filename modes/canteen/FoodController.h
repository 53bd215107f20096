#pragma once
// The bowls of the filling screen and the drag that carries a portion from a bowl to a tray
// compartment. One drag at a time: while a finger drags a portion every other finger is ignored,
// and the compartment the portion lands in is the one under it at the release.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "modes/canteen/CanteenData.h"

namespace engine {
class UIImage;
class RectTransform;
} // namespace engine

namespace SLunch {
class CanteenManager;
class CanteenGameplay;
namespace Tray {
class BaseSlot;
class TrayController;
class IRecipeController;
} // namespace Tray

class IBowlFood {
public:
    virtual ~IBowlFood() = default;
    virtual const BowlFoodData* GetData() const = 0;
    virtual engine::Vec2 GetLocalScale() const = 0;
};

class BowlFood : public engine::Component, public IBowlFood {
public:
    engine::Handle<engine::UIImage> _foodImage;
    engine::Handle<CanteenManager> _manager; // for the lock
    engine::Handle<engine::GameObject> _lockMark;

    const BowlFoodData* GetData() const override { return _hasData ? &_data : nullptr; }
    engine::Vec2 GetLocalScale() const override;
    virtual void SetData(const BowlFoodData& data);
    virtual void ShowFull();
    virtual void ShowUsed();
    // Re-evaluates the lock and shows the full or the locked bowl.
    virtual void Unlock();
    bool IsOpen() const { return _isOpen; }

private:
    BowlFoodData _data;
    bool _hasData = false;
    bool _isOpen = false;
};

namespace Canteen {
class FoodController;
}

// The touch handler on a bowl.
class BowlCtrl : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    engine::Handle<BowlFood> _topping;
    engine::Handle<Canteen::FoodController> _controller;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    bool IsDragging() const { return _isDragging; }

protected:
    void OnDisable() override;

private:
    bool _isDragging = false;
    int _pointerId = -1;
};

namespace Canteen {

class FoodController : public engine::Component {
public:
    static constexpr int32_t FOOD_NUMBER_DONE = 3;
    static constexpr float kSnapDistance = 180;
    static constexpr float kAboveFinger = 200;

    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::UIImage> _dragFoodImage;
    engine::Handle<CanteenManager> _manager;
    engine::Handle<Tray::TrayController> _trayController;
    engine::Handle<CanteenGameplay> _gameplay;
    Tray::IRecipeController* _recipeController = nullptr;
    std::string _mixedFoodSound = "mix-sparkle";

    // False (with the lock notice) for a locked bowl, or while another drag runs.
    bool StartDragFood(IBowlFood* food, engine::PointerEventData& eventData);
    void OnDragFood(engine::PointerEventData& eventData);
    // Drops the portion on the compartment under it now; true when the tray took it.
    bool StopDragFood();
    bool IsDragging() const { return _isDragging; }
    Tray::BaseSlot* CurrentSlot() const { return _currentSlot.Get(); }
    // The targeting pass that runs every frame while dragging.
    void UpdateTarget();

protected:
    void Update() override;
    void OnDisable() override;

private:
    Tray::BaseSlot* FindTarget() const;
    void SetTarget(Tray::BaseSlot* slot);
    void PlacePiece(engine::Vec2 canvasPoint);

    bool _isDragging = false;
    IBowlFood* _currentFood = nullptr;
    engine::Handle<engine::Component> _currentFoodOwner; // keeps _currentFood honest
    engine::Handle<Tray::BaseSlot> _currentSlot;
};

} // namespace Canteen
} // namespace SLunch

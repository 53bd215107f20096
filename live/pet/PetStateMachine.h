#pragma once
// The pet's machine: idle -> eating -> after -> idle when the player brings food to its mouth,
// idle -> drag -> idle when the player picks it up. It hears the held item on the bus
// ("TouchItem" / "OnDropItem", the same posts the streamer hears) and measures the held item's
// tool against the pet's mouth. The states are components on the same object.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "live/ItemMukbang.h"
#include "live/LiveItemMukbang.h"

#include <any>
#include <map>
#include <string>

namespace Pet {

class PetCtrl;
class PetBaseState;

class PetStateMachine : public engine::Component {
public:
    static constexpr const char* IdleState = "idle";
    static constexpr const char* EatingState = "eating";
    static constexpr const char* AfterEatState = "after";
    static constexpr const char* DragState = "drag";

    float _distanceEating = 90; // canvas units from the mouth: the food touches its lips
    bool IsSelectItem = false;

    float DistanceEating() const { return _distanceEating; }
    const std::string& CurrentState() const { return _currentState; }
    PetCtrl* Character() const { return _character.Get(); }
    ItemMukbang* MukbangItem() const { return _mukbangItem.Get(); }
    LiveItemMukbang* LiveMukbang() const { return _liveMukbang.Get(); }
    // An item is held and the machine knows which.
    bool IsHolding() const { return IsSelectItem && MukbangItem(); }

    PetBaseState* GetState(const std::string& name) const;
    // False, changing nothing, when `next` is empty, unknown, the current state, or "drag"
    // while the pet is not idle (or a state is missing).
    bool TrySetState(const std::string& next);
    // Mouth to the held item's tool, in canvas units (huge when nothing is held): the cooked
    // dish's tool in the cooking session, the item's own tool in the others.
    float Distance() const;

    void OnSelectItem(const std::any& data);
    void OnDropItem(const std::any& data);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildStates();
    void Switch(PetBaseState* from, const std::string& next, PetBaseState* to);

    std::string _currentState = IdleState;
    std::map<std::string, engine::Handle<PetBaseState>> _states;
    engine::Handle<PetCtrl> _character;
    engine::Handle<ItemMukbang> _mukbangItem;
    engine::Handle<LiveItemMukbang> _liveMukbang;
};

} // namespace Pet

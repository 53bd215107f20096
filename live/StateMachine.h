#pragma once
// The streamer's eating machine: idle -> before-eat (mouth opens as food comes near) -> eating
// (one bite, or sips of a drink) -> after-eat (the food's reaction) -> idle. It hears the held
// item on the bus ("TouchItem" / "OnDropItem") and measures the held tool against the streamer's
// mouth every frame. The states are components on the same object.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "live/LiveItemMukbang.h"

#include <any>
#include <map>
#include <string>

class CharacterCtrl;
class CharBaseState;

class StateMachine : public engine::Component {
public:
    static constexpr const char* IdleState = "idle";
    static constexpr const char* BeforeEatState = "before-eat";
    static constexpr const char* EatingState = "eating";
    static constexpr const char* AfterEatState = "after-eat";
    static constexpr const char* SelfieState = "selfie";

    // Canvas units from the mouth. The mouth opens a hand's width away and the bite lands when
    // the food touches her lips; she starts leaning in from _distanceLean.
    float _distanceBeforeEat = 260;
    float _distanceEating = 105;
    float _distanceLean = 560;

    float DistanceBeforeEat() const { return _distanceBeforeEat; }
    float DistanceEating() const { return _distanceEating; }
    bool IsSelectItem = false;

    ItemMukbang* MukbangItem() const { return _mukbangItem.Get(); }
    void SetMukbangItem(ItemMukbang* item) { _mukbangItem = item; }
    LiveItemMukbang* LiveMukbang() const { return _liveMukbang.Get(); }
    void SetLiveMukbang(LiveItemMukbang* item) { _liveMukbang = item; }
    // An item is held and the machine knows which.
    bool IsHolding() const { return IsSelectItem && MukbangItem(); }

    CharBaseState* GetState(const std::string& stateName) const;
    const std::string& CurrentState() const { return _currentState; }
    CharacterCtrl* Character() const { return _character.Get(); }
    // Mouth point to the held item's measured point, in canvas units (huge when nothing is held).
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
    void UpdateLean();
    bool HaveStates() const { return !_states.empty(); }

    std::string _currentState = IdleState;
    std::map<std::string, engine::Handle<CharBaseState>> _states;
    engine::Handle<CharacterCtrl> _character;
    engine::Handle<ItemMukbang> _mukbangItem;
    engine::Handle<LiveItemMukbang> _liveMukbang;
};

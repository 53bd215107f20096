#pragma once
// The pet's four states.
//   "idle"   loops "idle"; goes eating when a held item comes nearer its mouth than the distance.
//   "eating" chews twice ("chew" sound), then takes the bite: the item's Consume() runs once,
//            but only when the same item is still held within the distance after the chews (an
//            item taken away meanwhile is not eaten). A drink of the cooking session, or anything
//            that is no edible item, is not eaten at all. Then "after".
//   "after"  happy twice ("happy" sound), then "idle".
//   "drag"   loops "touch" ("touch" sound) while the player holds the pet, then "idle".
#include "live/pet/PetBaseState.h"

#include "engine/core/Handle.h"
#include "engine/skeleton/AnimationState.h"
#include "live/ItemMukbang.h"
#include "live/LiveItemMukbang.h"

namespace Pet {

class PetDragCtrl;

class PetIdleState : public PetBaseState {
public:
    void EnterState() override;
    std::string Execute(float dt) override;

    engine::Handle<engine::TrackEntry> entry; // the running idle animation
};

class PetEatState : public PetBaseState {
public:
    void EnterState() override;
    std::string Execute(float dt) override;
    bool IsPlaying() const { return _isPlay; }
    // Bites taken since the state was created (tests, autoplay).
    int Bites() const { return _bites; }

private:
    void Finish();
    bool _isPlay = false;
    engine::Handle<ItemMukbang> _itemSmk;      // a product (supermarket, blind bag, travel)
    engine::Handle<LiveItemMukbang> _itemLive; // a cooked dish that is not a drink
    engine::Handle<ItemMukbang> _itemBaseSlot; // a canteen tray compartment
    int _bites = 0;
};

class PetAfterEatState : public PetBaseState {
public:
    void EnterState() override;
    std::string Execute(float dt) override;
    bool IsPlaying() const { return _isPlay; }

private:
    bool _isPlay = false;
};

class PetDragState : public PetBaseState {
public:
    engine::Handle<PetDragCtrl> _drag; // this object's drag controller when unset

    void EnterState() override;
    std::string Execute(float dt) override;
};

} // namespace Pet

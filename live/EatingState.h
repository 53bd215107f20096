#pragma once
// The food is at her lips: one bite per approach (sound and mouth animation of the food's bite
// sound, and one Consume of the item), or sip after sip while a drink dish stays at her mouth.
#include "live/CharBaseState.h"

#include "engine/core/Handle.h"
#include "live/LiveItemMukbang.h"

class EatingState : public CharBaseState {
public:
    void EnterState() override;
    std::string Execute(float dt) override;
    bool IsPlaying() const { return _isPlay; }

private:
    // Plays the bite of the item; the animation's end (or interruption) clears _isPlay.
    void Bite(ItemMukbang& item, bool stopSoundOnEnd);
    bool IsDrinkDish() const;

    bool _isPlay = false;
    engine::Handle<ItemMukbang> _itemSmk;      // the held product
    engine::Handle<LiveItemMukbang> _itemLive; // the held cooked dish
};

#pragma once
// The reaction to what was just eaten: the emotion's sound and animation, once. The state ends
// when the reaction finishes, or when anything else (a camera flash, a tap on her) replaces it.
#include "live/CharBaseState.h"

#include "core/EmotionType.h"
#include "engine/core/Handle.h"
#include "live/ItemMukbang.h"

class AfterEatState : public CharBaseState {
public:
    void EnterState() override;
    std::string Execute(float dt) override;
    bool IsPlaying() const { return _isPlay; }
    // The emotion shown for the item in the current session kind.
    static EmotionType EmotionFor(const ItemMukbang* item);

private:
    bool _isPlay = false;
    engine::Handle<ItemMukbang> _itemMukbang;
};

/*
 * Plays the eating of the held item and decides where the state machine goes next. EnterState
 * sorts the item into a product or a cooked dish and bites it at once unless it is a drink.
 * Execute then stays in this state while _isPlay is set, and Bite and its animation callback raise
 * and lower that flag, so sips never overlap.
 */
#include "live/EatingState.h"

#include "core/MukbangItemSO.h"
#include "live/CharacterCtrl.h"
#include "live/LiveAudio.h"
#include "live/LiveItemMukbang.h"
#include "live/StateMachine.h"

namespace {
SoundType EatSoundOf(const ItemMukbang& item) {
    const MukbangItemSO* record = item.Record();
    return record ? record->EatSound : SoundType::Non;
}
} // namespace

bool EatingState::IsDrinkDish() const {
    LiveItemMukbang* live = _itemLive.Get();
    return live && live->IsDrink();
}

void EatingState::EnterState() {
    StateMachine* m = Machine();
    ItemMukbang* held = m ? m->MukbangItem() : nullptr;
    MukbangItemKind kind = held ? held->Kind() : MukbangItemKind::Other;
    // Both handles are assigned on every entry, so an item from an earlier bite can't linger in
    // the one not used now.
    _itemLive =
        kind == MukbangItemKind::CookedDish ? dynamic_cast<LiveItemMukbang*>(held) : nullptr;
    _itemSmk = kind == MukbangItemKind::Product ? held : nullptr;
    // For a drink this leaves the flag false, so the first Execute can sip straight away.
    _isPlay = static_cast<bool>(_itemSmk);
    if (ItemMukbang* product = _itemSmk.Get()) {
        Bite(*product, false);
        product->Consume();
    } else if (LiveItemMukbang* dish = _itemLive.Get(); dish && !IsDrinkDish()) {
        Bite(*dish, false);
        dish->Consume();
    }
    // A drink dish sips from Execute; a canteen compartment is eaten by the canteen's machine.
}

void EatingState::Bite(ItemMukbang& item, bool stopSoundOnEnd) {
    _isPlay = true;
    SoundType sound = EatSoundOf(item);
    LiveAudio::PlayBite(LiveAudio::StreamerSounds().GetEatSound(sound));
    CharacterCtrl* ch = Character();
    if (!ch) {
        // Without a character no callback would ever lower the flag, and Execute would wait
        // forever.
        _isPlay = false;
        return;
    }
    // The animation may outlive this state, so the callback goes through a handle and not a raw
    // pointer.
    engine::Handle<EatingState> self(this);
    ch->PlayOnce(MouthAnimation(sound), [self, stopSoundOnEnd](bool) {
        if (EatingState* me = self.Get()) me->_isPlay = false;
        if (stopSoundOnEnd) LiveAudio::StopEffects();
    });
}

std::string EatingState::Execute(float) {
    StateMachine* m = Machine();
    bool holding = m && m->IsHolding();
    if (_isPlay) return StateMachine::EatingState;
    if (IsDrinkDish()) {
        LiveItemMukbang* dish = _itemLive.Get();
        // Sips go on only while the straw stays at her lips; taken away, she waits again.
        if (holding && m->Distance() < m->DistanceEating()) {
            Bite(*dish, true);
            dish->Consume();
            return StateMachine::EatingState;
        }
        if (holding) {
            LiveAudio::StopEffects();
            return StateMachine::IdleState;
        }
        return StateMachine::AfterEatState;
    }
    LiveAudio::StopEffects();
    return holding ? StateMachine::IdleState : StateMachine::AfterEatState;
}

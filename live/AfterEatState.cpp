/*
 * Entering this state turns the machine's current item into an emotion and starts that emotion's
 * sound and animation. Execute then keeps naming this state until the end callback of PlayOnce
 * clears the playing flag, after which it names the idle state.
 */
#include "live/AfterEatState.h"

#include "core/DataCache.h"
#include "core/MukbangItemSO.h"
#include "live/CharacterCtrl.h"
#include "live/ItemMukbang.h"
#include "live/LiveAudio.h"
#include "live/StateMachine.h"

// The item's own emotion counts only when its kind fits the session: a cooked dish while cooking,
// a product in a mukbang. A mismatch or a missing record gives Happy.
EmotionType AfterEatState::EmotionFor(const ItemMukbang* item) {
    const MukbangItemSO* record = item ? item->Record() : nullptr;
    if (!record) return EmotionType::Happy;
    MukbangItemKind kind = item->Kind();
    switch (DataCache::LiveStreamMode) {
    case LiveStreamMode::Cook:
        return kind == MukbangItemKind::CookedDish ? record->Emotion : EmotionType::Happy;
    case LiveStreamMode::Mukbang:
        return kind == MukbangItemKind::Product ? record->Emotion : EmotionType::Happy;
    default:
        return EmotionType::Happy;
    }
}

void AfterEatState::EnterState() {
    // Raised before PlayOnce, which may call back at once when the animation is missing; raising
    // it afterwards would hold the state forever.
    _isPlay = true;
    StateMachine* m = Machine();
    _itemMukbang = m ? m->MukbangItem() : nullptr;
    EmotionType emotion = EmotionFor(_itemMukbang.Get());
    LiveAudio::PlayReaction(LiveAudio::StreamerSounds().GetEmotionSound(emotion));
    CharacterCtrl* ch = Character();
    if (!ch) {
        _isPlay = false;
        return;
    }
    engine::Handle<AfterEatState> self(this);
    ch->PlayOnce(ReactionAnimation(emotion), [self](bool completed) {
        AfterEatState* me = self.Get();
        if (!me) return;
        me->_isPlay = false;
        // Replaced by something else: that animation keeps the stage.
        if (completed && me->Character()) me->Character()->PlayAnimByName("Idle", true);
        LiveAudio::StopEffects();
    });
}

std::string AfterEatState::Execute(float) {
    return _isPlay ? StateMachine::AfterEatState : StateMachine::IdleState;
}

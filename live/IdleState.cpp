/*
 * Each Execute checks how far a held item is before it advances the lip-lick timer, so a near item
 * leaves idle at once, while an item held too far away does not stop the timer.
 */
#include "live/IdleState.h"

#include "engine/skeleton/AnimationState.h"
#include "live/CharacterCtrl.h"
#include "live/StateMachine.h"

void IdleState::EnterState() {
    _leanId = 0;
    CharacterCtrl* ch = Character();
    // A camera-flash pose keeps its moment; its own end brings "Idle" back.
    if (ch && !ch->IsFlashPosing()) entry = ch->PlayAnimByName("Idle", true);
}

std::string IdleState::Execute(float dt) {
    StateMachine* m = Machine();
    if (m && m->IsHolding()) {
        float d = m->Distance();
        if (d < m->DistanceBeforeEat()) return StateMachine::BeforeEatState;
        if (d < m->DistanceEating()) return StateMachine::EatingState;
    }
    _leanId += dt;
    if (_leanId >= _timeHungry) {
        _leanId = 0;
        // The callback may run after this state is gone, so it holds a handle it can test for null
        // instead of a raw this.
        engine::Handle<IdleState> self(this);
        if (CharacterCtrl* ch = Character())
            entry = ch->PlayOnce("Emoji_Licklips", [self](bool completed) {
                IdleState* me = self.Get();
                if (me && completed && me->Character())
                    me->entry = me->Character()->PlayAnimByName("Idle", true);
            });
    }
    return StateMachine::IdleState;
}

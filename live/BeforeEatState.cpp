/*
 * Entry starts the opening sound and the looping open mouth; Execute then leaves for idle once
 * nothing is held, or for eating once the distance drops strictly below the eating limit.
 */
#include "live/BeforeEatState.h"

#include "live/CharacterCtrl.h"
#include "live/LiveAudio.h"
#include "live/StateMachine.h"

void BeforeEatState::EnterState() {
    LiveAudio::PlayEffect(LiveAudio::StreamerSounds().GetEatSound(SoundType::Open));
    if (CharacterCtrl* ch = Character()) ch->PlayAnimByName("Mouth_Open", true);
}

std::string BeforeEatState::Execute(float) {
    StateMachine* m = Machine();
    if (!m || !m->IsHolding()) return StateMachine::IdleState;
    if (m->Distance() < m->DistanceEating()) {
        LiveAudio::StopEffects();
        return StateMachine::EatingState;
    }
    return StateMachine::BeforeEatState;
}

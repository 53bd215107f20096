/*
 * Looks up the pet's body and state machine beside a state when first needed, so they can be asked
 * for even before Awake.
 */
#include "live/pet/PetBaseState.h"

#include "live/pet/PetCtrl.h"
#include "live/pet/PetStateMachine.h"

namespace Pet {

void PetBaseState::Awake() {
    Character();
    Machine();
}

PetCtrl* PetBaseState::Character() {
    if (!_character) _character = GetComponent<PetCtrl>();
    return _character.Get();
}

PetStateMachine* PetBaseState::Machine() {
    if (!_stateMachine) _stateMachine = GetComponent<PetStateMachine>();
    return _stateMachine.Get();
}

} // namespace Pet

/*
 * Finds the two sibling components the states work with and keeps handles to them, searching again
 * whenever a handle is empty.
 */
#include "live/CharBaseState.h"

#include "live/CharacterCtrl.h"
#include "live/StateMachine.h"

void CharBaseState::Awake() {
    Character();
    Machine();
}

CharacterCtrl* CharBaseState::Character() {
    if (!_character) _character = GetComponent<CharacterCtrl>();
    return _character.Get();
}

StateMachine* CharBaseState::Machine() {
    if (!_stateMachine) _stateMachine = GetComponent<StateMachine>();
    return _stateMachine.Get();
}

#pragma once
// Base of the pet's states: components beside the PetStateMachine on the pet object. Execute
// returns the key of the state to be in; the machine switches when it names another state.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Pet {

class PetCtrl;
class PetStateMachine;

class PetBaseState : public engine::Component {
public:
    std::string _stateName;               // descriptive
    std::vector<std::string> _nextStates; // descriptive

    virtual void EnterState() {}
    virtual std::string Execute(float dt) = 0;
    virtual void ExitState() {}
    virtual bool IsSuitable() const { return true; }

protected:
    PetCtrl* Character();
    PetStateMachine* Machine();
    void Awake() override;

private:
    engine::Handle<PetCtrl> _character;
    engine::Handle<PetStateMachine> _stateMachine;
};

} // namespace Pet

#pragma once
// Base of the streamer's states: components beside the StateMachine on the streamer object.
// Execute returns the name of the state to be in; the machine switches when it names another
// registered state.
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

class CharacterCtrl;
class StateMachine;

class CharBaseState : public engine::Component {
public:
    std::string _stateName;               // descriptive, set by the layout
    std::vector<std::string> _nextStates; // descriptive, set by the layout

    const std::string& StateName() const { return _stateName; }
    const std::vector<std::string>& NextStates() const { return _nextStates; }

    virtual void EnterState() {}
    virtual std::string Execute(float dt) = 0;
    virtual void ExitState() {}
    virtual bool IsSuitable() const { return true; }

protected:
    // The CharacterCtrl and StateMachine of the same object (looked up once, when first needed).
    CharacterCtrl* Character();
    StateMachine* Machine();
    void Awake() override;

private:
    engine::Handle<CharacterCtrl> _character;
    engine::Handle<StateMachine> _stateMachine;
};

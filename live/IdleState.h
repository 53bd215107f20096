#pragma once
// Waiting for food: "Idle" loops; a held item coming near opens her mouth. Left alone for
// _timeHungry seconds she licks her lips.
#include "live/CharBaseState.h"

#include "engine/core/Handle.h"

namespace engine {
class TrackEntry;
}

class IdleState : public CharBaseState {
public:
    float _timeHungry = 5;

    void EnterState() override;
    std::string Execute(float dt) override;
    void ExitState() override { _leanId = 0; }
    float IdleTimer() const { return _leanId; }

protected:
    void OnDisable() override { _leanId = 0; }

private:
    float _leanId = 0; // the idle timer
    engine::Handle<engine::TrackEntry> entry;
};

#pragma once
// Food is near: her mouth opens (with the opening sound) and stays open until the food reaches
// her lips or is let go, even when it is taken a little way back.
#include "live/CharBaseState.h"

class BeforeEatState : public CharBaseState {
public:
    float _waitTime = 0; // layout value; the state does not wait

    void EnterState() override;
    std::string Execute(float dt) override;
};

#pragma once
// Registered with the others; nothing leads to it and it stays where it is.
#include "live/CharBaseState.h"

class SelfieState : public CharBaseState {
public:
    std::string Execute(float) override { return {}; }
};

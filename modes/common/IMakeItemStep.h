#pragma once
// The contract of every recipe step, and the state a step shows on the recipe's step bar.
#include "shell/IntroOuttro.h"

#include <cstdint>

// Indexes the step icon's three pictures.
enum class StepState : int32_t { Wait = 0, Process = 1, Done = 2 };

class IMakeItemStep {
public:
    virtual ~IMakeItemStep() = default;
    // Starts the step; onDone runs exactly once, when the step is finished.
    virtual void EnterStep(UICallback onDone) = 0;
    // Tidies up when the recipe moves on (or its screen hides).
    virtual void ExitStep() = 0;
};

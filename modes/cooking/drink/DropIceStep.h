#pragma once
// 1. The bucket slides in and tips; the ice cubes bounce into the cup one after another.
#include "modes/cooking/drink/BaseMakeDrinkStep.h"

class DropIceStep : public BaseMakeDrinkStep {
public:
    void EnterStep(UICallback onDone) override;
    void ExitStep() override { ExitBase(); }
    void DropIce();

protected:
    void OnDisable() override;
    void OnDoneStep() override;
};

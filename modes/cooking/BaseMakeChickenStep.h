#pragma once
// The base of the fried-chicken recipe's steps (components on the recipe screen's own object):
// the screen, the shared done button and the step bar.
#include "modes/cooking/BaseMakeStep.h"
#include "modes/cooking/MakeChickenPanel.h"

#include "core/DecorItemSO.h"

#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"

#include <memory>

class HintHand;

class BaseMakeChickenStep : public BaseMakeStep<MakeChickenPanel> {
protected:
    using ItemPtr = std::shared_ptr<const DecorItemSO>;
    MakeChickenPanel* P() const { return GetPanel(); }
    void ListenDone(UICallback fn);
    void StopListeningDone();
    void SetBar(int icon, StepState state);

private:
    engine::ListenerId _doneListener = 0;
};

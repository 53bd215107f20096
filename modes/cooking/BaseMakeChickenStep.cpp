/*
 * Connects a step to its screen's done button and step bar, doing nothing where either is absent.
 */
#include "modes/cooking/BaseMakeChickenStep.h"

#include "modes/cooking/StepBarCtrl.h"

#include "engine/ui/Button.h"

void BaseMakeChickenStep::ListenDone(UICallback fn) {
    // Comes first because the new id overwrites the stored one, and the old callback could then no
    // longer be removed.
    StopListeningDone();
    if (auto* b = P() ? P()->DoneBtn() : nullptr) _doneListener = b->onClick.Add(std::move(fn));
}

void BaseMakeChickenStep::StopListeningDone() {
    if (auto* b = P() ? P()->DoneBtn() : nullptr; b && _doneListener)
        b->onClick.Remove(_doneListener);
    _doneListener = 0;
}

void BaseMakeChickenStep::SetBar(int icon, StepState state) {
    if (auto* bar = P() ? P()->StepBar() : nullptr) bar->SetStateStep(icon, state);
}

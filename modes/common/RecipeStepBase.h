#pragma once
// What the steps of a recipe share beyond the framework's step base: their screen, one listener
// on the screen's shared done button, the done button itself and the step bar. Panel offers
// DoneBtn() (an engine::Button*) and StepBar() (a StepBarCtrl*).
#include "modes/common/BaseMakeStep.h"
#include "modes/common/DoneListener.h"
#include "modes/common/StepBarCtrl.h"

#include "core/DecorItemSO.h"

#include "engine/ui/Button.h"

#include <memory>

template <typename Panel> class RecipeStepBase : public BaseMakeStep<Panel> {
protected:
    using ItemPtr = std::shared_ptr<const DecorItemSO>;
    Panel* P() const { return this->GetPanel(); }
    void ListenDone(UICallback fn) { _done.Listen(P() ? P()->DoneBtn() : nullptr, std::move(fn)); }
    void StopListeningDone() { _done.Stop(); }
    void SetBar(int icon, StepState state) {
        if (auto* bar = P() ? P()->StepBar() : nullptr) bar->SetStateStep(icon, state);
    }
    void ShowDoneBtn(bool on) {
        if (auto* b = P() ? P()->DoneBtn() : nullptr) b->gameObject()->SetActive(on);
    }

private:
    DoneListener _done;
};

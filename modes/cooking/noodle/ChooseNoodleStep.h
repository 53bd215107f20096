#pragma once
// 1. Pick a noodle (it lands on the plate; pick again to swap it), then press done.
#include "modes/cooking/noodle/BaseMakeNoodleStep.h"

class ChooseNoodleStep : public BaseMakeNoodleStep {
public:
    ItemPtr _itemSelected;
    engine::Handle<HintHand> _hand;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnPick(ItemPtr item);
    void OnPressDone();
    // Done was pressed: the bar is on its way out and picks are over.
    bool IsConfirming() const { return _confirming; }

protected:
    void OnDisable() override { ExitStep(); }
    void OnDoneStep() override;

private:
    void Hint();
    bool _confirming = false;
};

#pragma once
// 1. Pick a chicken piece (any number of times), then press done.
#include "modes/cooking/chicken/BaseMakeChickenStep.h"

class ChooseChickenStep : public BaseMakeChickenStep {
public:
    ItemPtr _itemSelected;
    engine::Handle<engine::GameObject> _chickenHolder; // the board
    engine::Handle<HintHand> _hand;                    // shows where to tap

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnPick(ItemPtr item);

protected:
    void OnEnable() override;
    void OnDoneStep() override;
};

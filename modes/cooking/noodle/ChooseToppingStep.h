#pragma once
// 2. Pick one vegetable and one meat (each lands on the plate; pick again to swap), then press
// done, which shows only once both are on the plate.
#include "modes/cooking/noodle/BaseMakeNoodleStep.h"

class ChooseToppingStep : public BaseMakeNoodleStep {
public:
    enum Position { VegetablePos = 0, MeatPos = 1 };

    ItemPtr _itemSelected_1; // vegetable
    ItemPtr _itemSelected_2; // meat
    engine::Handle<HintHand> _hand;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnPick(ItemPtr item, int position);
    void OnPressDone();
    bool IsConfirming() const { return _confirming; }

protected:
    void OnDisable() override { ExitStep(); }
    void OnDoneStep() override;

private:
    void Hint();
    bool BothPicked() const { return _itemSelected_1 && _itemSelected_2; }
    bool _confirming = false;
};

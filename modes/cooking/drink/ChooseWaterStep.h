#pragma once
// 2. Pick a drink: the bar leaves at once (one pick only), the bottle opens and pours, and the
// step ends when the pour does.
#include "modes/cooking/drink/BaseMakeDrinkStep.h"

class ChooseWaterStep : public BaseMakeDrinkStep {
public:
    ItemPtr _itemSelected;
    engine::Handle<HintHand> _hand;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnPick(ItemPtr item);

protected:
    void OnDisable() override { ExitStep(); }
    void OnDoneStep() override;

private:
    void AddOnce();
    bool _added = false;
};

#pragma once
// 2. Pick a flour: it pours over the piece and the step confirms when the pour ends.
#include "engine/skeleton/SkeletonGraphic.h"
#include "modes/cooking/chicken/BaseMakeChickenStep.h"

class ChooseFlourStep : public BaseMakeChickenStep {
public:
    static constexpr const char* POUR = "open_flour";
    static constexpr const char* FLOUR_EFFECT = "open_flour_2";

    engine::Handle<engine::SkeletonGraphic> _flourAnim, _flourEffect;
    ItemPtr _itemSelected;
    bool _isPourDone = true;
    engine::Handle<HintHand> _hand;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnPick(ItemPtr item);

protected:
    void OnDoneStep() override;
    void OnDisable() override;

private:
    void ResetAnims();
};

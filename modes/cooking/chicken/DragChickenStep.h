#pragma once
// 4. The pan comes in, oil pours, then drag the floured piece into it.
#include "modes/cooking/chicken/BaseMakeChickenStep.h"

class KitchenCtrl;
class ChickenDragCtrl;
class OilDragCtrl;

class DragChickenStep : public BaseMakeChickenStep {
public:
    static constexpr float PanSlide = 1000;

    engine::Vec2 _chickenOriginalPos, _panOriginalPos;
    engine::Handle<KitchenCtrl> _kitchenCtrl;
    engine::Handle<ChickenDragCtrl> _chickenDrag;
    engine::Handle<OilDragCtrl> _oilDrag;
    engine::Handle<HintHand> _hand;
    engine::Handle<engine::GameObject> _board; // the cutting board, cleared away for the pan

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnDragDone();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDoneStep() override;

private:
    void OnOilIn();
    void OnOilBoiling();
    bool _remembered = false;
};

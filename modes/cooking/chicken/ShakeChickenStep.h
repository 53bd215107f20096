#pragma once
// 3. Shake the piece until the flour covers it.
#include "modes/cooking/chicken/BaseMakeChickenStep.h"

#include "engine/ui/RectTransform.h"

class ShakeCtrl;

class ShakeChickenStep : public BaseMakeChickenStep {
public:
    float _delayToNext = 0; // kept in the layout
    engine::Handle<ShakeCtrl> _shakeCtrl;
    float _offsetY = 150;
    engine::Vec2 originalPosition;
    engine::Handle<engine::RectTransform> _chicken;
    engine::Handle<HintHand> _hand;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnShake(int count, int max);

protected:
    void OnDoneStep() override;
    void OnDisable() override;

private:
    void StartShaking();
    engine::ListenerId _doneId = 0, _movedId = 0, _downId = 0;
    bool _moved = false; // the piece was lifted and not yet put back by a hide
};

#pragma once
// 3. The straw drops into the cup with a bounce and leans over.
#include "modes/cooking/drink/BaseMakeDrinkStep.h"

#include "engine/tween/Sequence.h"

class DropStrawStep : public BaseMakeDrinkStep {
public:
    static constexpr float DropHeight = 900;
    static constexpr float DropDuration = 1.0f;
    static constexpr float LeanDuration = 0.3f;
    static constexpr float DoneDelay = 1.0f;

    engine::Sequence moveStrawIn;
    engine::Handle<engine::RectTransform> strawRect; // taken from the cup when shown
    float rotateEnd = -10;                           // degrees about z

    void EnterStep(UICallback onDone) override;
    void ExitStep() override { ExitBase(); }
    void StartStraw(UICallback onDone);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDoneStep() override;

private:
    engine::Vec2 _strawRest;
    bool _remembered = false;
};

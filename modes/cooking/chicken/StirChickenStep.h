#pragma once
// 5. The pieces fry while the spatula stirs; then the pan leaves.
#include "engine/ui/Animator.h"
#include "modes/cooking/chicken/BaseMakeChickenStep.h"

class KitchenCtrl;

class StirChickenStep : public BaseMakeChickenStep {
public:
    static constexpr const char* STIR_ANIM = "rotate";
    static constexpr const char* DEFAULT = "default";

    engine::Handle<KitchenCtrl> _kitchenFireCtrl; // the frying step's pan
    engine::Vec2 _panOriginalPos;
    engine::Handle<engine::Animator> _animator;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDoneStep() override;

private:
    // The pieces turn golden while they fry (over the floured look, on the pan's coat layer).
    void FadeToFried();
};

#pragma once
// A plate that shows the ingredients chosen so far, one picture per topping position. It slides
// in with its layout motions when shown; Hide plays them back and hides the plate a second later.
#include "core/DecorItemSO.h"
#include "shell/IntroOuttro.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIImage.h"

#include <memory>
#include <vector>

class TransformTweenAnim;

class PlateCtrl : public engine::Component {
public:
    static constexpr float PopDuration = 0.5f;
    static constexpr float HideDelay = 1.0f;

    std::vector<engine::Handle<engine::UIImage>> _topping;
    std::vector<engine::Handle<TransformTweenAnim>> _anims;

    // Shows `so` at position `index`, popping in; `callback` runs when the pop ends (at once for a
    // position the plate lacks).
    void SetTopping(std::shared_ptr<const DecorItemSO> so, UICallback callback, int index);
    void Hide();
    bool IsHiding() const { return IsRoutineRunning(_hiding); }

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
    engine::RoutineId _hiding;
};

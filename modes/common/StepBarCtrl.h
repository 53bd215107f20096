#pragma once
// The recipe's step bar: one icon per step position, each showing Wait, Process or Done by
// swapping its picture.
#include "modes/common/IMakeItemStep.h"

#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/ui/UIImage.h"

#include <array>
#include <memory>
#include <vector>

class StepIconCtrl : public engine::Component {
public:
    engine::Handle<engine::UIImage> _icon;
    std::array<std::shared_ptr<const engine::Sprite>, 3> _stateSprites;

    StepState State() const { return _state; }
    // Also shows the state's picture.
    void SetState(StepState state);

private:
    StepState _state = StepState::Wait;
};

class StepBarCtrl : public engine::Component {
public:
    std::vector<engine::Handle<StepIconCtrl>> _stepIcons;

    // Positions outside the bar are ignored.
    void SetStateStep(int step, StepState state);
    void ResetBar();
    StepState StateOf(int step) const; // Wait outside the bar
};

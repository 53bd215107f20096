/*
 * Turns a step position and a state into a picture on that position's icon, passing over empty
 * icon handles.
 */
#include "modes/common/StepBarCtrl.h"

void StepIconCtrl::SetState(StepState state) {
    _state = state;
    // The enum value is the picture index, so Process (1) takes the second picture.
    auto index = static_cast<size_t>(state);
    if (auto* icon = _icon.Get(); icon && index < _stateSprites.size())
        icon->SetSprite(_stateSprites[index]);
}

void StepBarCtrl::SetStateStep(int step, StepState state) {
    if (step < 0 || step >= static_cast<int>(_stepIcons.size())) return;
    if (auto* icon = _stepIcons[static_cast<size_t>(step)].Get()) icon->SetState(state);
}

void StepBarCtrl::ResetBar() {
    for (auto& h : _stepIcons)
        if (auto* icon = h.Get()) icon->SetState(StepState::Wait);
}

StepState StepBarCtrl::StateOf(int step) const {
    if (step < 0 || step >= static_cast<int>(_stepIcons.size())) return StepState::Wait;
    auto* icon = _stepIcons[static_cast<size_t>(step)].Get();
    return icon ? icon->State() : StepState::Wait;
}

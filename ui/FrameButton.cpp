#include "ui/FrameButton.h"

void FrameButton::Awake() {
    _button = GetComponent<engine::Button>();
    Refresh();
}

// Every frame: interactability also follows canvas groups above, which change on their own.
void FrameButton::LateUpdate() {
    Refresh();
}

void FrameButton::Refresh() {
    if (!_frame || !_button) return;
    const bool show = _button->IsInteractable();
    if (_frame->Enabled() != show) _frame->SetEnabled(show);
}

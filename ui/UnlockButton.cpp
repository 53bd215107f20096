#include "ui/UnlockButton.h"

void UnlockButton::Awake() {
    _button = GetComponent<engine::Button>();
    _gray = GetComponent<GrayscaleImage>();
    if (!_gray && GetComponent<engine::UIImage>())
        _gray = gameObject()->AddComponent<GrayscaleImage>();
    if (_button) {
        // Locked or not, the button stays pressable: a locked tap is how the player unlocks.
        _button->SetInteractable(true);
        _listener = _button->onClick.Add([this] { OnClick(); });
    }
}

void UnlockButton::Start() {
    // After every OnEnable of the object, so the grey copy exists.
    ReloadGrayImage();
}

void UnlockButton::SetIsLock(bool locked) {
    _isLock = locked;
    ReloadGrayImage();
}

void UnlockButton::ReloadGrayImage() {
    if (_gray) _gray->SetState(_isLock);
}

void UnlockButton::OnClick() {
    if (_isLock)
        clickOnLock.Invoke();
    else
        clickOnUnlock.Invoke();
}

void UnlockButton::OnDestroy() {
    if (_button && _listener) _button->onClick.Remove(_listener);
}

#pragma once
// A button that can be locked. A locked button still takes taps (so the screen can offer a way to
// unlock) and raises clickOnLock; an unlocked one raises clickOnUnlock. Locked shows as a grey
// copy of its picture, through the GrayscaleImage on the same object (added when missing).
#include "ui/GrayscaleImage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Signal.h"

class UnlockButton : public engine::Component {
public:
    engine::Signal<> clickOnLock;
    engine::Signal<> clickOnUnlock;

    bool IsLock() const { return _isLock; }
    // Also updates the grey picture.
    void SetIsLock(bool locked);
    void ReloadGrayImage();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _isLock = false;
    engine::Handle<engine::Button> _button;
    engine::Handle<GrayscaleImage> _gray;
    engine::ListenerId _listener = 0;
};

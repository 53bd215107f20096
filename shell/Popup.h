#pragma once
// Base of every popup. Open popups are listed oldest first; ShowPopup activates the popup, lists
// it once and plays its intro; HidePopup unlists it, plays its outro, then deactivates it, calls
// back and raises onDone. Fields left empty by the layout are taken from the popup's children on
// creation (the first button for both buttons, the first canvas group, the first UIAnim); a popup
// with no animation shows and hides at once.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"
#include "shell/IntroOuttro.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

class Popup : public engine::Component {
public:
    engine::Handle<engine::Button> _hideBtn;
    engine::Handle<engine::Button> _overlayBtn;
    engine::Handle<engine::CanvasGroup> _overlay;
    engine::Handle<engine::Component> _popup; // an IUIAnim
    std::shared_ptr<engine::AudioClip> _popupSound;
    engine::Signal<> onDone;

    engine::Button* HideBtn() const { return _hideBtn.Get(); }
    engine::Button* OverlayBtn() const { return _overlayBtn.Get(); }
    engine::CanvasGroup* Overlay() const { return _overlay.Get(); }
    IUIAnim* PopupAnim() const;

    virtual void LoadReferences();
    virtual void ShowPopup(UICallback callbackOnComplete = nullptr);
    virtual void HidePopup(UICallback callbackOnComplete = nullptr);
    virtual void SetInteracableHideButton(bool active);

    static void AddActivePopup(Popup* popup);
    static void RemoveActivePopup(Popup* popup);
    static void HideAllPopups();
    static Popup* GetLastActivePopup();
    static std::vector<Popup*> ActivePopups();
    static void ClearActivePopups(); // tests

protected:
    // The creation hook: runs LoadReferences, then wires the hide buttons (WireHideButtons).
    void Awake() override;
    // Connects _hideBtn and _overlayBtn to HidePopup. When both fields name the same button it
    // is connected once, so one tap hides once. Popup classes with their own hide override
    // OnHideButton.
    void WireHideButtons();
    virtual void OnHideButton() { HidePopup(nullptr); }

private:
    void FinishHide(const UICallback& callback);
    static std::vector<engine::Handle<Popup>>& List();
};

#pragma once
// The settings popup of the home screen and of every cooking and live-session screen: sound and
// music switches. A session sets onBackHome each time it opens the popup, which shows the "Home"
// button beside the X; the X and the overlay only close. When the way home throws a cooked dish
// away, Home first asks once ("Leave"/"Stay"). Every hide saves the settings and forgets
// onBackHome, so a later visit (at home, say) never runs an old session's way home.
#include "engine/core/Handle.h"
#include "shell/Popup.h"
#include "shell/UIManagerScreens.h"
#include "ui/ImageState.h"

#include <functional>

namespace engine {
class Button;
class RectTransform;
} // namespace engine
class UIManager;

class SettingPopup : public Popup, public ISessionSettingPopup {
public:
    engine::Handle<engine::Button> _XButton, _sfxButton, _bgButton;
    engine::Handle<engine::Button> _homeButton, _leaveButton, _stayButton;
    engine::Handle<engine::GameObject> _leaveAsk; // "Leave the stream?" over the switches
    engine::Handle<ImageState> _sfxImage, _bgImage;
    engine::Handle<engine::RectTransform> popup; // the popup's rectangle
    std::function<void()> onBackHome;
    bool dishAtStake = false;
    void SetBackHome(UICallback backHome, bool dishAtStake = false) override;

    void ShowPopup(UICallback callbackOnComplete = nullptr) override;
    // Saves, forgets onBackHome, then hides.
    void HidePopup(UICallback callback = nullptr) override;
    void SaveSettings();
    void ChangeSFX(bool on);
    void ChangeBGM(bool on);

    // The popup under the canvas ("SettingPopup", hidden).
    static SettingPopup* Build(engine::GameObject* canvas);
    static SettingPopup* BuildInto(UIManager& ui, engine::GameObject* canvas);

protected:
    void Awake() override;

private:
    void OnHome();
    void GoHome();
    void ShowLeaveAsk(bool on);
};

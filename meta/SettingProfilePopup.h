#pragma once
// The profile popup opened from the home screen's profile button: rename the channel, see the
// level and experience, switch sound effects, music and vibration. A rename is trimmed of white
// space around it and cut to 20 characters (code points, so a name never ends in half a
// character); a blank name is refused and the stored one comes back. Names are always drawn as
// typed, never as markup.
#include "engine/core/Handle.h"
#include "shell/Popup.h"
#include "ui/ImageState.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class SkeletonGraphic;
class Text;
} // namespace engine
class LevelProcessCtrl;
class UIManager;

class SettingProfilePopup : public Popup {
public:
    static constexpr size_t MaxNameLength = 20;
    static constexpr float ExpBarMax = 10;

    engine::Handle<engine::SkeletonGraphic> _avatar;
    engine::Handle<engine::InputField> _channelName;
    engine::Handle<engine::Text> _levelTxt;
    engine::Handle<LevelProcessCtrl> _levelProcess;
    engine::Handle<engine::Button> _saveName, _sfxButton, _bgButton, _vibrationButton;
    engine::Handle<ImageState> _sfxImage, _bgImage, _vibrationImage;

    void ShowPopup(UICallback callbackOnComplete = nullptr) override;
    // Saves first, then hides.
    void HidePopup(UICallback callback = nullptr) override;
    void LoadUserSettings();
    void ChangeName(const std::string& newName);
    void ChangeSFX(bool on);
    void ChangeBGM(bool on);
    void ChangeVibration(bool on);
    void SaveSettings();

    // The name a rename stores: trimmed and cut to MaxNameLength code points; none when blank.
    static std::optional<std::string> CleanName(std::string_view raw);

    // The popup under the canvas ("SettingProfilePopup", hidden).
    static SettingProfilePopup* Build(engine::GameObject* canvas);
    static SettingProfilePopup* BuildInto(UIManager& ui, engine::GameObject* canvas);

protected:
    void Awake() override;
};

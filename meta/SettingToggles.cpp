/*
 * Reads, switches and draws the sound, music and vibration settings, and builds the widgets that
 * popups share. Reads and changes go through the AudioManager while one exists and straight to
 * StoredSettings otherwise, so both paths must stay in step. A change updates the picture at once
 * but does not call SaveSettings; that is a separate step. The builders create and style the
 * objects, while connecting a switch to its Change method is left to the caller.
 */
#include "meta/SettingToggles.h"

#include "core/StoredSettings.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "meta/SettingArt.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/ClickButton.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

namespace {

// Null when there is no manager; every caller checks for that and falls back to the stored value.
AudioManager* Audio() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}

// Accepts null, so a popup without one of the switches can still use the Change methods and
// Refresh.
void Set(ImageState* image, IMGState state) {
    if (image) image->SetState(state);
}

} // namespace

float SettingToggles::SoundVolume() {
    auto* a = Audio();
    return a ? a->GetSoundVolumn() : StoredSettings::GetSound();
}

float SettingToggles::MusicVolume() {
    auto* a = Audio();
    return a ? a->GetMusicVolumn() : StoredSettings::GetMusic();
}

bool SettingToggles::VibrationOn() {
    auto* a = Audio();
    return a ? a->CheckOnVibration() : StoredSettings::GetVibration();
}

// The volume is raised before the click plays, so the click is heard at the new volume. Without a
// manager the value is only stored and nothing plays.
void SettingToggles::ChangeSFX(bool on, ImageState* image) {
    if (auto* a = Audio()) {
        a->SetSound(on ? 1.0f : 0.0f);
        if (on) a->PlayAudioClick();
    } else {
        StoredSettings::SetSound(on ? 1.0f : 0.0f);
    }
    Set(image, on ? IMGState::ON : IMGState::OFF);
}

// Writes full 1 or 0 and keeps no earlier level: music at 0.25 that is switched off and on again
// comes back at 1. Unlike the sound switch it plays no click.
void SettingToggles::ChangeBGM(bool on, ImageState* image) {
    if (auto* a = Audio())
        a->SetMusic(on ? 1.0f : 0.0f);
    else
        StoredSettings::SetMusic(on ? 1.0f : 0.0f);
    Set(image, on ? IMGState::ON : IMGState::OFF);
}

// A flag rather than a volume. It is set before the vibration is asked for, so the confirming buzz
// comes with vibration already on.
void SettingToggles::ChangeVibration(bool on, ImageState* image) {
    if (auto* a = Audio()) {
        a->SetVibration(on);
        if (on) a->PlayVibrate();
    } else {
        StoredSettings::SetVibration(on);
    }
    Set(image, on ? IMGState::ON : IMGState::OFF);
}

// Changes pictures only, never the settings. Any volume above 0 counts as on, so 0.25 shows the
// same picture as 1.
void SettingToggles::Refresh(ImageState* sfx, ImageState* bgm, ImageState* vibration) {
    Set(sfx, StateOf(SoundVolume()));
    Set(bgm, StateOf(MusicVolume()));
    Set(vibration, VibrationOn() ? IMGState::ON : IMGState::OFF);
}

// Two stores are written: the preferences, and the save file, which is skipped when no data
// component exists.
void SettingToggles::SaveSettings() {
    engine::Prefs::Save();
    if (DataManagerComponent::HasInstance()) DataManagerComponent::Current()->SaveData();
}

SettingToggles::Row SettingToggles::BuildRow(engine::GameObject* parent, const std::string& name,
                                             const std::string& label, float y,
                                             std::shared_ptr<const engine::Sprite> icon) {
    // Hung from the parent's top edge, so rows further down take a more negative y. Across the 720
    // width the icon takes 34 to 130, the label 150 to 480 and the switch 510 to 690; a wider
    // label would run under the switch.
    auto* row = kit::Node(name + "Row", parent, {0.5f, 1}, {0, y}, {720, 132}, {0.5f, 1});
    kit::Picture(row, "progress_back")->SetRaycastTarget(false);
    auto* iconGo = kit::Node("Icon", row, {0, 0.5f}, {34, 4}, {96, 96}, {0, 0.5f});
    auto* iconImg = iconGo->AddComponent<engine::UIImage>();
    iconImg->SetSprite(std::move(icon));
    iconImg->SetPreserveAspect(true);
    iconImg->SetRaycastTarget(false);
    auto* text = kit::Node("Label", row, {0, 0.5f}, {150, 4}, {330, 90}, {0, 0.5f});
    kit::Label(text, label, 48, kit::Ink, engine::TextAnchor::MiddleLeft, true);

    auto* sw = kit::Node(name + "Btn", row, {1, 0.5f}, {-30, 4}, {180, 96}, {1, 0.5f});
    auto* img = sw->AddComponent<engine::UIImage>();
    img->SetPreserveAspect(true);
    auto* button = sw->AddComponent<engine::Button>();
    button->SetTargetGraphic(img);
    // The state component holds both pictures and the image to put them on; Refresh or a Change
    // call chooses between them.
    auto* state = sw->AddComponent<ImageState>();
    state->_image = img;
    state->_on = SettingArt::SwitchOn();
    state->_off = SettingArt::SwitchOff();
    return {button, state};
}

// The dimmed background as a button, fading in whenever the popup opens.
engine::Button* SettingToggles::BuildOverlay(engine::GameObject* root) {
    // The negative insets carry the dimming 200 past each edge of the root.
    auto* overlay = engine::NewUIObject("Overlay", root);
    engine::RectOf(overlay)->Stretch(-200, -200, -200, -200);
    overlay->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.55f));
    // DailyLoginPopup::Build fetches this group from the button's object, so it has to stay on the
    // overlay itself.
    overlay->AddComponent<engine::CanvasGroup>();
    auto* fade = overlay->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.2f;
    fade->_playOnActive = true;
    auto* button = overlay->AddComponent<engine::Button>();
    // Without this a press would show its feedback across the whole background.
    button->SetTransition(engine::Transition::None);
    return button;
}

// The cream box sliding up into place, with its title and round close button.
engine::GameObject* SettingToggles::BuildBox(engine::GameObject* root, const std::string& title,
                                             engine::Vec2 size, UIAnim** anim,
                                             engine::Button** close) {
    // Both out pointers are written without a check, so the caller must pass real ones.
    auto* box = kit::Panel("Box", root, {0.5f, 0.5f}, {0, 0}, size);
    box->AddComponent<engine::CanvasGroup>();
    auto* move = box->AddComponent<MoveFade>();
    move->_moveFadeIntro = MoveFadeSO{0.32f, false, 0, 1, false, 0, 0, true, -140, 0};
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = MoveFadeSO{0.2f, false, 1, 0, false, 0, 0, true, 0, -100};
    *anim = box->AddComponent<UIAnim>();
    (*anim)->_blockButtonOnPlay = true;
    // Leaves 130 free on each side, which keeps the centred title clear of the close button: a 980
    // wide box gets a 720 wide title.
    auto* head = kit::Node("Title", box, {0.5f, 1}, {0, -56}, {size.x - 260, 100}, {0.5f, 1});
    kit::Label(head, title, 68, kit::Ink, engine::TextAnchor::MiddleCenter, true);
    *close = kit::CloseButton(box, {1, 1}, {-26, -26});
    // With the pivot in the button's own top right corner, the -26 offsets run from corner to
    // corner and the button lies wholly inside the box.
    engine::RectOf((*close)->gameObject())->SetPivot({1, 1});
    (*close)->gameObject()->SetName("XButton");
    (*close)->gameObject()->AddComponent<ClickButton>();
    return box;
}

/*
 * Runs the profile popup with the channel name, the level and its progress, and the switches for
 * sound, music and vibration. Build creates the widgets and fills the handles, and Awake connects
 * them. LoadUserSettings copies saved data into the widgets, at Awake and again at each show,
 * while ChangeName goes the other way: it cleans the name, stores it, saves and notifies. The
 * switches go through SettingToggles and work without any player data.
 */
#include "meta/SettingProfilePopup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/Utf8.h"
#include "live/LevelProcessCtrl.h"
#include "meta/SettingArt.h"
#include "meta/SettingToggles.h"
#include "meta/UserProfile.h"
#include "shell/DataManagerComponent.h"
#include "shell/Observer.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/ClickButton.h"
#include "ui/UIAnim.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;

namespace {

// Null while there is no data manager, so callers test the result before using it.
DataManager* Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

// White space as a name's edges know it: the ASCII controls and spaces and the Unicode spaces.
bool IsSpace(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        // Covers the run of typographic spaces from U+2000 to U+200A. The zero width space U+200B
        // lies just past it and counts as part of the name.
        return c >= 0x2000 && c <= 0x200A;
    }
}

} // namespace

// Trims both ends and then cuts to MaxNameLength, giving no name when only white space was there.
// Two spaces, "Mia" and two more spaces give first 2 and last 5, so "Mia" is left.
std::optional<std::string> SettingProfilePopup::CleanName(std::string_view raw) {
    std::u32string name = engine::DecodeUtf8(raw);
    size_t first = 0, last = name.size();
    while (first < last && IsSpace(name[first]))
        ++first;
    while (last > first && IsSpace(name[last - 1]))
        --last;
    if (first == last) return std::nullopt;
    // The length counts code points, so the cut can't split a UTF-8 sequence, and the trimmed
    // leading spaces don't use any of it up.
    return engine::EncodeUtf8(
        std::u32string_view(name).substr(first, std::min(last - first, MaxNameLength)));
}

void SettingProfilePopup::Awake() {
    Popup::Awake(); // close button and overlay hide
    engine::Handle<SettingProfilePopup> self(this);
    // Turns a function on the popup into a click handler that does nothing once the handle gives
    // no popup.
    auto with = [self](auto fn) {
        return [self, fn] {
            if (auto* p = self.Get()) fn(*p);
        };
    };
    if (auto* b = _sfxButton.Get())
        b->onClick.Add(with([](auto& p) { p.ChangeSFX(SettingToggles::SoundVolume() == 0); }));
    if (auto* b = _bgButton.Get())
        b->onClick.Add(with([](auto& p) { p.ChangeBGM(SettingToggles::MusicVolume() == 0); }));
    if (auto* b = _vibrationButton.Get())
        b->onClick.Add(with([](auto& p) { p.ChangeVibration(!SettingToggles::VibrationOn()); }));
    if (auto* b = _saveName.Get())
        b->onClick.Add(with([](auto& p) {
            // The text is read at the click, so the name changes only when Save is pressed and not
            // while typing.
            if (auto* input = p._channelName.Get()) p.ChangeName(input->GetText());
        }));
    LoadUserSettings();
}

void SettingProfilePopup::ShowPopup(UICallback callbackOnComplete) {
    // Level and name may have changed since the last show. With player data present, this also
    // replaces a name that was typed but not saved.
    LoadUserSettings();
    UserProfile::DressAvatar(_avatar.Get());
    Popup::ShowPopup(std::move(callbackOnComplete));
}

void SettingProfilePopup::HidePopup(UICallback callback) {
    SaveSettings();
    Popup::HidePopup(std::move(callback));
}

void SettingProfilePopup::LoadUserSettings() {
    if (auto* data = Data()) {
        if (auto* input = _channelName.Get())
            input->SetTextWithoutNotify(data->UserInfo().UserName);
        if (auto* t = _levelTxt.Get())
            t->SetText(fmt::format("Level {0}", data->LevelSavegame().Level));
        if (auto* bar = _levelProcess.Get()) {
            bar->SetMaxValue(ExpBarMax);
            bar->SetCurrentValue(static_cast<float>(data->LevelSavegame().Exp));
        }
    }
    // Outside the data check, because the switches do not depend on the save.
    SettingToggles::Refresh(_sfxImage.Get(), _bgImage.Get(), _vibrationImage.Get());
}

void SettingProfilePopup::ChangeName(const std::string& newName) {
    auto* data = Data();
    auto* input = _channelName.Get();
    auto name = CleanName(newName);
    if (!name) {
        // A blank name is refused: the field goes back to the stored one, and nothing is saved or
        // announced.
        if (input && data) input->SetTextWithoutNotify(data->UserInfo().UserName);
        return;
    }
    // Shows the name as it will be stored, so trimmed spaces and a cut end are visible at once.
    if (input && input->GetText() != *name) input->SetTextWithoutNotify(*name);
    // Without player data the field keeps the cleaned name, but nothing is stored and no one is
    // told.
    if (!data) return;
    data->Savegame().UserInfo.UserName = *name;
    // The name is stored and saved before the notice goes out, so a listener that reads the save
    // finds the new one.
    SaveSettings();
    if (Observer::HasInstance()) Observer::Instance()->Notify(ObserverTopics::OnChangeName);
}

void SettingProfilePopup::ChangeSFX(bool on) {
    SettingToggles::ChangeSFX(on, _sfxImage.Get());
}

void SettingProfilePopup::ChangeBGM(bool on) {
    SettingToggles::ChangeBGM(on, _bgImage.Get());
}

void SettingProfilePopup::ChangeVibration(bool on) {
    SettingToggles::ChangeVibration(on, _vibrationImage.Get());
}

void SettingProfilePopup::SaveSettings() {
    SettingToggles::SaveSettings();
}

// ------------------------------------------------------------------------------------ layout

namespace {

engine::InputField* NameInput(GameObject* box) {
    auto* caption = kit::Node("NameCaption", box, {0.5f, 1}, {-120, -470}, {480, 50}, {0.5f, 1});
    kit::Label(caption, "Channel name", 34, kit::SoftInk, TextAnchor::MiddleLeft, true);
    auto* go = kit::Node("ChannelName", box, {0.5f, 1}, {-120, -520}, {480, 110}, {0.5f, 1});
    kit::Picture(go, "progress_back");
    auto* field = go->AddComponent<engine::InputField>();
    auto* text = kit::Label(go, "", 46, kit::Ink, TextAnchor::MiddleLeft, true);
    // The hint below gets the same insets, so it sits exactly where the typed text will appear.
    engine::RectOf(text->gameObject())->Stretch(36, 10, 30, 0);
    // Names are free text, so markup typed into one is shown as it stands and not applied.
    text->SetRichText(false);
    // Keeps the name on one line; best fit then shrinks a long one from 46 down to 26.
    text->SetWrap(engine::HorizontalWrap::Overflow);
    text->SetBestFit(true, 26, 46);
    auto* hint = kit::Label(go, "Name your channel", 40, kit::SoftInk.WithAlpha(0.7f),
                            TextAnchor::MiddleLeft, false, "Placeholder");
    engine::RectOf(hint->gameObject())->Stretch(36, 10, 30, 0);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

} // namespace

SettingProfilePopup* SettingProfilePopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("SettingProfilePopup", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    auto* p = root->AddComponent<SettingProfilePopup>();
    auto* overlay = SettingToggles::BuildOverlay(root);
    UIAnim* anim = nullptr;
    engine::Button* close = nullptr;
    auto* box = SettingToggles::BuildBox(root, "Profile", {900, 1380}, &anim, &close);

    p->_avatar = UserProfile::BuildAvatar(box, {0.5f, 1}, {0, -310}, 260);
    p->_channelName = NameInput(box);
    // The name field spans x -360 to 120 and this button 140 to 360, which leaves a gap of 20.
    auto* save =
        kit::PillButton("SaveNameBtn", box, "pink", {0.5f, 1}, {250, -515}, {220, 116}, "Save", 46);
    // With the pivot on the top edge the button runs from y -515 to -631, level with the field's
    // bottom at -630.
    engine::RectOf(save->gameObject())->SetPivot({0.5f, 1});
    save->gameObject()->AddComponent<ClickButton>();
    p->_saveName = save;

    auto* level = kit::Node("LevelTxt", box, {0.5f, 1}, {-250, -680}, {260, 80}, {0.5f, 1});
    p->_levelTxt = kit::Label(level, "Level 1", 50, kit::Ink, TextAnchor::MiddleLeft, true);
    p->_levelProcess = UserProfile::BuildLevelBar(box, {0.5f, 1}, {150, -720}, {420, 60});

    // The speaker comes from the same cache as the one in the settings popup, so it is shared
    // while either still holds it. The three rows are 150 apart.
    auto sound = SettingToggles::BuildRow(box, "Sfx", "Sound", -830, SettingArt::SpeakerIcon());
    auto music = SettingToggles::BuildRow(box, "Bg", "Music", -980,
                                          engine::AssetStore::Find<engine::Sprite>("fx_notes"));
    auto vibrate =
        SettingToggles::BuildRow(box, "Vibration", "Vibration", -1130, SettingArt::PhoneIcon());
    p->_sfxButton = sound.button;
    p->_sfxImage = sound.image;
    p->_bgButton = music.button;
    p->_bgImage = music.image;
    p->_vibrationButton = vibrate.button;
    p->_vibrationImage = vibrate.image;

    // Popup::Awake connects the hiding to the close button and the overlay, so both handles have
    // to be set before it runs.
    p->_hideBtn = close;
    p->_overlayBtn = overlay;
    p->_overlay = overlay->gameObject()->GetComponent<engine::CanvasGroup>();
    p->_popup = anim;
    anim->_buttons = {close, overlay, save, sound.button, music.button, vibrate.button};
    p->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    return p;
}

SettingProfilePopup* SettingProfilePopup::BuildInto(UIManager& ui, GameObject* canvas) {
    auto* p = Build(canvas);
    // Registers the popup with the manager, which Build alone does not do; the tests of the
    // settings popup use their Build this way.
    ui._settingProfile = p;
    return p;
}

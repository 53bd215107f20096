/*
 * Runs the settings popup: Build creates the objects and fills the handles, Awake connects the
 * buttons, and a hide saves the settings and clears what a session had set. The way home goes from
 * SetBackHome into onBackHome, and OnHome either shows the question or passes straight on to
 * GoHome. Volumes and switch pictures are left to SettingToggles, so this class keeps no copy of
 * them.
 */
#include "meta/SettingPopup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/SettingArt.h"
#include "meta/SettingToggles.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/ClickButton.h"
#include "ui/UIAnim.h"

using engine::GameObject;

void SettingPopup::Awake() {
    if (!_hideBtn) _hideBtn = _XButton;
    LoadReferences();
    engine::Handle<SettingPopup> self(this);
    // Wraps a method as a click handler that finds the popup through its handle, so a click
    // without a popup does nothing.
    auto on = [self](void (SettingPopup::*op)()) {
        return [self, op] {
            if (auto* p = self.Get()) (p->*op)();
        };
    };
    // Popup::Awake is not called from here, so the X and the overlay get their hide clicks in this
    // method.
    if (auto* b = _XButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->HidePopup(nullptr);
        });
    if (auto* b = _homeButton.Get()) b->onClick.Add(on(&SettingPopup::OnHome));
    if (auto* b = _leaveButton.Get()) b->onClick.Add(on(&SettingPopup::GoHome));
    if (auto* b = _stayButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->ShowLeaveAsk(false);
        });
    // If the overlay is the X itself, a second listener would hide the popup twice for one click.
    if (auto* b = _overlayBtn.Get(); b && b != _XButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->HidePopup(nullptr);
        });
    if (auto* b = _sfxButton.Get())
        b->onClick.Add([self] {
            // A volume of 0 counts as off, so the click turns sound on; at any other volume it
            // turns sound off.
            if (auto* p = self.Get()) p->ChangeSFX(SettingToggles::SoundVolume() == 0);
        });
    if (auto* b = _bgButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->ChangeBGM(SettingToggles::MusicVolume() == 0);
        });
    SettingToggles::Refresh(_sfxImage.Get(), _bgImage.Get());
}

void SettingPopup::ShowPopup(UICallback callbackOnComplete) {
    // Read again at each show, because the volumes may have changed elsewhere while the popup was
    // hidden.
    SettingToggles::Refresh(_sfxImage.Get(), _bgImage.Get());
    Popup::ShowPopup(std::move(callbackOnComplete));
}

void SettingPopup::SetBackHome(UICallback backHome, bool atStake) {
    onBackHome = std::move(backHome);
    // Tests the member, since the parameter has just been moved from. Without a way home nothing
    // is at stake, so the question can't come up.
    dishAtStake = atStake && onBackHome;
    if (auto* b = _homeButton.Get()) b->gameObject()->SetActive(static_cast<bool>(onBackHome));
}

// With a dish at stake this press only opens the question. The Leave button calls GoHome directly
// and so does not ask again.
void SettingPopup::OnHome() {
    if (!onBackHome) return;
    if (dishAtStake) return ShowLeaveAsk(true);
    GoHome();
}

void SettingPopup::GoHome() {
    // Taken before the hide forgets it.
    auto backHome = std::move(onBackHome);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onBackHome = nullptr;
    // Runs while the popup is still up. The hide that follows clears any way home the callback may
    // have set on this popup.
    if (backHome) backHome();
    HidePopup(nullptr);
}

void SettingPopup::ShowLeaveAsk(bool on) {
    if (auto* ask = _leaveAsk.Get()) ask->SetActive(on);
}

void SettingPopup::HidePopup(UICallback callback) {
    // The session's state is cleared before the base hide starts, so the callback passed on
    // already finds it empty.
    onBackHome = nullptr;
    dishAtStake = false;
    ShowLeaveAsk(false);
    if (auto* b = _homeButton.Get()) b->gameObject()->SetActive(false);
    SaveSettings();
    Popup::HidePopup(std::move(callback));
}

void SettingPopup::SaveSettings() {
    SettingToggles::SaveSettings();
}

void SettingPopup::ChangeSFX(bool on) {
    SettingToggles::ChangeSFX(on, _sfxImage.Get());
}

void SettingPopup::ChangeBGM(bool on) {
    SettingToggles::ChangeBGM(on, _bgImage.Get());
}

// ------------------------------------------------------------------------------------ layout

SettingPopup* SettingPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("SettingPopup", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    auto* p = root->AddComponent<SettingPopup>();
    auto* overlay = SettingToggles::BuildOverlay(root);
    UIAnim* anim = nullptr;
    engine::Button* close = nullptr;
    auto* box = SettingToggles::BuildBox(root, "Settings", {860, 700}, &anim, &close);

    auto sound = SettingToggles::BuildRow(box, "Sfx", "Sound", -210, SettingArt::SpeakerIcon());
    auto notes = engine::AssetStore::Find<engine::Sprite>("fx_notes");
    auto music = SettingToggles::BuildRow(box, "Bg", "Music", -370, notes);
    auto* foot = kit::Node("Footer", box, {0.5f, 0}, {0, 70}, {760, 60}, {0.5f, 0});
    kit::Label(foot, "Nomcast  ·  made with love and snacks", 34, kit::SoftInk);

    // The way home of a session, in the corner facing the X; shown only while a session set it.
    auto* home = kit::PillButton("HomeBtn", box, "sky", {0, 1}, {30, -38}, {210, 96}, "Home", 44);
    // With the pivot at the top left, the offset {30, -38} places that corner of the button and
    // not its centre.
    engine::RectOf(home->gameObject())->SetPivot({0, 1});
    home->gameObject()->AddComponent<ClickButton>();
    home->gameObject()->SetActive(false);
    // The question before a cooked dish is thrown away, over the switches.
    auto* ask = kit::Panel("LeaveAsk", box, {0.5f, 0.5f}, {0, -60}, {780, 470});
    auto* q = kit::Node("Question", ask, {0.5f, 1}, {0, -40}, {700, 200}, {0.5f, 1});
    auto* qt = kit::Label(q, "Go home now?\nYour dish will be lost.", 50, kit::Ink,
                          engine::TextAnchor::MiddleCenter, true);
    qt->SetBestFit(true, 24, 50);
    auto* leave =
        kit::PillButton("LeaveBtn", ask, "pink", {0.5f, 0}, {-180, 50}, {300, 110}, "Leave", 48);
    auto* stay =
        kit::PillButton("StayBtn", ask, "mint", {0.5f, 0}, {180, 50}, {300, 110}, "Stay", 48);
    engine::RectOf(leave->gameObject())->SetPivot({0.5f, 0});
    engine::RectOf(stay->gameObject())->SetPivot({0.5f, 0});
    leave->gameObject()->AddComponent<ClickButton>();
    stay->gameObject()->AddComponent<ClickButton>();
    ask->SetActive(false);

    // Awake only connects buttons whose handles are set, so these assignments have to be done
    // before it runs.
    p->_XButton = close;
    p->_homeButton = home;
    p->_leaveButton = leave;
    p->_stayButton = stay;
    p->_leaveAsk = ask;
    p->_sfxButton = sound.button;
    p->_sfxImage = sound.image;
    p->_bgButton = music.button;
    p->_bgImage = music.image;
    p->popup = engine::RectOf(box);
    p->_hideBtn = close;
    p->_overlayBtn = overlay;
    p->_overlay = overlay->gameObject()->GetComponent<engine::CanvasGroup>();
    p->_popup = anim;
    anim->_buttons = {close, overlay, sound.button, music.button, home, leave, stay};
    p->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    return p;
}

SettingPopup* SettingPopup::BuildInto(UIManager& ui, GameObject* canvas) {
    auto* p = Build(canvas);
    ui._setting = p;
    return p;
}

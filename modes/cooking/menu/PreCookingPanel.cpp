/*
 * Runs the cooking menu from its showing to the opening of the first recipe. Each activation
 * restarts a countdown that Update advances, and the cook button works only once it has run out. A
 * press checks that a screen exists for each dish, writes the run into the static DataCache, then
 * opens the first recipe, either under the transition curtain or directly. The curtain and popup
 * callbacks hold a Handle to the menu instead of a raw pointer, because it may be gone when they
 * fire.
 */
#include "modes/cooking/menu/PreCookingPanel.h"

#include "core/DataExtensions.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "live/VirtualCommentCtrl.h"
#include "modes/cooking/CookAudio.h"
#include "shell/Popup.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace {

UIManager* UI() {
    return UIManager::Instance();
}

// Chicken leaves the switch and shares the final return, so a slot comes back whatever the mode.
const UIManager::Ref& CookPanelOf(CookMode mode) {
    UIManager* ui = UI();
    switch (mode) {
    case CookMode::noodle:
        return ui->_makeNoodlePanel;
    case CookMode::water:
        return ui->_makeDrinkPanel;
    case CookMode::chicken:
        break;
    }
    return ui->_makeChickenPanel;
}

} // namespace

void PreCookingPanel::ShowIntro(UICallback callbackOnComplete) {
    gameObject()->SetActive(true);
    if (callbackOnComplete) callbackOnComplete();
}

void PreCookingPanel::ShowOuttro(UICallback callbackOnComplete) {
    gameObject()->SetActive(false);
    if (callbackOnComplete) callbackOnComplete();
}

// Presses are hooked here and not in OnEnable, which runs at every showing and would add the
// handlers again.
void PreCookingPanel::Awake() {
    if (auto* b = cookBtn.Get()) b->onClick.Add([this] { SetUpForMakeFood(); });
    if (auto* b = _setting.Get()) b->onClick.Add([this] { OnSetting(); });
}

void PreCookingPanel::OnEnable() {
    _countPlayGame = 3;
    _curDelay = 0;
    // The countdown never gives -1, so SetCookCaption below writes the text even if the last
    // showing ended on the same number.
    _shownCount = -1;
    // The column wakes after this panel: its loop starts on the first frame.
    _startComments = true;
    if (!_soundBMG.empty()) CookAudio::PlayCookMusic();
    if (auto* b = cookBtn.Get()) b->SetInteractable(false);
    ShowMenu(ShellServices::PlayerLevel());
    if (auto* g = _streamer.Get(); g && !g->State().GetCurrent(0))
        g->State().SetAnimation(0, "Idle", true);
    SetCookCaption();
}

void PreCookingPanel::Update() {
    if (_startComments) {
        _startComments = false;
        if (auto* c = _virtualComment.Get()) c->StartComment();
    }
    // Past the limit the rest is skipped, so the button is enabled once per showing and stays off
    // after a press turns it off.
    if (_curDelay > _countPlayGame) return;
    _curDelay += engine::Time::DeltaTime();
    if (_curDelay > _countPlayGame) {
        if (auto* b = cookBtn.Get()) b->SetInteractable(true);
    }
    SetCookCaption();
}

void PreCookingPanel::OnDisable() {
    StopComments();
}

void PreCookingPanel::StopComments() {
    _startComments = false;
    if (auto* c = _virtualComment.Get()) {
        c->Stop();
        c->Clear();
    }
}

void PreCookingPanel::SetCookCaption() {
    auto* t = _cookTxt.Get();
    if (!t) return;
    // Only whole seconds count: at 0.9 s the caption says 3, at 1.0 s it says 2, at 2.5 s it says
    // 1.
    int left = IsCookReady() ? 0 : _countPlayGame - static_cast<int>(_curDelay);
    if (left == _shownCount) return;
    _shownCount = left;
    t->SetText(left > 0 ? fmt::format("Warming up... {0}", left) : "Let's Cook!");
}

void PreCookingPanel::ShowMenu(int level) {
    // Levels of 1 and below give card 0, level 2 gives card 1, and level 5, like anything above 2,
    // gives card 2.
    int shown = level <= 1 ? 0 : level == 2 ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        if (auto* card = _menuByLevel[i].Get()) card->SetActive(i == shown);
}

void PreCookingPanel::SetUpForMakeFood() {
    // The list is drawn once and kept: from level 3 up the second dish is random, so asking again
    // could give another one.
    std::vector<CookMode> modes = DataExtensions::GameModeByLevel(ShellServices::PlayerLevel());
    // A recipe this build does not have yet would leave the player on an empty screen.
    for (CookMode m : modes)
        if (!HasCookPanel(m)) return UI()->ShowNotify("Comming soon");
    DataCache::IsLevelUp = false;
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::CurrentIndexMode = 0;
    DataCache::CookModes = std::move(modes);
    DataCache::LiveItems = LiveItemMap();
    // Under the curtain the menu stays active until the swap, so without this a second press could
    // start another run.
    if (auto* b = cookBtn.Get()) b->SetInteractable(false);
    ShowCookPanelTransition(DataCache::CurrentCookMode());
}

void PreCookingPanel::ShowCookPanelTransition(CookMode mode) {
    // The comments stop as the curtain starts; OnDisable stops them again, which covers the other
    // ways out of the menu.
    StopComments();
    if (ShellServices::RemoteBool("ShowTransition", true)) {
        // The kitchen comes and the menu goes while the curtain is closed: it opens on the
        // kitchen, and the interstitial at its end shows over the kitchen too.
        engine::Handle<PreCookingPanel> self(this);
        UI()->ShowTransition(
            [self, mode] {
                // ShowCookPanel is static, so the recipe opens even if the menu has been destroyed
                // meanwhile; only the hiding needs it alive.
                ShowCookPanel(mode);
                if (auto* me = self.Get()) me->ShowOuttro(nullptr);
            },
            nullptr);
        return;
    }
    ShowCookPanel(mode);
    ShowOuttro(nullptr);
}

void PreCookingPanel::ShowCookPanel(CookMode mode) {
    switch (mode) {
    case CookMode::chicken:
        return UI()->ShowMakeChickenPanel();
    case CookMode::noodle:
        return UI()->ShowMakeNoodlePanel();
    case CookMode::water:
        return UI()->ShowMakeDrinkPanel();
    }
}

bool PreCookingPanel::HasCookPanel(CookMode mode) {
    return CookPanelOf(mode).Get() != nullptr;
}

void PreCookingPanel::OnSetting() {
    Popup* popup = UI()->_setting.Get();
    if (!popup) return UI()->ShowNotify("Comming soon");
    // Only a popup with the session interface is given a way home; any other is simply shown.
    if (auto* session = dynamic_cast<ISessionSettingPopup*>(popup)) {
        engine::Handle<PreCookingPanel> self(this);
        session->SetBackHome([self] {
            UI()->BackHome(
                [self] {
                    if (auto* me = self.Get()) me->ShowOuttro(nullptr);
                },
                nullptr);
        });
    }
    popup->ShowPopup(nullptr);
}

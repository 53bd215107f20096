/*
 * Runs the screen shown after a recipe. A showing switches on one of three dish displays, fills it
 * with the chosen items and stands it on the counter; a press of the button moves the run on to
 * the next recipe or to the live room. Both halves share the index in DataCache: the showing reads
 * it to word the button and the press increments it. The _advanced flag limits a showing to one
 * step and is cleared by ArmButton, called from OnEnable or, if the panel is already active, from
 * ShowIntro.
 */
#include "modes/cooking/menu/CompletedPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/cooking/CookAudio.h"
#include "modes/cooking/DecorCtrl.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"

void CompletedPanel::OnEnable() {
    HideDishes();
    ArmButton();
}

void CompletedPanel::OnDisable() {
    HideDishes();
}

void CompletedPanel::ArmButton() {
    _advanced = false;
    auto* b = _makeBtn.Get();
    if (!b) return;
    // The panel is armed on each showing, so without this the listeners would pile up on the
    // button.
    b->onClick.Clear();
    b->onClick.Add([this] { OnCompleteCook(); });
    b->SetInteractable(true);
}

void CompletedPanel::HideDishes() {
    for (auto* d : {_chickenCtrl.Get(), _noodleCtrl.Get(), _waterCtrl.Get()})
        if (d) d->gameObject()->SetActive(false);
}

DecorCtrl* CompletedPanel::DisplayOf(CookMode mode) const {
    switch (mode) {
    case CookMode::chicken:
        return _chickenCtrl.Get();
    case CookMode::noodle:
        return _noodleCtrl.Get();
    case CookMode::water:
        return _waterCtrl.Get();
    }
    return nullptr;
}

void CompletedPanel::ShowIntro(UICallback cb) {
    // Must be read before SetActive, after which it would be true either way.
    bool wasShown = gameObject()->ActiveSelf();
    gameObject()->SetActive(true);
    // Shown again while its fade-out still runs: a new showing, so the button works again.
    if (wasShown) ArmButton();
    CookAudio::PlayEffect(_completeSound);
    if (auto* a = _anim.Get())
        a->PlayAnim(std::move(cb));
    else if (cb)
        cb();
}

void CompletedPanel::ShowOuttro(UICallback) {
    // The fade can outlast the panel, so the callback holds a handle and checks it instead of
    // keeping a bare pointer.
    engine::Handle<CompletedPanel> self(this);
    auto hide = [self] {
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    if (auto* a = _anim.Get())
        a->Revert(hide);
    else
        hide();
}

void CompletedPanel::ShowCompletedPanel(CookMode mode, const DecorList& decorItems) {
    ShowIntro(nullptr);
    // The index still points at the dish just made. With two dishes, index 0 gives 1 >= 2, false,
    // and index 1 gives 2 >= 2, true.
    bool last =
        DataCache::CurrentIndexMode + 1 >= static_cast<int32_t>(DataCache::CookModes.size());
    if (auto* t = _makeTxt.Get()) t->SetText(last ? "Go Live!" : "Next Dish");
    // A showing that starts while the panel is active skips OnEnable, so the previous dish can
    // still be on here.
    HideDishes();
    DecorCtrl* display = DisplayOf(mode);
    if (!display) return;
    display->gameObject()->SetActive(true);
    display->Init(decorItems);
    display->SetDecorItems(decorItems);
    if (mode == CookMode::noodle) ShowCookedNoodles(display->ItemOf(DecorType::Noodle).get());
    auto* rt = engine::RectOf(display->gameObject());
    if (auto* at = _itemAttachment.Get(); at && rt) rt->SetWorldPosition(at->WorldPosition());
}

// The bowl holds the noodles as they came out of the pot, not the dry nest they went in as.
void CompletedPanel::ShowCookedNoodles(const DecorItemSO* noodle) {
    engine::UIImage* image = _noodles.Get();
    if (!image) return;
    std::string cooked =
        noodle && !noodle->ItemIMGCookeds.empty() ? noodle->ItemIMGCookeds[0] : std::string();
    if (cooked.empty()) {
        engine::Log::Warning("Completed noodles without a cooked look");
        image->gameObject()->SetActive(false);
        return;
    }
    image->SetSprite(cooked);
    image->gameObject()->SetActive(true);
}

void CompletedPanel::OnCompleteCook() {
    if (_advanced) return;
    _advanced = true;
    if (auto* b = _makeBtn.Get()) b->SetInteractable(false);
    UIManager* ui = UIManager::Instance();
    // Step first, then compare: of two dishes, 0 becomes 1 and opens the second recipe, while 1
    // becomes 2 and goes to the live room.
    ++DataCache::CurrentIndexMode;
    if (DataCache::CurrentIndexMode < static_cast<int32_t>(DataCache::CookModes.size())) {
        ui->ShowMakeFoodPanel(DataCache::CurrentCookMode());
        ShowOuttro(nullptr);
        return;
    }
    engine::Handle<CompletedPanel> self(this);
    // The live room replaces this screen behind the closed curtain.
    ui->ShowTransition(
        [ui, self] {
            ui->ShowGamePlayLivePanel();
            if (auto* me = self.Get()) me->ShowOuttro(nullptr);
        },
        nullptr);
}

/*
 * Shows one ingredient in the picker: its icon, price and level labels, with tags the picker
 * switches on and off. A slot is made by copying a template: Clone copies the handles, OnCloned
 * points them at the copy's own children, and Init then fills in the ingredient. Parts missing
 * from the layout are skipped.
 */
#include "modes/cooking/DecorItemSlot.h"

#include "shell/ShellServices.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/CloneRemap.h"

#include <fmt/format.h>

namespace {
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

// Null data returns false and leaves the slot as it was.
bool DecorItemSlot::Init(std::shared_ptr<const DecorItemSO> data) {
    if (!data) return false;
    Info = std::move(data);
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(engine::AssetStore::Find<engine::Sprite>(Info->Icon));
        icon->SetPreserveAspect(true);
    }
    if (auto* t = _priceTxt.Get()) t->SetText(fmt::format("{0}", Info->Price));
    if (auto* t = _levelRequire.Get()) t->SetText(fmt::format("Level {0}", Info->LevelRequire));
    return true;
}

// Also refreshes the level label and lock overlay, so asking is what updates the display. With a
// requirement of 5, level 4 is locked and level 5 is not; a slot without an ingredient counts as
// unlocked.
bool DecorItemSlot::EnoughLevel() {
    bool locked = Info && ShellServices::PlayerLevel() < Info->LevelRequire;
    Show(_levelRequire.Get(), locked);
    Show(_lockOverlay.Get(), locked);
    return !locked;
}

void DecorItemSlot::TurnPriceTxt(bool on) {
    auto* t = _priceTxt.Get();
    if (!t) return;
    // The text sits inside a tag object, so the parent is switched to take the whole tag along; a
    // text without a parent is switched itself.
    auto* tag = t->gameObject()->Parent();
    (tag ? tag : t->gameObject())->SetActive(on);
}

void DecorItemSlot::TurnAdsIcon(bool on) {
    Show(_adsIcon.Get(), on);
}

void DecorItemSlot::TurnHighlight(bool on) {
    Show(_highlight.Get(), on);
}

engine::Button* DecorItemSlot::SlotButton() {
    // Looked up on first use and kept; an empty handle is looked up again.
    if (!_button) _button = GetComponent<engine::Button>();
    return _button.Get();
}

// Info is not copied, so a new slot has no ingredient until Init.
std::unique_ptr<engine::Component> DecorItemSlot::Clone() const {
    auto c = std::make_unique<DecorItemSlot>();
    c->_icon = _icon;
    c->_adsIcon = _adsIcon;
    c->_highlight = _highlight;
    c->_lockOverlay = _lockOverlay;
    c->_priceTxt = _priceTxt;
    c->_levelRequire = _levelRequire;
    c->_button = _button;
    return c;
}

void DecorItemSlot::OnCloned(const engine::Component& original) {
    // Point at the copy's own parts, not the template's.
    _icon = engine::Remap(original, *this, _icon.Get());
    _adsIcon = engine::Remap(original, *this, _adsIcon.Get());
    _highlight = engine::Remap(original, *this, _highlight.Get());
    _lockOverlay = engine::Remap(original, *this, _lockOverlay.Get());
    _priceTxt = engine::Remap(original, *this, _priceTxt.Get());
    _levelRequire = engine::Remap(original, *this, _levelRequire.Get());
    // A template whose button was already looked up passes that handle on; without this step a
    // listener added to the copy would land on the template's button.
    _button = engine::Remap(original, *this, _button.Get());
}

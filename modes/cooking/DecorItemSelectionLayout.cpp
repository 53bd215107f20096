/*
 * Fills the row with copies of a slot template and turns a tap into a selection, a purchase or an
 * ad request. SelectItem makes the decision; its successful paths end in HighlightSelection and
 * the caller's callback. Ownership is read from the save at each tap rather than kept in the
 * slots, so a purchase counts from the next tap on. Callbacks that may run later hold handles, not
 * pointers, because the row can be rebuilt in between.
 */
#include "modes/cooking/DecorItemSelectionLayout.h"

#include "core/DataManager.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"

#include <algorithm>

// Both fields must match, as Ids start over in each kind: chicken 0 and flour 0 are different
// items. Without a save nothing is owned.
bool DecorItemSelectionLayout::IsOwned(const DecorItemSO& item) {
    DataManager* data = ShellServices::Data();
    if (!data) return false;
    const auto& owned = data->Decors();
    return std::any_of(owned.begin(), owned.end(), [&](const DecorSavegame& d) {
        return d.Id == item.Id && d.DecorType == item.ItemType;
    });
}

bool DecorItemSelectionLayout::SetItems(const DecorItemData::ItemList& decorItems,
                                        OnSelect callOnSelect, ItemPtr defaultSelect) {
    if (decorItems.empty()) return false;
    _callOnSelect = std::move(callOnSelect);
    // From here on the old row is gone, so a missing template or holder returns false with an
    // empty picker.
    ResetLayout();
    auto* tmpl = _slotTemplate.Get();
    engine::GameObject* holder = _holder.Get();
    if (!tmpl || !holder) return false;
    engine::Handle<DecorItemSelectionLayout> self(this);
    for (const auto& item : decorItems) {
        engine::GameObject* go = engine::GameObject::Instantiate(*tmpl->gameObject(), holder);
        go->SetActive(true);
        auto* slot = go->GetComponent<DecorItemSlot>();
        if (!slot) continue;
        slot->Init(item);
        bool owned = item && IsOwned(*item);
        bool level = slot->EnoughLevel();
        auto unlock = item ? item->UnlockType : UnlockType::Free;
        // Price and ad tags show only on a slot that could be unlocked now. A coin item needing
        // level 5 shows a level 3 player no price, just the level lock.
        slot->TurnPriceTxt(unlock == UnlockType::Coin && !owned && level);
        slot->TurnAdsIcon(unlock == UnlockType::Ads && !owned && level);
        slot->TurnHighlight(false);
        engine::Handle<DecorItemSlot> hs(slot);
        if (auto* b = slot->SlotButton())
            b->onClick.Add([self, hs] {
                if (auto* me = self.Get()) me->SelectItem(hs.Get());
            });
        _slots.emplace_back(slot);
    }
    // The default takes the same path as a tap, with its level, ownership and unlock checks. One
    // that is not in the row selects nothing.
    if (defaultSelect)
        if (auto* s = SlotOf(defaultSelect.get())) SelectItem(s);
    ShowArrows(true);
    return true;
}

void DecorItemSelectionLayout::ResetLayout() {
    for (auto& h : _slots)
        if (auto* s = h.Get()) {
            // Hidden at once, so the old slots are not seen beside the new ones, whenever the
            // destruction takes effect.
            s->gameObject()->SetActive(false);
            engine::GameObject::Destroy(s->gameObject());
        }
    _curSelect.Reset();
    _preSelect.Reset();
    ShowArrows(false);
    _slots.clear();
}

void DecorItemSelectionLayout::SelectItem(DecorItemSlot* slot) {
    if (!slot || !slot->Info || !slot->EnoughLevel()) return;
    // Checked before the unlock type, so an owned coin or ad ingredient is selected without paying
    // or watching again.
    if (IsOwned(*slot->Info)) {
        HighlightSelection(slot);
        if (_callOnSelect) _callOnSelect(slot->Info);
        return;
    }
    switch (slot->Info->UnlockType) {
    case UnlockType::Free:
        UnlockItem(slot);
        break;
    case UnlockType::Ads: {
        engine::Handle<DecorItemSelectionLayout> self(this);
        engine::Handle<DecorItemSlot> hs(slot);
        // The answer may come after the picker or the slot is gone; the handles are then empty and
        // the reward changes nothing here.
        ShellServices::ShowRewarded([self, hs](bool rewarded) {
            auto* me = self.Get();
            if (rewarded && me && hs) me->UnlockItem(hs.Get());
        });
        break;
    }
    case UnlockType::Coin:
        Buy(slot);
        break;
    }
}

void DecorItemSelectionLayout::Buy(DecorItemSlot* slot) {
    DataManager* data = ShellServices::Data();
    int price = slot->Info->Price;
    if (!data) return;
    // Tested before anything is taken, so a refusal leaves both the coins and the save as they
    // were.
    if (!data->CanTakeCoin(price)) {
        // Every refusal the player meets is said out loud.
        if (UIManager::HasInstance()) UIManager::Instance()->ShowNotify("Not enough coin");
        return;
    }
    data->TakeCoin(price);
    if (data->AddItemDecor(*slot->Info)) UnlockItem(slot);
}

// Changes the display and tells the caller, but writes nothing to the save. That is why an ad
// ingredient asks again at its next tap, while Buy stores its item before coming here.
void DecorItemSelectionLayout::UnlockItem(DecorItemSlot* slot) {
    if (!slot) return;
    slot->TurnPriceTxt(false);
    slot->TurnAdsIcon(false);
    HighlightSelection(slot);
    if (_callOnSelect) _callOnSelect(slot->Info);
}

void DecorItemSelectionLayout::HighlightSelection(DecorItemSlot* slot) {
    _preSelect = _curSelect;
    _curSelect = slot;
    // The old highlight goes off before the new one comes on. When the same slot is picked twice
    // both handles name it, and the other order would leave it dark.
    if (auto* pre = _preSelect.Get()) pre->TurnHighlight(false);
    if (slot) slot->TurnHighlight(true);
}

DecorItemSlot* DecorItemSelectionLayout::SlotOf(const DecorItemSO* item) const {
    // Compares addresses, not Ids, so a copy of an ingredient does not find the slot.
    for (auto& h : _slots)
        if (auto* s = h.Get(); s && s->Info.get() == item) return s;
    return nullptr;
}

void DecorItemSelectionLayout::ShowArrows(bool on) {
    for (auto* b : {_leftButton.Get(), _rightButton.Get()})
        if (b) b->gameObject()->SetActive(on);
}

#pragma once
// The ingredient picker: a scrolling row of slots, one per ingredient of a kind, in catalogue
// order. A tap on a slot the player owns (or that is free) selects it; a slot locked by level
// ignores taps; a coin ingredient is bought once (and stored as owned); an ad ingredient the
// save does not own asks for a rewarded ad at every selection.
#include "core/DecorItemData.h"
#include "modes/cooking/DecorItemSlot.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <vector>

class DecorItemSelectionLayout : public engine::Component {
public:
    using ItemPtr = std::shared_ptr<const DecorItemSO>;
    using OnSelect = std::function<void(ItemPtr)>;

    engine::Handle<DecorItemSlot> _slotTemplate;
    engine::Handle<engine::GameObject> _holder;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::Component> _coinBar; // kept in the layout
    engine::Handle<engine::Button> _leftButton, _rightButton;

    // False (nothing changes) for an empty list.
    bool SetItems(const DecorItemData::ItemList& decorItems, OnSelect callOnSelect,
                  ItemPtr defaultSelect = nullptr);
    void ResetLayout();
    void SelectItem(DecorItemSlot* slot);
    void UnlockItem(DecorItemSlot* slot);
    void HighlightSelection(DecorItemSlot* slot);

    // The save holds the ingredient (same Id, same kind).
    static bool IsOwned(const DecorItemSO& item);

    DecorItemSlot* CurSelect() const { return _curSelect.Get(); }
    DecorItemSlot* PreSelect() const { return _preSelect.Get(); }
    const std::vector<engine::Handle<DecorItemSlot>>& Slots() const { return _slots; }
    DecorItemSlot* SlotOf(const DecorItemSO* item) const;

private:
    void Buy(DecorItemSlot* slot);
    void ShowArrows(bool on);

    engine::Handle<DecorItemSlot> _curSelect, _preSelect;
    std::vector<engine::Handle<DecorItemSlot>> _slots;
    OnSelect _callOnSelect;
};

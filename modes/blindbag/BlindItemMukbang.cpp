/*
 * Sends a press either to the closed box or to the food it hides. Init closes the box, gives it
 * the bag's skin and hides the food holder; the tap that opens the box shows the holder, and later
 * presses go to the base class. An item without a box counts as open.
 */
#include "modes/blindbag/BlindItemMukbang.h"

#include "core/BlindShipItemSO.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "modes/blindbag/BlindBag.h"
#include "modes/blindbag/BlindBagItemCtrl.h"

bool BlindItemMukbang::IsBoxOpen() const {
    auto* box = _blindBox.Get();
    return !box || box->IsOpen;
}

void BlindItemMukbang::ShowHolder(bool shown) {
    if (auto* h = _iconParent.Get()) h->gameObject()->SetActive(shown);
}

bool BlindItemMukbang::Init(std::shared_ptr<const SupermarketItemSO> item) {
    if (!item) return false;
    _pressed = false;
    auto* box = _blindBox.Get();
    if (box) box->CloseBox();
    if (auto* blind = dynamic_cast<const BlindShipItemSO*>(item.get())) {
        if (auto* g = _blindBagSkel.Get()) {
            g->GetSkeleton().SetSkin(BlindBag::GetSkinName(blind->BlindType));
            g->GetSkeleton().SetSlotsToSetupPose();
        }
    }
    // For a plain product this marks the box open again after the CloseBox above, so the holder is
    // shown.
    if (box) box->Init(item.get());
    if (!SupermarketItemMukbang::Init(item)) return false;
    // The box stands on the table at its own size; the food keeps its table scale.
    ShowHolder(IsBoxOpen());
    return true;
}

void BlindItemMukbang::OpenItem() {
    if (IsBoxOpen()) return SupermarketItemMukbang::OpenItem();
    auto* box = _blindBox.Get();
    box->gameObject()->SetActive(true);
    // A box that needs three taps returns here on the first two.
    if (!box->OnTapBox()) return;
    if (onOpen) onOpen(dynamic_cast<const BlindShipItemSO*>(_item.get()));
    ShowHolder(true);
    // Comes after onOpen, so a block set by that callback is lifted.
    BlockPick = false;
}

void BlindItemMukbang::OnPointerDown(engine::PointerEventData& e) {
    _pressed = false;
    if (IsDone() || !_item) return;
    // _pressed stays false here, so lifting the same finger never reaches the base class.
    if (!IsBoxOpen()) return OpenItem();
    _pressed = CanPick() && IsOpen();
    SupermarketItemMukbang::OnPointerDown(e);
}

void BlindItemMukbang::OnPointerUp(engine::PointerEventData& e) {
    // A tap on the box lifted nothing: there is nothing to put down.
    if (!_pressed) return;
    _pressed = false;
    SupermarketItemMukbang::OnPointerUp(e);
}

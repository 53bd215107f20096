/*
 * Binds a shelf place to its product and reports taps on it. Awake runs Init with the product the
 * layout stored; Tap then posts the place itself, so listeners read the product from it.
 */
#include "modes/supermarket/SlotShelfCtrl.h"

#include "core/SupermarketItemSO.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/ShopServices.h"
#include "shell/Observer.h"

#include <fmt/format.h>

void SlotShelfCtrl::Awake() {
    Init(_itemSO);
}

bool SlotShelfCtrl::Init(std::shared_ptr<const SupermarketItemSO> item) {
    if (!item) {
        _canPick = false;
        return false;
    }
    _itemSO = std::move(item);
    const std::string icon = _itemSO->GetIcon();
    for (auto& view : _viewItems)
        if (auto* img = view.Get()) {
            img->SetSprite(icon);
            img->SetNativeSize();
        }
    if (auto* t = _priceTxt.Get()) t->SetText(fmt::format("{0}", _itemSO->Price));
    // Each successful Init makes the place pickable again, so SetCanPick(false) has to follow it,
    // Awake's included.
    _canPick = true;
    return true;
}

engine::UIImage* SlotShelfCtrl::GetFirstView() const {
    return _viewItems.empty() ? nullptr : _viewItems.back().Get();
}

void SlotShelfCtrl::Tap() {
    if (!_itemSO || !_canPick) return;
    ShopServices::PlayClick();
    ShopServices::Post(ObserverTopics::OnPickItem, this);
}

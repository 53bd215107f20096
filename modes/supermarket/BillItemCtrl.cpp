/*
 * Keeps one line of the bill: a product, how many of it, and their total price. An unused line
 * takes any product; after the first AddItem() it takes only that one, until ResetBillItem() frees
 * it.
 */
#include "modes/supermarket/BillItemCtrl.h"

#include "core/SupermarketItemSO.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

bool BillItemCtrl::Takes(const SupermarketItemSO& product) const {
    return !_so || _so->IsSameAsset(product);
}

void BillItemCtrl::AddItem(std::shared_ptr<const SupermarketItemSO> product) {
    if (!product) return;
    _so = std::move(product);
    ++_quantity;
    if (auto* t = _itemName.Get()) t->SetText(fmt::format("{0} x{1}", _so->name, _quantity));
    // The price of the whole line: three products at 5 show 15.
    if (auto* t = _itemPrice.Get()) t->SetText(fmt::format("{0}", _so->Price * _quantity));
    auto* rt = engine::RectOf(gameObject());
    // Products may come faster than the animation ends, so each one starts again from scale 1.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(1);
    engine::DOScale(rt, _scaleVal, _timeScale).OnComplete([rt] { rt->SetLocalScale(1); });
}

void BillItemCtrl::ResetBillItem() {
    _quantity = 0;
    if (auto* t = _itemName.Get()) t->SetText("");
    if (auto* t = _itemPrice.Get()) t->SetText("");
    auto* rt = engine::RectOf(gameObject());
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(1);
    gameObject()->SetActive(false);
    _so = nullptr;
}

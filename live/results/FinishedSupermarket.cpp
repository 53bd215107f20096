/*
 * Puts a bought item's icon and table scale into one place on the results table, leaving the place
 * unchanged when there is no item.
 */
#include "live/results/FinishedSupermarket.h"

#include "core/SupermarketItemSO.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

bool FinishedSupermarket::Init(std::shared_ptr<const SupermarketItemSO> item) {
    if (!item) return false;
    Item = std::move(item);
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(Item->GetIcon());
        // Follows the sprite, whose size it takes.
        icon->SetNativeSize();
    }
    if (auto* parent = _iconParent.Get()) parent->SetLocalScale(Item->OffsetScaleOnTable);
    return true;
}

void FinishedSupermarket::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

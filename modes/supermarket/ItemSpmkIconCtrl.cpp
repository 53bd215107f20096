/*
 * Shows a product's sprite by switching on both this object and the picture's own object, and
 * hides it by switching both off.
 */
#include "modes/supermarket/ItemSpmkIconCtrl.h"

#include "core/SupermarketItemSO.h"
#include "engine/ui/UIImage.h"

bool ItemSpmkIconCtrl::ActiveIcon(const SupermarketItemSO* item) {
    if (!item) return false;
    gameObject()->SetActive(true);
    if (auto* img = _IconImg.Get()) {
        auto c = img->Color();
        // Only the alpha is reset; the picture's tint is kept.
        c.a = 1;
        img->SetColor(c);
        img->SetSprite(item->GetIcon());
        // Must follow SetSprite, since the native size comes from the sprite.
        img->SetNativeSize();
        img->gameObject()->SetActive(true);
    }
    return true;
}

void ItemSpmkIconCtrl::DisableIcon() {
    if (auto* img = _IconImg.Get()) img->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

bool ItemSpmkIconCtrl::IsActive() const {
    auto* img = _IconImg.Get();
    return img && img->gameObject()->ActiveInHierarchy();
}

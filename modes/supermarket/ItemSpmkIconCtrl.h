#pragma once
// A product's icon: its whole picture at native size, shown or hidden.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class UIImage;
}
struct SupermarketItemSO;

class ItemSpmkIconCtrl : public engine::Component {
public:
    engine::Handle<engine::UIImage> _IconImg;

    // Full opacity, the product's icon at native size, shown; false (nothing changed) for none.
    bool ActiveIcon(const SupermarketItemSO* item);
    void DisableIcon();
    bool IsActive() const;
    engine::UIImage* Icon() const { return _IconImg.Get(); }
};

#pragma once
// A bought item on the results table: its icon at native size, scaled by the product's own
// table scale.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
class UIImage;
} // namespace engine
struct SupermarketItemSO;

class FinishedSupermarket : public engine::Component {
public:
    engine::Handle<engine::UIImage> _icon;
    engine::Handle<engine::RectTransform> _iconParent;
    std::shared_ptr<const SupermarketItemSO> Item;

    // False for none.
    bool Init(std::shared_ptr<const SupermarketItemSO> item);
    void SetActive(bool isActive);
};

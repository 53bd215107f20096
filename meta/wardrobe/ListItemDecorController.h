#pragma once
// The wardrobe's item list for one kind at a time: one cell per catalogue item, two random coin
// items the player does not own first, then what is owned (catalogue order), then the rest from
// the highest id down.
#include "core/ItemDecorData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class ScrollRect;
}
class ItemDecor;
class ConfirmBuyPopup;

class ListItemDecorController : public engine::Component {
public:
    static constexpr int FeaturedCount = 2;

    // Builds one empty cell under the list (the layout's template).
    std::function<ItemDecor*(engine::GameObject* parent)> itemDecorTemplate;
    engine::Handle<engine::GameObject> content; // the cells' parent
    engine::Handle<engine::ScrollRect> scroll;
    std::vector<engine::Handle<ItemDecor>> listItemDecor; // in the order shown
    const DataItemDecor* dataItemDecor = nullptr;
    std::function<void()> onClickOtherType;
    engine::Handle<ConfirmBuyPopup> confirmBuyPopup;

    void Init(TypeItemDecor type, std::function<void()> onClickOther);
    void SortItems(TypeItemDecor type);
    void DeSpawnListItemDecor();
    TypeItemDecor Type() const { return _type; }

private:
    TypeItemDecor _type = TypeItemDecor::hair;
};

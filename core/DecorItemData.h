#pragma once
// The dish-ingredient catalogue: every ingredient under "SO/DecorItem/" by kind, each kind in
// catalogue (asset-name) order. One shared instance; each recipe screen reloads it when shown.
#include "core/DecorItemSO.h"

#include <map>
#include <memory>
#include <vector>

class DecorItemData {
public:
    static constexpr const char* Folder = "SO/DecorItem/";

    using ItemList = std::vector<std::shared_ptr<const DecorItemSO>>;

    static DecorItemData& Instance();

    // Replaces the map by a fresh load; every kind 0..6 gets a list, possibly empty.
    void ClearData();
    // The catalogue's own list for the kind (callers only read it); an empty list for a kind the
    // map does not hold.
    const ItemList& GetDecorItemByType(DecorType type) const;
    // The ingredient of that kind whose Id is `id` (how the save names an owned ingredient), or
    // none.
    std::shared_ptr<const DecorItemSO> GetDecorItem(DecorType type, int32_t id) const;

private:
    std::map<DecorType, ItemList> _decorItems;
};

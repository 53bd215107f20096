/*
 * Loads the ingredient assets, sorts them into one list per kind, and answers lookups from those
 * lists.
 */
#include "core/DecorItemData.h"

DecorItemData& DecorItemData::Instance() {
    static DecorItemData data;
    return data;
}

// Discards the old lists, so references obtained earlier from GetDecorItemByType must not be used
// after this call.
void DecorItemData::ClearData() {
    _decorItems = {};
    auto loaded = DecorItemSO::LoadFolder(Folder);
    for (int32_t k = 0; k < kDecorTypeCount; ++k) {
        auto type = static_cast<DecorType>(k);
        ItemList& list = _decorItems[type];
        for (auto& item : loaded)
            if (item->ItemType == type) list.push_back(item);
    }
}

const DecorItemData::ItemList& DecorItemData::GetDecorItemByType(DecorType type) const {
    // Static, so the returned reference stays valid after the call.
    static const ItemList empty;
    auto it = _decorItems.find(type);
    return it == _decorItems.end() ? empty : it->second;
}

std::shared_ptr<const DecorItemSO> DecorItemData::GetDecorItem(DecorType type, int32_t id) const {
    for (auto& item : GetDecorItemByType(type))
        if (item->Id == id) return item;
    return nullptr;
}

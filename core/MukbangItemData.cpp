/*
 * Keeps the dishes and the drinks as two static lists that ClearData fills together and Reset
 * empties.
 */
#include "core/MukbangItemData.h"

#include "core/LiveItemListSO.h"

void MukbangItemData::ClearData() {
    auto loaded = MukbangItemSO::LoadFolder(ItemsFolder);
    _items.assign(loaded.begin(), loaded.end());
    auto drinks = LiveItemListSO::Load(DrinkListPath);
    // The former drinks go even when the list fails to load, so none outlive a reload.
    _itemDrinks = drinks ? std::move(drinks->Items) : ItemList{};
}

std::shared_ptr<const MukbangItemSO> MukbangItemData::GetItem(const std::string& name) {
    if (_items.empty()) return nullptr;
    for (auto& item : _items)
        if (item->name == name) return item;
    return _items.front();
}

bool MukbangItemData::IsDrinkType(const MukbangItemSO* item) {
    if (!item) return false;
    // Names are compared, not pointers: the drink list loads its own copy of each record.
    for (auto& drink : _itemDrinks)
        if (drink->name == item->name) return true;
    return false;
}

void MukbangItemData::Reset() {
    _items.clear();
    _itemDrinks.clear();
}

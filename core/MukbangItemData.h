#pragma once
// Registry of the cooked dishes: every edible asset under "SO/cookitem/" and the drinks among them
// (the list "SO/cookitem/drinklist"). Filled by the game manager at start-up; empty before that.
#include "core/MukbangItemSO.h"

#include <memory>
#include <string>
#include <vector>

class MukbangItemData {
public:
    static constexpr const char* ItemsFolder = "SO/cookitem/";
    static constexpr const char* DrinkListPath = "SO/cookitem/drinklist";

    using ItemList = std::vector<std::shared_ptr<const MukbangItemSO>>;

    // Reloads both lists from the asset store.
    static void ClearData();
    // The item with that asset name; the first item when no name matches or the name is empty;
    // none only when nothing is loaded.
    static std::shared_ptr<const MukbangItemSO> GetItem(const std::string& name);
    // The item is one of the drinks (matched by asset name).
    static bool IsDrinkType(const MukbangItemSO* item);

    static const ItemList& Items() { return _items; }
    static const ItemList& ItemDrinks() { return _itemDrinks; }
    // Back to the state before the first load (tests).
    static void Reset();

private:
    static inline ItemList _items;
    static inline ItemList _itemDrinks;
};

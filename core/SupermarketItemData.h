#pragma once
// Registry of the supermarket products: every product under "SO/SupermarketItem-1/" then under
// "SO/SupermarketItem-1/new-food/", the category lists ("drink": "SO/DrinkItems", "gacha":
// "SO/foodgacha") and the blind-bag items ("SO/blindship/blinditemlist"). Empty until the first
// ClearData; each ClearData reloads everything. Records compare by asset path, so a record kept
// from before a reload (the run cache holds some) still answers the category questions.
#include "core/BlindItemListSO.h"
#include "core/SupermarketItemListSO.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SupermarketItemData {
public:
    static constexpr const char* ItemsFolder = "SO/SupermarketItem-1/";
    static constexpr const char* NewFoodFolder = "SO/SupermarketItem-1/new-food/";
    static constexpr const char* BlindListPath = "SO/blindship/blinditemlist";
    static constexpr const char* DrinkType = "drink";
    static constexpr const char* GachaType = "gacha";

    using ItemList = std::vector<std::shared_ptr<SupermarketItemSO>>;

    static void ClearData();
    // The first product with exactly that asset name, or none (also before the first load).
    static std::shared_ptr<const SupermarketItemSO> GetItem(const std::string& name);
    // The first blind-bag item with that asset name, or none.
    static std::shared_ptr<const BlindShipItemSO> GetItemInBlind(const std::string& name);

    // The category list `type` was loaded and holds the item.
    static bool IsType(const std::string& type, const SupermarketItemSO* item);
    static bool IsDrinkItem(const SupermarketItemSO* item) { return IsType(DrinkType, item); }
    static bool IsGachaItem(const SupermarketItemSO* item) { return IsType(GachaType, item); }
    static bool IsBlindBoxItem(const SupermarketItemSO* item);
    static bool IsSecerectFood(const BlindShipItemSO* item) {
        return item && item->IsSecerectFood();
    }
    // Coins a finished product pays in a live session: the bonus flat for a gacha product, else
    // Price + Price × BonusPercent / 100 (halves to even). 0 for no product.
    static int32_t ClaimCoins(const SupermarketItemSO* item);

    static const ItemList& Items() { return _items; }
    static const std::map<std::string, SupermarketItemListSO>& Types() { return _types; }
    static const std::optional<BlindItemListSO>& BlindItemList() { return _blindItemList; }
    // Asset path of each category list.
    static const std::map<std::string, std::string>& TypePaths();
    // Back to the state before the first load (tests).
    static void Reset();

private:
    static inline ItemList _items;
    static inline std::map<std::string, SupermarketItemListSO> _types;
    static inline std::optional<BlindItemListSO> _blindItemList;
};

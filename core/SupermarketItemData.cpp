/*
 * Loads the product catalogue into static containers and answers lookups from them. ClearData
 * reads the products first, because the category lists are loaded against them. Lookups don't
 * trigger a load: while the containers are empty, names give null and category questions give
 * false. There is no locking, so a reload must not overlap a lookup.
 */
#include "core/SupermarketItemData.h"

#include "engine/core/Log.h"

const std::map<std::string, std::string>& SupermarketItemData::TypePaths() {
    static const std::map<std::string, std::string> paths = {{DrinkType, "SO/DrinkItems"},
                                                             {GachaType, "SO/foodgacha"}};
    return paths;
}

void SupermarketItemData::ClearData() {
    ItemList items = SupermarketItemSO::LoadFolder(ItemsFolder);
    // Appended after the first folder, so when both hold the same name GetItem returns the one
    // from ItemsFolder.
    for (auto& item : SupermarketItemSO::LoadFolder(NewFoodFolder))
        items.push_back(std::move(item));
    std::map<std::string, SupermarketItemListSO> types;
    for (auto& [type, path] : TypePaths()) {
        // A list that can't be loaded is left out, and IsType then answers false for its type.
        if (auto list = SupermarketItemListSO::Load(path, items))
            types.emplace(type, std::move(*list));
    }
    _items = std::move(items);
    _types = std::move(types);
    _blindItemList = BlindItemListSO::Load(BlindListPath);
    engine::Log::Info("Supermarket catalogue: {0} products, {1} blind-bag items", _items.size(),
                      _blindItemList ? _blindItemList->Items.size() : 0);
}

std::shared_ptr<const SupermarketItemSO> SupermarketItemData::GetItem(const std::string& name) {
    for (auto& item : _items) {
        if (item->name == name) return item;
    }
    return nullptr;
}

std::shared_ptr<const BlindShipItemSO>
SupermarketItemData::GetItemInBlind(const std::string& name) {
    return _blindItemList ? _blindItemList->Find(name) : nullptr;
}

bool SupermarketItemData::IsType(const std::string& type, const SupermarketItemSO* item) {
    auto it = _types.find(type);
    return it != _types.end() && it->second.Contains(item);
}

bool SupermarketItemData::IsBlindBoxItem(const SupermarketItemSO* item) {
    return _blindItemList && _blindItemList->Contains(item);
}

int32_t SupermarketItemData::ClaimCoins(const SupermarketItemSO* item) {
    if (!item) return 0;
    // With price 20 and BonusPercent 50, a gacha product pays 50 and any other pays 20 + 10 = 30.
    return IsGachaItem(item) ? item->BonusPercent : item->RewardCoins();
}

void SupermarketItemData::Reset() {
    _items.clear();
    _types.clear();
    _blindItemList.reset();
}

#pragma once
// A list asset of products ({"Type": "SupermarketItemListSO", "Items": [asset paths]}): the drinks
// ("SO/DrinkItems") and the dessert-machine prizes ("SO/foodgacha").
#include "core/SupermarketItemSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SupermarketItemListSO {
    static constexpr const char* Kind = "SupermarketItemListSO";
    using Known = std::vector<std::shared_ptr<SupermarketItemSO>>;

    std::string name;
    std::vector<std::shared_ptr<SupermarketItemSO>> Items;

    bool Contains(const SupermarketItemSO* item) const;
    // Authoring: orders Items by asset name.
    void SortByName();
    // Authoring: refreshes Emotion, EatSound, Price and BonusPercent from a product table
    // ({"Items": [{"Name", "Emotion", "EatSound", "Price", "BonusPercent"}]}), matching products
    // by asset name. Rows naming no product are warned about and skipped. False (warned, nothing
    // changed) when the text is not such a table.
    bool ImportTable(const std::string& text);

    // Entries already loaded (`known`, matched by asset path) are shared instead of loaded again,
    // so a list and the registry hold the same records. Entries that cannot be loaded are logged
    // and left out; none (logged) when the list asset is missing or malformed.
    static std::optional<SupermarketItemListSO> Load(const std::string& path,
                                                     const Known& known = {});
};

// Helpers shared with the blind-bag list.
namespace catalogue {
// The "Items" array of paths of a list asset, or none (logged) when missing or malformed.
std::optional<std::vector<std::string>> ReadListPaths(const std::string& path,
                                                      const char* expectedKind);
// The "Items" array of an authoring table, or none (warned) when the text is not such a table.
std::optional<nlohmann::json> ReadTableRows(const std::string& text);
} // namespace catalogue

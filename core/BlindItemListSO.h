#pragma once
// The list asset of every blind-bag item ({"Type": "BlindItemListSO", "Items": [asset paths]},
// "SO/blindship/blinditemlist").
#include "core/BlindShipItemSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BlindItemListSO {
    static constexpr const char* Kind = "BlindItemListSO";

    std::string name;
    std::vector<std::shared_ptr<BlindShipItemSO>> Items;

    bool Contains(const SupermarketItemSO* item) const;
    // The first item with that asset name, or none.
    std::shared_ptr<BlindShipItemSO> Find(const std::string& itemName) const;
    // Authoring: orders Items by Id, ascending; equal ids keep their order.
    void Sort();
    // Authoring: refreshes the items from a blind-bag table ({"Items": [{"Id", "BlindType",
    // "Name", "Emotion", "EatSound", "Price", "BonusPercent", "OffsetScaleOnTable"}]}). Table rows
    // and items are both taken in name order and paired by position; the import stops at the
    // first pair whose names differ, keeping the pairs before it. False when the text is not
    // such a table (nothing changed) or when it stopped at a mismatch.
    bool ImportTable(const std::string& text);

    // Items that cannot be loaded, or are not blind-bag items, are logged and left out; none
    // (logged) when the list asset is missing or malformed.
    static std::optional<BlindItemListSO> Load(const std::string& path);
};

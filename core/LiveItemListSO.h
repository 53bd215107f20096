#pragma once
// A list asset of edible items ({"Type": "LiveItemListSO", "Items": [asset paths]}), such as the
// drinks of the cooking mode ("SO/cookitem/drinklist").
#include "core/MukbangItemSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct LiveItemListSO {
    static constexpr const char* Kind = "LiveItemListSO";

    std::string name;
    std::vector<std::shared_ptr<const MukbangItemSO>> Items;

    // The list with every item it names loaded; items that cannot be loaded are logged and left
    // out. None (logged) when the list asset itself is missing or malformed.
    static std::optional<LiveItemListSO> Load(const std::string& path);
};

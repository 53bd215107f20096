#pragma once
// A list asset of dish ingredients ({"Type": "CookItemListSO", "Items": [asset paths]}). On load
// the list is regrouped by kind (kind number ascending, each group in list order) and every
// ingredient's Id becomes its position within its group.
#include "core/DecorItemSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct CookItemListSO {
    static constexpr const char* Kind = "CookItemListSO";

    std::string name;
    std::vector<std::shared_ptr<DecorItemSO>> Items;

    void Regroup();
    // The regrouped list; ingredients that cannot be loaded are logged and left out. None
    // (logged) when the list asset is missing or malformed.
    static std::optional<CookItemListSO> Load(const std::string& path);
};

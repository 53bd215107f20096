#include "core/CookMukbangItemSO.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, CookMukbangItemSO& so) {
    from_json(j, static_cast<MukbangItemSO&>(so));
    so.ShelfName = j.value("ShelfName", std::string());
    so.Tool = j.value("Tool", std::string());
    so.Price = j.value("Price", 0);
    so.BonusPercent = j.value("BonusPercent", 0);
    so.OffsetScaleOnTable = j.value("OffsetScaleOnTable", 1.0f);
}

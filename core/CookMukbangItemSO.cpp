/*
 * Reads a cooked dish from JSON: the shared MukbangItemSO fields through the base reader first,
 * then its own fields, with a default for each one absent.
 */
#include "core/CookMukbangItemSO.h"

#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, CookMukbangItemSO& so) {
    from_json(j, static_cast<MukbangItemSO&>(so));
    so.ShelfName = j.value("ShelfName", std::string());
    so.Tool = j.value("Tool", std::string());
    so.Price = engine::JsonInt32Or(j, "Price", 0);
    so.BonusPercent = engine::JsonInt32Or(j, "BonusPercent", 0);
    so.OffsetScaleOnTable = engine::JsonFloatOr(j, "OffsetScaleOnTable", 1.0f);
}

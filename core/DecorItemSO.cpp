/*
 * Reads dish ingredients from JSON assets, one at a time or a whole folder, and provides the
 * helpers that name kinds and pick sprites. Both loaders check the "Type" tag before Read converts
 * the JSON, so other assets never reach the conversion. They differ in how they report: Load logs
 * a wrong type, while LoadFolder passes over it because a folder may hold other assets.
 */
#include "core/DecorItemSO.h"

#include "core/MukbangItemSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {
// Checks the tag's type first: value() would throw out of the loader for a non-text "Type".
bool IsDecorAsset(const nlohmann::json& j) {
    auto t = j.is_object() ? j.find("Type") : j.end();
    return t != j.end() && t->is_string() && t->get_ref<const std::string&>() == DecorItemSO::Kind;
}

std::shared_ptr<DecorItemSO> Read(const nlohmann::json& j, const std::string& path) {
    auto so = engine::AssetStore::Convert<DecorItemSO>(j, path);
    if (!so) return nullptr;
    // The name comes from the path rather than the JSON, so it is set after the conversion.
    so->name = AssetNameOf(path);
    return std::make_shared<DecorItemSO>(std::move(*so));
}
} // namespace

std::shared_ptr<DecorItemSO> DecorItemSO::Load(const std::string& path) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return nullptr;
    if (!IsDecorAsset(*j)) {
        engine::Log::Error("Asset {0} is not a dish ingredient", path);
        return nullptr;
    }
    return Read(*j, path);
}

std::vector<std::shared_ptr<DecorItemSO>> DecorItemSO::LoadFolder(const std::string& folder) {
    std::vector<std::shared_ptr<DecorItemSO>> out;
    for (auto& path : engine::AssetStore::ListFolder(folder)) {
        auto j = engine::AssetStore::LoadJson(path);
        if (!j || !IsDecorAsset(*j)) continue;
        // An asset that fails to convert is left out, so the result holds no null pointers.
        if (auto so = Read(*j, path)) out.push_back(std::move(so));
    }
    return out;
}

void from_json(const nlohmann::json& j, DecorItemSO& so) {
    using Sprites = std::vector<std::string>;
    so.Id = engine::JsonInt32Or(j, "Id", 0);
    // The number is cast without a range check. An item with an unknown kind still loads, but
    // DecorItemData puts it in none of its lists.
    so.ItemType = static_cast<DecorType>(engine::JsonInt32Or(j, "ItemType", 0));
    // value() uses the fallback only when the key is absent; a key holding another JSON type
    // throws.
    so.Icon = j.value("Icon", std::string());
    so.ItemIMG = j.value("ItemIMG", std::string());
    so.ItemIMGFlour = j.value("ItemIMGFlour", Sprites{});
    so.ItemIMGCookeds = j.value("ItemIMGCookeds", Sprites{});
    so.ItemIMGSauce = j.value("ItemIMGSauce", Sprites{});
    so.Price = engine::JsonInt32Or(j, "Price", 0);
    so.LevelRequire = engine::JsonInt32Or(j, "LevelRequire", 0);
    so.UnlockType = static_cast<UnlockType>(engine::JsonInt32Or(j, "UnlockType", 0));
    so.Name = j.value("Name", std::string());
    so.EventShowItem = j.value("EventShowItem", std::string());
}

std::string SpriteAt(const std::vector<std::string>& sprites, int32_t index) {
    // An index equal to the size is already out of range, and an empty list rejects every index.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return {};
    return sprites[static_cast<size_t>(index)];
}

std::string_view ToString(DecorType type) {
    // The order must match the DecorType numbers, which serve as indexes here.
    static constexpr std::array<std::string_view, kDecorTypeCount> names = {
        "Chicken", "Flour", "Sauce", "Noodle", "Vegetable", "Meat", "Water"};
    auto i = static_cast<int32_t>(type);
    return i >= 0 && i < kDecorTypeCount ? names[static_cast<size_t>(i)] : "?";
}

std::string_view ToString(UnlockType type) {
    switch (type) {
    case UnlockType::Free:
        return "Free";
    case UnlockType::Coin:
        return "Coin";
    case UnlockType::Ads:
        return "Ads";
    }
    // Reached when a number outside the enum was cast to UnlockType, as from_json can do.
    return "?";
}

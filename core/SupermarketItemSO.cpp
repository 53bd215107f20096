/*
 * Turns JSON assets into product records, identifies them by path and computes what they earn.
 * Both loaders register the product kinds, let MukbangItemSO do the reading, and pass the result
 * through AsProduct, which filters by type and stamps the normalised path. Later comparisons
 * depend on that stamp.
 */
#include "core/SupermarketItemSO.h"

#include "core/BlindShipItemSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {
// Builds the concrete type but returns the base pointer that registration shares; AsProduct casts
// it back.
template <typename T> std::shared_ptr<MukbangItemSO> Read(const nlohmann::json& j) {
    auto so = std::make_shared<T>();
    from_json(j, *so);
    return so;
}

std::shared_ptr<SupermarketItemSO> AsProduct(std::shared_ptr<MukbangItemSO> item,
                                             const std::string& path) {
    // Blind-bag items pass this cast because they derive from the product type; other kinds give
    // null.
    auto product = std::dynamic_pointer_cast<SupermarketItemSO>(std::move(item));
    if (product) product->AssetPath = NormalAssetPath(path);
    return product;
}
} // namespace

std::string NormalAssetPath(std::string path) {
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    // Slashes go first, so "SO/a/b.json/" also becomes "SO/a/b".
    if (NameEndsWith(path, ".json")) path.resize(path.size() - 5);
    return path;
}

int32_t RewardCoins(int32_t price, int32_t bonusPercent) {
    // price * (100 + bonus) fits in 64 bits for every pair of 32-bit inputs.
    const int64_t scaled = int64_t{price} * (int64_t{100} + bonusPercent);
    int64_t q = scaled / 100, r = scaled % 100; // truncated toward zero
    // A tie moves away from zero only when q is odd: 30 at 25% gives 3750, so 37 remainder 50
    // becomes 38, while 18 at 25% gives 22 remainder 50 and stays 22. Negative remainders mirror
    // this below.
    if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
    if (r < -50 || (r == -50 && q % 2 != 0)) --q;
    return static_cast<int32_t>(std::clamp<int64_t>(q, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t SupermarketItemSO::RewardCoins() const {
    // The leading :: is needed because the member function hides the free one of the same name.
    return ::RewardCoins(Price, BonusPercent);
}

void SupermarketItemSO::Reverse() {
    std::reverse(Steps.begin(), Steps.end());
}

bool SupermarketItemSO::IsSameAsset(const SupermarketItemSO& other) const {
    if (this == &other) return true;
    // Without the empty check, any two records built in code would count as the same asset.
    return !AssetPath.empty() && AssetPath == other.AssetPath;
}

void SupermarketItemSO::RegisterKinds() {
    MukbangItemSO::RegisterKind(SupermarketItemSO::Kind, Read<SupermarketItemSO>);
    MukbangItemSO::RegisterKind(BlindShipItemSO::Kind, Read<BlindShipItemSO>);
}

std::shared_ptr<SupermarketItemSO> SupermarketItemSO::Load(const std::string& path) {
    RegisterKinds();
    auto item = MukbangItemSO::Load(NormalAssetPath(path));
    if (!item) return nullptr;
    auto product = AsProduct(item, path);
    if (!product) engine::Log::Error("Asset {0} is not a supermarket product", path);
    return product;
}

std::vector<std::shared_ptr<SupermarketItemSO>>
SupermarketItemSO::LoadFolder(const std::string& folder) {
    RegisterKinds();
    std::vector<std::shared_ptr<SupermarketItemSO>> out;
    const std::string dir = NormalAssetPath(folder);
    // Other edible kinds may sit beside the products; list assets are skipped by the base loader.
    for (auto& item : MukbangItemSO::LoadFolder(dir)) {
        // The path is built before the move, which leaves item null.
        std::string path = dir + "/" + item->name;
        if (auto product = AsProduct(std::move(item), path)) out.push_back(std::move(product));
    }
    return out;
}

void from_json(const nlohmann::json& j, SupermarketItemSO& so) {
    // The cast selects the base overload; without it this function would call itself forever.
    from_json(j, static_cast<MukbangItemSO&>(so));
    so.ShelfName = j.value("ShelfName", std::string());
    so.Tool = j.value("Tool", std::string());
    so.Price = engine::JsonInt32Or(j, "Price", 0);
    so.BonusPercent = engine::JsonInt32Or(j, "BonusPercent", 0);
    so.OffsetScaleOnTable = engine::JsonFloatOr(j, "OffsetScaleOnTable", 1.0f);
}

void from_json(const nlohmann::json& j, BlindShipItemSO& so) {
    from_json(j, static_cast<SupermarketItemSO&>(so));
    so.Id = engine::JsonInt32Or(j, "Id", 0);
    so.BlindType = static_cast<BlindType>(engine::JsonInt32Or(j, "BlindType", 0));
}

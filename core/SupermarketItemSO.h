#pragma once
// A packaged product: sold in the supermarket, drawn from the dessert machine, sent by mail and
// eaten in the supermarket, blind-bag and travel live sessions. A data asset
// ({"Type": "SupermarketItemSO", ...}); its asset name is its identity, as for every edible item.
#include "core/MukbangItemSO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SupermarketItemSO : MukbangItemSO {
    static constexpr const char* Kind = "SupermarketItemSO";

    std::string ShelfName; // the shelf label; kept with the product, nothing reads it
    std::string Tool;      // sprite held to the mouth; empty: the product picture itself is held
    int32_t Price = 0;
    int32_t BonusPercent = 0;
    float OffsetScaleOnTable = 1.0f;
    // Where the record was loaded from ("SO/SupermarketItem-1/Cola"). Two assets in different
    // folders may share a name (a product and a blind-bag item), so lists match records by path.
    std::string AssetPath;

    // Coins the product earns when finished in a live session (gacha products pay their bonus
    // flat instead; the registry knows which they are).
    int32_t RewardCoins() const;
    // Authoring: the pictures in the opposite order.
    void Reverse();
    // The same asset (by path when both were loaded from the store, else the same record).
    bool IsSameAsset(const SupermarketItemSO& other) const;

    // Teaches MukbangItemSO::Load the product kinds (harmless to call again).
    static void RegisterKinds();
    // One product (or blind-bag item) by path; none (logged) when missing or of another kind.
    static std::shared_ptr<SupermarketItemSO> Load(const std::string& path);
    // Every product directly in the folder, in asset-name order; other kinds are skipped.
    static std::vector<std::shared_ptr<SupermarketItemSO>> LoadFolder(const std::string& folder);
};

// Price + Price × BonusPercent / 100 rounded to the nearest integer, halves to even. Worked in
// exact integers so large prices round like small ones; a result beyond the int32 range is
// clamped to it.
int32_t RewardCoins(int32_t price, int32_t bonusPercent);

// "SO/a/b/", "SO/a/b.json" and "SO/a/b" name the same asset: all give "SO/a/b".
std::string NormalAssetPath(std::string path);

void from_json(const nlohmann::json& j, SupermarketItemSO& so);

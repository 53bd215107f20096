#pragma once
// The table of mail kinds. The mailbox in the save stores kind ids; the gift draw picks an id from
// 1 to the number of kinds - 1, so kinds are numbered 0 .. n-1 and kind 0 is only ever the
// fallback.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class MailType : int32_t { Coin = 1, Food = 2, Skin = 3 };

struct ItemMailData {
    int32_t Id = 0;
    ::MailType MailType = ::MailType::Coin;
    int32_t CoinReward = 0;  // coins of a Coin mail
    int32_t LevelReward = 0; // kept in the data; nothing reads it
    std::string Name;        // name of the food of a Food mail
    // Asset name of the product a Food mail gives (a supermarket or blind-bag product), resolved
    // through the product catalogue.
    std::string ItemsRewad;
    int32_t IdDecor = 0;     // kept in the data; nothing reads it
    std::string DecorReward; // asset name of a wardrobe item; kept in the data, nothing reads it

    // The game can hand this mail over: a coin mail with coins, a food mail with a food. Other
    // kinds (wardrobe mails) have no way to leave the mailbox, so they are never drawn.
    bool CanGive() const;
};

struct DataMailReward {
    static constexpr const char* AssetPath = "SO/Mail/DataMailReward";

    std::vector<ItemMailData> ItemMailDatas;

    // The kind a stored id names: the first with that Id, else the first kind; none when the
    // table is empty.
    const ItemMailData* KindFor(int32_t mailId) const;
    // The ids the gift draw may append: 1 .. n-1 whose kind can be given, in order.
    std::vector<int32_t> GiftIds() const;

    static std::optional<DataMailReward> Load(); // from AssetPath, logged when missing or malformed
};

void from_json(const nlohmann::json& j, ItemMailData& d);
void from_json(const nlohmann::json& j, DataMailReward& d);

/*
 * Turns the mail-kind JSON into a table and answers which kind a stored id means and which ids a
 * gift may draw. Load leads to the from_json overloads, where Id and MailType are required and the
 * other fields keep their defaults when absent or null. GiftIds runs each candidate through
 * KindFor and CanGive, so an id without a row of its own is judged by the first row.
 */
#include "core/DataMailReward.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace {
template <typename T> void Opt(const nlohmann::json& j, const char* name, T& out) {
    if (auto it = j.find(name); it != j.end() && !it->is_null()) {
        if constexpr (std::is_same_v<T, int32_t>)
            out = engine::JsonInt32(*it);
        else
            out = it->get<T>();
    }
}
} // namespace

void from_json(const nlohmann::json& j, ItemMailData& d) {
    d.Id = engine::JsonInt32(j.at("Id"));
    d.MailType = static_cast<MailType>(engine::JsonInt32(j.at("MailType")));
    Opt(j, "CoinReward", d.CoinReward);
    Opt(j, "LevelReward", d.LevelReward);
    Opt(j, "Name", d.Name);
    Opt(j, "ItemsRewad", d.ItemsRewad);
    Opt(j, "IdDecor", d.IdDecor);
    Opt(j, "DecorReward", d.DecorReward);
}

void from_json(const nlohmann::json& j, DataMailReward& d) {
    d.ItemMailDatas = j.at("ItemMailDatas").get<std::vector<ItemMailData>>();
}

bool ItemMailData::CanGive() const {
    switch (MailType) {
    case ::MailType::Coin:
        return CoinReward > 0;
    case ::MailType::Food:
        return !ItemsRewad.empty();
    default:
        return false;
    }
}

const ItemMailData* DataMailReward::KindFor(int32_t mailId) const {
    for (const auto& kind : ItemMailDatas)
        if (kind.Id == mailId) return &kind;
    return ItemMailDatas.empty() ? nullptr : &ItemMailDatas.front();
}

std::vector<int32_t> DataMailReward::GiftIds() const {
    std::vector<int32_t> ids;
    int32_t n = static_cast<int32_t>(ItemMailDatas.size());
    // Starts at 1, so kind 0 is not offered under its own id. With two rows whose ids are 0 and 7,
    // only 1 is tried, and KindFor resolves it to row 0.
    for (int32_t id = 1; id < n; ++id)
        if (const auto* kind = KindFor(id); kind && kind->CanGive()) ids.push_back(id);
    return ids;
}

std::optional<DataMailReward> DataMailReward::Load() {
    return engine::AssetStore::LoadData<DataMailReward>(AssetPath);
}

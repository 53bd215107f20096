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

std::optional<DataMailReward> DataMailReward::Load() {
    return engine::AssetStore::LoadData<DataMailReward>(AssetPath);
}

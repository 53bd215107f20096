/*
 * Reads the sound table and answers lookups on it; the music roles are separate fields, the
 * effects a plain list of names.
 */
#include "core/GameSoundSO.h"

#include "engine/core/AssetStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// A linear, case-sensitive search.
std::string GameSoundSO::GetSound(const std::string& name) const {
    auto it = std::find(Sounds.begin(), Sounds.end(), name);
    return it == Sounds.end() ? std::string() : *it;
}

std::vector<std::string> GameSoundSO::MusicTracks() const {
    return {BG_Supermarket, BG_Shipping, BG_Home, BG_Live, BG_PartimeJob, BG_COOK};
}

std::optional<GameSoundSO> GameSoundSO::Load() {
    return engine::AssetStore::LoadData<GameSoundSO>(AssetPath);
}

// The six music keys are required, since at() throws on a missing one and the load then fails.
// Sounds may be absent, which gives an empty list.
void from_json(const nlohmann::json& j, GameSoundSO& so) {
    so.BG_Supermarket = j.at("BG_Supermarket").get<std::string>();
    so.BG_Shipping = j.at("BG_Shipping").get<std::string>();
    so.BG_Home = j.at("BG_Home").get<std::string>();
    so.BG_Live = j.at("BG_Live").get<std::string>();
    so.BG_PartimeJob = j.at("BG_PartimeJob").get<std::string>();
    so.BG_COOK = j.at("BG_COOK").get<std::string>();
    so.Sounds = j.value("Sounds", std::vector<std::string>{});
}

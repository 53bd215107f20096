/*
 * Reads a character's two sound tables and answers clip lookups from them. from_json runs the same
 * ReadTable for both, and since empty clips never enter a map there, the getters treat them like
 * absent types: a warning and an empty string.
 */
#include "core/CharacterSoundSO.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace {
template <typename Enum>
std::map<Enum, std::string> ReadTable(const nlohmann::json& j, const char* field) {
    std::map<Enum, std::string> out;
    // A missing field gives an empty table, while a row without Clip throws. Type is read only
    // when Clip has text, and the last such row wins for a repeated Type.
    for (auto& row : j.value(field, nlohmann::json::array())) {
        auto clip = row.at("Clip").get<std::string>();
        if (!clip.empty()) out[static_cast<Enum>(engine::JsonInt32(row.at("Type")))] = clip;
    }
    return out;
}
} // namespace

std::string CharacterSoundSO::GetEatSound(SoundType type) const {
    auto it = EatSounds.find(type);
    if (it != EatSounds.end()) return it->second;
    engine::Log::Warning("Eat sound not found for type: {0}", ToString(type));
    return {};
}

std::string CharacterSoundSO::GetEmotionSound(EmotionType type) const {
    auto it = EmotionSounds.find(type);
    if (it != EmotionSounds.end()) return it->second;
    engine::Log::Warning("Emotion sound not found for type: {0}", ToString(type));
    return {};
}

std::optional<CharacterSoundSO> CharacterSoundSO::Load(const std::string& path) {
    return engine::AssetStore::LoadData<CharacterSoundSO>(path);
}

void from_json(const nlohmann::json& j, CharacterSoundSO& so) {
    so.EatSounds = ReadTable<SoundType>(j, "EatSounds");
    so.EmotionSounds = ReadTable<EmotionType>(j, "EmotionSounds");
}

#pragma once
// A character's sound table: bite sounds by SoundType and reaction sounds by EmotionType, as clip
// names (sounds/<name>.wav). One table for the streamer ("SO/Sound/CharacterSound"), one for the
// pet ("SO/Sound/PetSound").
//
// Asset: {"EatSounds": [{"Type": 2, "Clip": "chew"}, ...], "EmotionSounds": [...]}.
#include "core/EmotionType.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>

struct CharacterSoundSO {
    static constexpr const char* StreamerPath = "SO/Sound/CharacterSound";
    static constexpr const char* PetPath = "SO/Sound/PetSound";

    std::map<SoundType, std::string> EatSounds;
    std::map<EmotionType, std::string> EmotionSounds;

    // The clip stored for the type; empty, with the warning "Eat sound not found for type: {0}"
    // (or "Emotion sound not found ..."), when the table holds none.
    std::string GetEatSound(SoundType type) const;
    std::string GetEmotionSound(EmotionType type) const;

    static std::optional<CharacterSoundSO> Load(const std::string& path);
};

void from_json(const nlohmann::json& j, CharacterSoundSO& so);

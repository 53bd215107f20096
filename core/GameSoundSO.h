#pragma once
// The game's sound table ("SO/Sound/GameSound"): the music track of each role and the effects the
// screens play by name, as clip names (sounds/<name>.wav).
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

struct GameSoundSO {
    static constexpr const char* AssetPath = "SO/Sound/GameSound";

    std::string BG_Supermarket;
    std::string BG_Shipping;
    std::string BG_Home; // home and room decoration
    std::string BG_Live;
    std::string BG_PartimeJob;
    std::string BG_COOK;
    std::vector<std::string> Sounds;

    // The first effect named exactly `name`; empty (and silent) when none is.
    std::string GetSound(const std::string& name) const;
    const std::string& GetHomeSound() const { return BG_Home; }
    // Every music track, in field order (the content audit walks them).
    std::vector<std::string> MusicTracks() const;

    static std::optional<GameSoundSO> Load(); // from AssetPath, logged when missing or malformed
};

void from_json(const nlohmann::json& j, GameSoundSO& so);

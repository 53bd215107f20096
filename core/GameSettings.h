#pragma once
// Tunables of the game's data side, kept in the data asset "SO/Settings/GameSettings" rather than
// in code.
#include <optional>
#include <string>
#include <string_view>

struct GameSettings {
    static constexpr const char* AssetPath = "SO/Settings/GameSettings";

    // The save file's scrambling key: six capital letters or digits. A file written with one key
    // reads only with the same key, so it must not change between releases.
    std::string KEY;

    static bool IsValidKey(std::string_view key);
    // Loads the asset; none (logged) when it is missing, malformed or holds an invalid key.
    static std::optional<GameSettings> Load();
};

/*
 * Loads the settings asset and hands back its key only when the key passes the format check.
 */
#include "core/GameSettings.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

bool GameSettings::IsValidKey(std::string_view key) {
    if (key.size() != 6) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::optional<GameSettings> GameSettings::Load() {
    auto j = engine::AssetStore::LoadJson(AssetPath);
    if (!j) return std::nullopt;
    auto key = j->find("KEY");
    // On JSON that is not an object, find gives end(), and the tests run left to right, so the
    // string is read only once it is known to be one.
    if (!j->is_object() || key == j->end() || !key->is_string() ||
        !IsValidKey(key->get_ref<const std::string&>())) {
        engine::Log::Error("Malformed asset {0}: KEY must be six capital letters or digits",
                           AssetPath);
        return std::nullopt;
    }
    GameSettings s;
    s.KEY = key->get<std::string>();
    return s;
}

#include "shell/GameManager.h"

#include "engine/core/Log.h"

#include "core/MukbangItemData.h"
// The supermarket registry is being added; the start-up rebuild picks it up once it exists.
#if __has_include("core/SupermarketItemData.h")
#include "core/SupermarketItemData.h"
#define NOMCAST_HAS_SUPERMARKET_ITEMS 1
#endif

namespace {
template <typename T> const T& OrEmpty(const std::shared_ptr<const T>& p) {
    static const T empty{};
    return p ? *p : empty;
}
template <typename T, typename F> void Fill(std::shared_ptr<const T>& slot, F load) {
    if (slot) return;
    if (auto t = load()) slot = std::make_shared<const T>(std::move(*t));
}
} // namespace

void GameManager::Awake() {
    LoadTables();
    ReloadItemRegistries();
}

void GameManager::LoadTables() {
    Fill(_levelSO, [] { return ::LevelSO::Load(); });
    Fill(_dataMailReward, [] { return ::DataMailReward::Load(); });
    Fill(_mukbangSound, [] { return CharacterSoundSO::Load(CharacterSoundSO::StreamerPath); });
    Fill(_petSound, [] { return CharacterSoundSO::Load(CharacterSoundSO::PetPath); });
    Fill(_gameSound, [] { return GameSoundSO::Load(); });
}

const CharacterSoundSO& GameManager::CharSound() const {
    return OrEmpty(_mukbangSound);
}
const CharacterSoundSO& GameManager::PetSound() const {
    return OrEmpty(_petSound);
}
const GameSoundSO& GameManager::GameSound() const {
    return OrEmpty(_gameSound);
}

int GameManager::ReloadItemRegistries() {
    int reloaded = 1;
    MukbangItemData::ClearData();
#ifdef NOMCAST_HAS_SUPERMARKET_ITEMS
    SupermarketItemData::ClearData();
    ++reloaded;
#else
    engine::Log::Info("Supermarket registry not built yet: nothing to reload");
#endif
    return reloaded;
}

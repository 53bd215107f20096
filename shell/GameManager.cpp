/*
 * Fills five shared tables and passes them from LoadAhead to the next manager through one static
 * holder. Awake moves waiting tables into its own slots, or loads them and rebuilds the registries
 * when none wait. A slot that is already filled is kept, so LoadTables can run repeatedly. The
 * holder has no lock, so a thread running LoadAhead must finish before a manager wakes.
 */
#include "shell/GameManager.h"

#include "engine/core/Log.h"

#include "core/MukbangItemData.h"
// The supermarket registry is being added; the start-up rebuild picks it up once it exists.
#if __has_include("core/SupermarketItemData.h")
#include "core/SupermarketItemData.h"
#define NOMCAST_HAS_SUPERMARKET_ITEMS 1
#endif

namespace {
// The empty table is static, so the returned reference stays valid when the slot is null.
template <typename T> const T& OrEmpty(const std::shared_ptr<const T>& p) {
    static const T empty{};
    return p ? *p : empty;
}
// A failed load leaves the slot null, so the next call tries again.
template <typename T, typename F> void Fill(std::shared_ptr<const T>& slot, F load) {
    if (slot) return;
    if (auto t = load()) slot = std::make_shared<const T>(std::move(*t));
}
// A table the scene set wins, and the one loaded ahead is released either way.
template <typename T> void Take(std::shared_ptr<const T>& slot, std::shared_ptr<const T>& ahead) {
    if (!slot) slot = std::move(ahead);
    ahead.reset();
}

struct Tables {
    std::shared_ptr<const ::LevelSO> level;
    std::shared_ptr<const ::DataMailReward> mail;
    std::shared_ptr<const CharacterSoundSO> streamer, pet;
    std::shared_ptr<const GameSoundSO> game;
    bool ready = false; // loaded, registries rebuilt, not yet taken
};
Tables& Ahead() {
    static Tables t;
    return t;
}

void FillTables(Tables& t) {
    Fill(t.level, [] { return ::LevelSO::Load(); });
    Fill(t.mail, [] { return ::DataMailReward::Load(); });
    Fill(t.streamer, [] { return CharacterSoundSO::Load(CharacterSoundSO::StreamerPath); });
    Fill(t.pet, [] { return CharacterSoundSO::Load(CharacterSoundSO::PetPath); });
    Fill(t.game, [] { return GameSoundSO::Load(); });
}
} // namespace

void GameManager::Awake() {
    Tables& ahead = Ahead();
    if (ahead.ready) {
        Take(_levelSO, ahead.level);
        Take(_dataMailReward, ahead.mail);
        Take(_mukbangSound, ahead.streamer);
        Take(_petSound, ahead.pet);
        Take(_gameSound, ahead.game);
        ahead.ready = false;
        LoadTables(); // whatever failed ahead tries once more
        // Leaves before the rebuild, since LoadAhead did it and clearing again would drop the
        // items it loaded.
        return;
    }
    LoadTables();
    ReloadItemRegistries();
}

void GameManager::LoadAhead() {
    Tables t;
    FillTables(t);
    ReloadItemRegistries();
    t.ready = true;
    // Replaces the whole holder, so an earlier hand-over that nobody took is dropped.
    Ahead() = std::move(t);
}

bool GameManager::LoadedAhead() {
    return Ahead().ready;
}

void GameManager::LoadTables() {
    Tables t{_levelSO, _dataMailReward, _mukbangSound, _petSound, _gameSound};
    FillTables(t);
    _levelSO = t.level;
    _dataMailReward = t.mail;
    _mukbangSound = t.streamer;
    _petSound = t.pet;
    _gameSound = t.game;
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

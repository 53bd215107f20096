#pragma once
// The shared tables many screens read (level table, mail table, sound tables), and the rebuild of
// the item registries when the scene starts. Lives in the loading scene and in "GamePlayScene".
#include "core/CharacterSoundSO.h"
#include "core/DataMailReward.h"
#include "core/GameSoundSO.h"
#include "core/LevelSO.h"
#include "shell/SceneSingleton.h"

#include <memory>

class GameManager : public SceneSingleton<GameManager> {
public:
    std::shared_ptr<const ::LevelSO> _levelSO;
    std::shared_ptr<const ::DataMailReward> _dataMailReward;
    std::shared_ptr<const CharacterSoundSO> _mukbangSound;
    std::shared_ptr<const CharacterSoundSO> _petSound;
    std::shared_ptr<const GameSoundSO> _gameSound;

    const ::LevelSO* LevelSO() const { return _levelSO.get(); }
    const ::DataMailReward* DataMailReward() const { return _dataMailReward.get(); }
    // Empty tables (never null) when the scene and the assets have none.
    const CharacterSoundSO& CharSound() const;
    const CharacterSoundSO& PetSound() const;
    const GameSoundSO& GameSound() const;
    std::shared_ptr<const ::LevelSO> LevelTable() const { return _levelSO; }
    std::shared_ptr<const ::DataMailReward> MailTable() const { return _dataMailReward; }

    // Fills the tables the scene left empty from their assets.
    void LoadTables();
    // Rebuilds the edible-item and supermarket registries from the asset store, dropping what they
    // held. Returns how many of the two registries exist in this build.
    static int ReloadItemRegistries();
    // Loads the tables and rebuilds the item registries ahead of the scene, on a worker thread
    // while the window opens (nothing else may read them meanwhile). The next GameManager to wake
    // takes what this loaded instead of loading it again.
    static void LoadAhead();
    // LoadAhead ran and no GameManager has taken its tables yet.
    static bool LoadedAhead();

protected:
    void Awake() override;
};

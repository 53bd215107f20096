/*
 * Brackets the building of a recipe demo's own panels. StartRecipeDemo brings up the managers,
 * resets the demo's save and hands back the UIManager; the caller builds its recipe screen on
 * that, then FinishRecipeDemo adds the overlays and fills the static DataCache that describes the
 * run. The recipe screen is shown after both have run.
 */
#include "app/demos/RecipeDemoSupport.h"

#include "core/DataManager.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/ObjectPool.h"
#include "shell/Observer.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

namespace demos {

UIManager* StartRecipeDemo(const std::string& folder, int level) {
    // Built inactive, so the registrar wakes first and registers the rest before they wake.
    auto* managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<SceneSingletonRegistrar>();
    managers->AddComponent<GameManager>();
    managers->AddComponent<DataManagerComponent>();
    managers->AddComponent<AudioManager>();
    managers->AddComponent<Observer>();
    managers->AddComponent<ObjectPool>();
    managers->SetActive(true);

    DataManager& data = DataManagerComponent::Instance()->Data();
    // The folder is switched before the reset, so that ResetData works on the demo's save.
    data.SetDataFolder(engine::FileSystem::Join(engine::Prefs::DataFolder(), folder));
    data.ResetData();
    // A level of 1 or less keeps what the reset gave.
    if (level > 1) data.Savegame().LevelSavegame.Level = level;
    return scenes::BuildUICanvas();
}

void FinishRecipeDemo(UIManager* ui, CookMode mode) {
    scenes::FinishOverlays(ui);
    DataCache::IsLevelUp = false;
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::CookModes = {mode};
    DataCache::CurrentIndexMode = 0;
    DataCache::LiveItems.Clear();
}

} // namespace demos

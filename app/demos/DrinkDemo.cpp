// The drink recipe on its own: a fresh save (at level 3, where the cooking menu first
// serves it) in a folder of its own (the player's save is never touched), the game's managers and
// screen manager, and the recipe screen opened at once for a one-dish run.
// scenarios/cook_drink_demo.scenario plays it through.
#include "app/Demo.h"
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "modes/cooking/MakeDrinkPanel.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/ObjectPool.h"
#include "shell/Observer.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

namespace {

void BuildDrinkManagers() {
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
}

void FreshDrinkSave() {
    DataManager& data = DataManagerComponent::Instance()->Data();
    data.SetDataFolder(engine::FileSystem::Join(engine::Prefs::DataFolder(), "demo-drink"));
    data.ResetData();
    data.Savegame().LevelSavegame.Level = 3;
}

} // namespace

NOMCAST_DEMO(drink) {
    BuildDrinkManagers();
    FreshDrinkSave();
    UIManager* ui = scenes::BuildUICanvas();
    ui->_makeDrinkPanel = MakeDrinkPanel::Build(ui->gameObject());
    scenes::FinishOverlays(ui);
    DataCache::IsLevelUp = false;
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::CookModes = {CookMode::water};
    DataCache::CurrentIndexMode = 0;
    DataCache::LiveItems.Clear();
    ui->ShowMakeDrinkPanel();
}

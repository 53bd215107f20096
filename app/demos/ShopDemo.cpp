// The game scene itself, opened on the hub with the save at level 2 and 500 coins (a fresh save
// in the data folder), so the supermarket can be walked from its button without two cooking
// runs first. Scenarios use it: `#!args --demo shop`.
#include "app/App.h"
#include "app/demos/Demo.h"
#include "core/DataManager.h"
#include "engine/core/Scene.h"
#include "services/Services.h"
#include "shell/DataManagerComponent.h"
#include "shell/UIManager.h"

namespace {

class ShopDemoStart : public engine::Component {
protected:
    void Update() override {
        auto* data = DataManagerComponent::Current();
        if (!data) return;
        data->Savegame().LevelSavegame.Level = 2;
        data->Savegame().LevelSavegame.Exp = 0;
        data->Savegame().CurrencySavegame.CoinsAmount = 500;
        data->SaveData();
        if (auto* home = UIManager::Instance()->Home()) {
            home->ShowOuttro(nullptr);
            home->ShowIntro(nullptr);
        }
        engine::GameObject::Destroy(gameObject());
    }
};

void BuildScene(engine::Scene& scene) {
    auto* services = engine::GameObject::Create("ServiceControllers");
    services::AddServiceControllers(*services);
    app::BuildGamePlayScene(scene);
    engine::GameObject::Create("ShopDemoStart")->AddComponent<ShopDemoStart>();
}

} // namespace

NOMCAST_DEMO(shop) {
    engine::SceneManager::Register("ShopDemo", BuildScene);
    engine::SceneManager::LoadScene("ShopDemo");
}

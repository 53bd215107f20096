// The game scene itself, opened on the hub with the save at level 2 and 500 coins (a fresh save
// in the data folder), so the supermarket can be walked from its button without two cooking
// runs first. Scenarios use it: `#!args --demo shop`. Two spots ride on the live streamer's
// mouth so scripts can feed her: FeedSpot (where the finger goes so a held product meets her
// lips) and DrinkSpot (so the top of a held drink does).
#include "app/App.h"
#include "app/demos/Demo.h"
#include "core/DataManager.h"
#include "core/DateTime.h"
#include "core/StoredSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/LiveSessionPanel.h"
#include "live/SupermarketItemMukbang.h"
#include "services/Services.h"
#include "shell/DataManagerComponent.h"
#include "shell/UIManager.h"

namespace {

void Spot(CharacterCtrl* streamer, const char* name, engine::Vec2 belowMouth) {
    engine::GameObject* go = engine::NewUIObject(name, streamer->mPoint()->gameObject());
    engine::RectOf(go)->Place({0.5f, 0.5f}, belowMouth * -1.0f, {20, 20});
}

void FeedSpots() {
    auto* live = UIManager::As<LiveSessionPanel>(UIManager::Instance()->_supermarketLivePanel);
    CharacterCtrl* streamer = live ? live->_character.Get() : nullptr;
    SupermarketItemMukbang* place =
        live && !live->_itemMukbangs.empty() ? live->_itemMukbangs[0].Get() : nullptr;
    if (streamer && place) {
        // The held picture sits Offset above the finger in the place's (scaled) space.
        auto* rt = engine::RectOf(place->gameObject());
        const float scale = rt->LocalScale().y;
        const float lift = place->Offset().y * scale;
        const float top = engine::RectOf(place->Tool()->gameObject())->Size().y * 0.5f * scale;
        Spot(streamer, "FeedSpot", {0, lift});
        Spot(streamer, "DrinkSpot", {0, lift + top});
    }
}

class ShopDemoStart : public engine::Component {
protected:
    void Update() override {
        auto* data = DataManagerComponent::Current();
        if (!data) return;
        data->Savegame().LevelSavegame.Level = 2;
        data->Savegame().LevelSavegame.Exp = 0;
        data->Savegame().CurrencySavegame.CoinsAmount = 500;
        data->SaveData();
        // Today's daily reward counts as taken: its popup does not cover the hub.
        engine::CalendarDate today = engine::Time::Today();
        DateTime taken;
        taken.Year = today.year;
        taken.Month = today.month;
        taken.Day = today.day;
        StoredSettings::SetLastLoginDate(taken.ToIso());
        FeedSpots();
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

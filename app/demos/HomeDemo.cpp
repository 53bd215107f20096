// The hub on its own: the game scene's managers, the screen manager with its overlays, the home
// screen with its popups, the cooking screens, the results screen (no cooking live session) and the
// canteen, with the save as it is in the data folder (fresh with a new --data-dir). Scenarios steer
// it through stored settings, read every frame:
//   set pref HomeDemo.Level N      the save's level becomes N (experience 0), home is shown again
//   set pref HomeDemo.Open NAME    opens "precooking", "completed" or "results" with sample dishes
#include "app/demos/Demo.h"
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/DecorItemSO.h"
#include "core/MukbangItemSO.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "live/CharacterCtrl.h"
#include "live/LiveSessionPanel.h"
#include "live/results/ResultsScreens.h"
#include "meta/HomePanel.h"
#include "meta/HomeScreens.h"
#include "meta/room/RoomScreens.h"
#include "meta/wardrobe/WardrobeScreens.h"
#include "modes/blindbag/BlindBagScreens.h"
#include "modes/canteen/CanteenScreens.h"
#include "modes/cooking/CookingScreens.h"
#include "modes/parttime/PartTimeScreens.h"
#include "services/Services.h"
#include "shell/DataManagerComponent.h"
#include "shell/Scenes.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

namespace {

void HideHome() {
    if (auto* home = UIManager::Instance()->Home()) home->ShowOuttro(nullptr);
}

std::shared_ptr<const DecorItemSO> Ingredient(const std::string& name) {
    return DecorItemSO::Load("SO/DecorItem/" + name);
}

// A level-3 run: a cola, then fried chicken (drumstick, crispy flour, honey glaze).
void SampleRun() {
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::CookModes = {CookMode::water, CookMode::chicken};
    DataCache::CurrentIndexMode = 1;
    DataCache::LiveItems = LiveItemMap();
    DataCache::LiveItems.Set(CookMode::water, {nullptr, {Ingredient("drink_0_cola")}});
    DataCache::LiveItems.Set(CookMode::chicken,
                             {nullptr,
                              {Ingredient("chicken_0_drumstick"), Ingredient("flour_1_crispy"),
                               Ingredient("sauce_0_honey")}});
}

void OpenSample(const std::string& what) {
    UIManager* ui = UIManager::Instance();
    HideHome();
    if (what == "precooking") return ui->ShowPreCookingPanel();
    SampleRun();
    if (what == "completed")
        return ui->ShowCompletedPanel(CookMode::chicken,
                                      DataCache::LiveItems.Find(CookMode::chicken)->second);
    if (what == "completed_noodle")
        return ui->ShowCompletedPanel(CookMode::noodle,
                                      {Ingredient("noodle_0_ramen"), Ingredient("vegetable_1_corn"),
                                       Ingredient("meat_0_chashu")});
    if (what == "completed_drink")
        return ui->ShowCompletedPanel(CookMode::water,
                                      DataCache::LiveItems.Find(CookMode::water)->second);
    if (what == "results") return ui->ShowFinishPanel(200);
    engine::Log::Warning("Home demo: nothing to open called {0}", what);
}

class HomeDemoHooks : public engine::Component {
protected:
    void Update() override {
        if (engine::Prefs::HasKey(LevelKey)) {
            int level = engine::Prefs::GetInt(LevelKey, 1);
            engine::Prefs::DeleteKey(LevelKey);
            SetLevel(level);
        }
        if (engine::Prefs::HasKey(OpenKey)) {
            std::string what = engine::Prefs::GetString(OpenKey, "");
            engine::Prefs::DeleteKey(OpenKey);
            OpenSample(what);
        }
    }

private:
    static constexpr const char* LevelKey = "HomeDemo.Level";
    static constexpr const char* OpenKey = "HomeDemo.Open";

    static void SetLevel(int level) {
        auto* data = DataManagerComponent::Current();
        if (!data) return;
        data->Savegame().LevelSavegame.Level = level;
        data->Savegame().LevelSavegame.Exp = 0;
        data->SaveData();
        // Shown again, so the gates are applied to the new level.
        if (auto* home = UIManager::Instance()->Home()) {
            home->ShowOuttro(nullptr);
            home->ShowIntro(nullptr);
        }
    }
};

void BuildScene(engine::Scene&) {
    auto* services = engine::GameObject::Create("ServiceControllers");
    services::AddServiceControllers(*services);
    scenes::BuildGameManagers()->AddComponent<HomeDemoHooks>();
    UIManager* ui = scenes::BuildUICanvas();
    ScreenOrder order(*ui);
    BuildHomeScreens(order);
    BuildRoomScreens(order);
    BuildCookingScreens(order);
    BuildBlindBagScreens(order);
    BuildResultsScreens(order);
    BuildCanteenScreens(order);
    BuildWardrobeScreens(order);
    BuildPartTimeScreens(order);
    // Where a script's finger goes to feed the blind-bag stream's streamer: a held item sits
    // 120 above the finger.
    if (auto* live = dynamic_cast<LiveSessionPanel*>(ui->_blindShippingLivePanel.Get()))
        if (auto* streamer = live->_character.Get()) {
            auto* spot = engine::NewUIObject("FeedSpot", streamer->mPoint()->gameObject());
            engine::RectOf(spot)->Place({0.5f, 0.5f}, {0, -120}, {20, 20});
            // A drink goes to her lips by its rim: the finger holds it lower.
            auto* drink = engine::NewUIObject("DrinkSpot", streamer->mPoint()->gameObject());
            engine::RectOf(drink)->Place({0.5f, 0.5f}, {0, -280}, {20, 20});
        }
    scenes::FinishOverlays(ui);
}

} // namespace

// A scene of its own, so the managers register before they wake, as in the game.
NOMCAST_DEMO(home) {
    engine::SceneManager::Register("HomeDemo", BuildScene);
    engine::SceneManager::LoadScene("HomeDemo");
}

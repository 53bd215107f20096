// The pet on the cooking live session: the session of the cooking demo (fried chicken, ramen and
// a soda on the table) with the worn pet the live frame seats on the table at her side. Spots ride
// on the pet's mouth so scripts can feed it: PetFeedSpot (where the finger goes so a chicken
// piece meets its mouth) and PetSpot (the pet itself, to pick it up). Scenarios choose the pet
// through a stored setting, read every frame:
//   set pref PetLiveDemo.Pet N     wears pet N (the wardrobe's equip, so the pet changes at once)
#include "app/demos/Demo.h"
#include "core/DataCache.h"
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "engine/core/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "live/ClaimCoinCtrl.h"
#include "live/GamePlayLiveLayout.h"
#include "live/GamePlayLivePanel.h"
#include "live/LiveLayout.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetDecor.h"
#include "live/pet/PetLayout.h"
#include "live/results/FinishedPanel.h"
#include "shell/ItemDecorManager.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

namespace {
using namespace engine;

constexpr const char* PetKey = "PetLiveDemo.Pet";

LiveDish Dish(const char* record, std::initializer_list<std::pair<DecorType, int>> ingredients) {
    LiveDish dish{MukbangItemData::GetItem(record), {}};
    for (auto [type, id] : ingredients)
        if (auto d = DecorItemData::Instance().GetDecorItem(type, id)) dish.second.push_back(d);
    return dish;
}

class PetLiveDemoHooks : public Component {
protected:
    void Update() override {
        if (!Prefs::HasKey(PetKey)) return;
        int id = Prefs::GetInt(PetKey, 0);
        Prefs::DeleteKey(PetKey);
        if (auto* decor = ItemDecorManager::Find())
            decor->UnlockAndEquipItem(TypeItemDecor::pet, id);
    }
};

} // namespace

NOMCAST_DEMO(petlive) {
    GameObject* managers = scenes::BuildGameManagers();
    managers->AddComponent<PetLiveDemoHooks>();
    SceneSingletonRegistrar::RegisterAll(managers);
    if (MukbangItemData::Items().empty()) MukbangItemData::ClearData();
    DecorItemData::Instance().ClearData();
    DataCache::Reset();
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::CookModes = {CookMode::chicken, CookMode::noodle, CookMode::water};
    DataCache::LiveItems.Set(
        CookMode::chicken,
        Dish("chicken", {{DecorType::Chicken, 0}, {DecorType::Flour, 1}, {DecorType::Sauce, 0}}));
    DataCache::LiveItems.Set(
        CookMode::noodle,
        Dish("noodle", {{DecorType::Noodle, 0}, {DecorType::Vegetable, 0}, {DecorType::Meat, 0}}));
    DataCache::LiveItems.Set(CookMode::water, Dish("water", {{DecorType::Water, 1}}));

    UIManager* ui = scenes::BuildUICanvas();
    GameObject* canvas = ui->gameObject();
    GamePlayLivePanel* live = cooking_live::BuildGamePlayLivePanel(canvas);
    ui->_gamePlayLivePanel = live;
    ui->_finishedPanel = FinishedPanel::Build(canvas);
    ui->_claimCoinCtrl = live_layout::BuildClaimCoin(canvas);
    scenes::FinishOverlays(ui);

    // The pet of the live frame: spots on its mouth points for scripts to feed it.
    GameObject* table = live->gameObject()->FindChild("Table");
    Pet::PetDecor* pet = table ? table->GetComponentInChildren<Pet::PetDecor>(true) : nullptr;
    if (pet) {
        float scale = RectOf(pet->gameObject())->LocalScale().x;
        for (auto& m : pet->skinObjects) {
            // The finger goes 120 below the piece it lifts.
            GameObject* feed = NewUIObject("PetFeedSpot", m->gameObject());
            RectOf(feed)->Place({0.5f, 0.5f}, {0, -120 / scale}, {20, 20});
        }
        GameObject* spot = NewUIObject("PetSpot", pet->gameObject());
        RectOf(spot)->Place({0.5f, 0}, {0, 110}, {20, 20});
    }
    ui->ShowGamePlayLivePanel();
}

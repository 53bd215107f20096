// The cooking live session after a three-dish run: fried chicken (a crispy drumstick with honey),
// ramen with scallions and chashu, and an orange soda, on the streamer's table ("cooklive"), or
// after a first run at level 1, the fried chicken alone ("cookchicken"). The session is
// the game's own screen, opened through the screen manager; the results screen follows it.
// Two spots ride on the streamer's mouth so scripts can feed her: FeedSpot (where the finger goes
// so a piece or the chopsticks meet her lips) and DrinkSpot (so the straw tip does).
#include "app/demos/Demo.h"
#include "core/DataCache.h"
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/GamePlayLiveLayout.h"
#include "live/GamePlayLivePanel.h"
#include "live/LiveLayout.h"
#include "live/WaterMukbang.h"
#include "live/results/FinishedPanel.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

namespace {
using namespace engine;

LiveDish Dish(const char* record, std::initializer_list<std::pair<DecorType, int>> ingredients) {
    LiveDish dish{MukbangItemData::GetItem(record), {}};
    for (auto [type, id] : ingredients)
        if (auto d = DecorItemData::Instance().GetDecorItem(type, id)) dish.second.push_back(d);
    return dish;
}

// An invisible marker under the streamer's mouth point.
void Spot(CharacterCtrl* streamer, const char* name, Vec2 belowMouth) {
    GameObject* go = NewUIObject(name, streamer->mPoint()->gameObject());
    RectOf(go)->Place({0.5f, 0.5f}, belowMouth * -1.0f, {20, 20});
}

void OpenCookLive(bool wholeRun) {
    // The managers register at once: the session opens on this very frame.
    SceneSingletonRegistrar::RegisterAll(scenes::BuildGameManagers());
    if (MukbangItemData::Items().empty()) MukbangItemData::ClearData();
    DecorItemData::Instance().ClearData();
    DataCache::Reset();
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::CookModes = {CookMode::chicken};
    DataCache::LiveItems.Set(
        CookMode::chicken,
        Dish("chicken", {{DecorType::Chicken, 0}, {DecorType::Flour, 1}, {DecorType::Sauce, 0}}));
    if (wholeRun) {
        DataCache::CookModes = {CookMode::chicken, CookMode::noodle, CookMode::water};
        DataCache::LiveItems.Set(CookMode::noodle, Dish("noodle", {{DecorType::Noodle, 0},
                                                                   {DecorType::Vegetable, 0},
                                                                   {DecorType::Meat, 0}}));
        DataCache::LiveItems.Set(CookMode::water, Dish("water", {{DecorType::Water, 1}}));
    }

    UIManager* ui = scenes::BuildUICanvas();
    GameObject* canvas = ui->gameObject();
    GamePlayLivePanel* live = cooking_live::BuildGamePlayLivePanel(canvas);
    ui->_gamePlayLivePanel = live;
    ui->_finishedPanel = FinishedPanel::Build(canvas);
    ui->_claimCoinCtrl = live_layout::BuildClaimCoin(canvas);
    scenes::FinishOverlays(ui);

    ui->ShowGamePlayLivePanel();

    CharacterCtrl* streamer = live->_character.Get();
    // The piece and the chopsticks are held 120 above the finger; the straw tip sits above the
    // finger by the drink's offset plus the tip's height over the glass (in the dish's own
    // space: the dish is still landing on the table, scaled).
    Spot(streamer, "FeedSpot", {0, 120});
    Spot(streamer, "NearSpot", {-60, 330});
    if (auto* drink = dynamic_cast<WaterMukbang*>(live->DishOf(CookMode::water))) {
        RectTransform* dish = RectOf(drink->gameObject());
        Vec2 tip = dish->WorldToLocal(drink->_mPoint->WorldPosition()) -
                   dish->WorldToLocal(drink->_rectTool->WorldPosition());
        Spot(streamer, "DrinkSpot", tip + drink->Offset());
    }
}

} // namespace

NOMCAST_DEMO(cooklive) {
    OpenCookLive(true);
}

NOMCAST_DEMO(cookchicken) {
    OpenCookLive(false);
}

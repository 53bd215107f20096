// Starts the game: the services from the command line, the two scenes' builders, then the
// loading scene. Also tells the scenario runner how to read texts and the save.
#include "app/App.h"
#include "core/DataManager.h"
#include "core/UserSavegame.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "live/LiveScreens.h"
#include "live/results/ResultsScreens.h"
#include "meta/HomeScreens.h"
#include "meta/daily/DailyScreens.h"
#include "meta/mail/MailScreens.h"
#include "meta/room/RoomScreens.h"
#include "meta/wardrobe/WardrobeScreens.h"
#include "modes/blindbag/BlindBagScreens.h"
#include "modes/canteen/CanteenScreens.h"
#include "modes/cooking/CookingScreens.h"
#include "modes/parttime/PartTimeScreens.h"
#include "modes/supermarket/SupermarketScreens.h"
#include "modes/travel/TravelScreens.h"
#include "services/Services.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/Scenes.h"
#include "shell/ScreenOrder.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"
#include "ui/BannerSafeArea.h"
#include "ui/TextFit.h"

namespace {

// Every mode and meta folder, one registration each. Screens draw in this order (the hub first,
// each later screen above the earlier ones); what a registration builds outside
// ScreenOrder::Screen (popups, overlays) draws above every screen.
// One registration a line, so each mode adds (and merges) one line.
// clang-format off
constexpr ModeScreens kModes[] = {
    BuildHomeScreens,
    BuildRoomScreens,
    BuildCookingScreens,
    BuildSupermarketScreens,
    BuildLiveScreens,
    BuildResultsScreens,
    BuildCanteenScreens,
    BuildWardrobeScreens,
    BuildPartTimeScreens,
    BuildBlindBagScreens,
    BuildTravelScreens,
    BuildMailScreens,
    BuildDailyScreens,
};
// clang-format on

} // namespace

void app::BuildGamePlayScene(engine::Scene&) {
    scenes::BuildGameManagers();
    UIManager* ui = scenes::BuildUICanvas();
    ScreenOrder order(*ui);
    for (ModeScreens build : kModes)
        build(order);
    scenes::FinishOverlays(ui);
}

namespace {

void StartGame(const app::AppOptions& o) {
    services::ConfigureFromCommandLine(o.ads, o.remoteConfig);
    engine::SceneManager::Register(scenes::LoadingScene, scenes::BuildLoadingScene);
    engine::SceneManager::Register(scenes::GamePlayScene, app::BuildGamePlayScene);
    engine::SceneManager::LoadScene(scenes::LoadingScene);
}

std::optional<std::string> ReadText(engine::GameObject* go) {
    if (!go) return std::nullopt;
    auto* t = go->GetComponent<engine::Text>();
    if (!t) t = go->GetComponentInChildren<engine::Text>(true);
    if (!t) return std::nullopt;
    return t->GetText();
}

std::optional<nlohmann::json> ReadSave() {
    if (!DataManagerComponent::HasInstance()) return std::nullopt;
    auto json =
        nlohmann::json::parse(DataManagerComponent::Current()->Savegame().ToJson(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

bool WriteSave(const std::string& pointer, const nlohmann::json& value) {
    if (!DataManagerComponent::HasInstance()) return false;
    DataManager* data = DataManagerComponent::Current();
    auto json = nlohmann::json::parse(data->Savegame().ToJson(), nullptr, false);
    if (json.is_discarded()) return false;
    try {
        nlohmann::json::json_pointer at(pointer);
        if (!json.contains(at)) return false;
        json[at] = value;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    UserSavegame tree;
    std::string error;
    if (!UserSavegame::FromJson(json.dump(), tree, error)) return false;
    data->SetSavegame(std::move(tree));
    if (!data->SaveData()) return false;
    // The hub on show reads the new values as if it had just been opened.
    if (UIManager::HasInstance())
        if (auto* home = UIManager::Instance()->_homePanel.Get();
            home && home->gameObject()->ActiveSelf()) {
            home->gameObject()->SetActive(false);
            home->gameObject()->SetActive(true);
        }
    return true;
}

// The rules every screen keeps while it is on show by itself (not while a curtain swaps two):
// nothing a finger can press lies under the banner, and every text fits its box.
std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    if (UIManager::HasInstance())
        if (auto* t = UIManager::Instance()->Transition(); t && t->IsRunning()) return faults;
    for (const auto& i : BannerSafeArea::Intruders())
        faults.push_back(BannerSafeArea::Describe(i));
    for (auto& fault : TextFit::Faults())
        faults.push_back(std::move(fault));
    return faults;
}

[[maybe_unused]] const bool registered = [] {
    app::Modes().startGame = StartGame;
    app::Modes().firstScreenSprites = scenes::LoadingScreenSprites();
    app::Modes().firstScreenTexts = scenes::LoadingScreenTexts();
    app::Modes().besideWindow = GameManager::LoadAhead;
    app::Hooks().readText = ReadText;
    app::Hooks().readSave = ReadSave;
    app::Hooks().writeSave = WriteSave;
    app::Hooks().layoutFaults = LayoutFaults;
    return true;
}();

} // namespace

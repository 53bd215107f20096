// Starts the game: the services from the command line, the two scenes' builders, then the
// loading scene. Also tells the scenario runner how to read texts and the save.
#include "app/App.h"
#include "app/HomePlaceholder.h"
#include "core/UserSavegame.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "live/CookingLiveLayout.h"
#include "live/CookingLivePanel.h"
#include "meta/ClaimGiftPopup.h"
#include "meta/HomeScreens.h"
#include "meta/LevelUpPanel.h"
#include "meta/SettingPopup.h"
#include "meta/SettingProfilePopup.h"
#include "modes/cooking/MakeChickenPanel.h"
#include "modes/cooking/MakeDrinkPanel.h"
#include "modes/cooking/MakeNoodlePanel.h"
#include "services/Services.h"
#include "shell/DataManagerComponent.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

namespace {

void BuildGamePlayScene(engine::Scene&) {
    scenes::BuildGameManagers();
    UIManager* ui = scenes::BuildUICanvas();
    engine::GameObject* canvas = ui->gameObject();
    auto* channel = ChannelPopup::Build(canvas);
    auto* home = HomeScreens::Build(ui, channel);
    home->gameObject()->SetAsFirstSibling(); // screens under popups
    ui->_homePanel = home;
    // The recipe screens sit with the other screens, under the popups.
    int screenIndex = 1;
    auto addScreen = [&](engine::Component* screen) {
        screen->gameObject()->SetSiblingIndex(screenIndex++);
        return screen;
    };
    ui->_makeChickenPanel = addScreen(MakeChickenPanel::Build(canvas));
    ui->_makeNoodlePanel = addScreen(MakeNoodlePanel::Build(canvas));
    ui->_makeDrinkPanel = addScreen(MakeDrinkPanel::Build(canvas));
    ui->_gamePlayLivePanel = addScreen(cooking_live::BuildGamePlayLivePanel(canvas));
    LevelUpPanel::BuildInto(*ui, canvas);
    ClaimGiftPopup::BuildInto(*ui, canvas);
    SettingProfilePopup::BuildInto(*ui, canvas);
    SettingPopup::BuildInto(*ui, canvas);
    scenes::FinishOverlays(ui);
}

void StartGame(const app::AppOptions& o) {
    services::ConfigureFromCommandLine(o.ads, o.remoteConfig);
    engine::SceneManager::Register(scenes::LoadingScene, scenes::BuildLoadingScene);
    engine::SceneManager::Register(scenes::GamePlayScene, BuildGamePlayScene);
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

[[maybe_unused]] const bool registered = [] {
    app::Modes().startGame = StartGame;
    app::Hooks().readText = ReadText;
    app::Hooks().readSave = ReadSave;
    return true;
}();

} // namespace

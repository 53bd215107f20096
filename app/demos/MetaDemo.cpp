// The reward and profile screens on the stream room: the profile badge and the coin bar at the
// top, and a row of buttons that fly coins into the bar, raise the level (the level-up screen),
// open a food gift box, the profile popup and the settings popup. The save is the data folder's.
#include "app/demos/Demo.h"
#include "core/DataMailReward.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "meta/ClaimGiftPopup.h"
#include "meta/LevelUpPanel.h"
#include "meta/SettingPopup.h"
#include "meta/SettingProfilePopup.h"
#include "meta/UserProfile.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/Observer.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

namespace {
using namespace engine;

ItemMailData FoodMail() {
    ItemMailData mail;
    mail.MailType = MailType::Food;
    mail.Name = mail.ItemsRewad = "StrawberryMilk";
    if (auto* table = GameManager::Instance()->DataMailReward())
        for (const auto& m : table->ItemMailDatas)
            if (m.MailType == MailType::Food) return m;
    return mail;
}

// Experience up to the next level, as finished sessions would give it.
void RaiseLevel() {
    auto* data = DataManagerComponent::Current();
    int level = data->LevelSavegame().Level;
    for (int i = 0; i < 100 && data->LevelSavegame().Level == level; ++i)
        data->AddExp(1);
    UIManager::Instance()->ShowLevelUpPanel();
}

Button* DockButton(GameObject* dock, const char* name, const char* color, float x,
                   const char* label) {
    return kit::PillButton(name, dock, color, {0.5f, 0.5f}, {x, 0}, {250, 130}, label, 40);
}

} // namespace

NOMCAST_DEMO(meta) {
    // Inactive while the managers go in, so the registrar stores them all before the save loads.
    GameObject* managers = GameObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<SceneSingletonRegistrar>();
    managers->AddComponent<GameManager>();
    managers->AddComponent<DataManagerComponent>();
    managers->AddComponent<AudioManager>();
    managers->AddComponent<Observer>();
    managers->SetActive(true);
    UIManager* ui = scenes::BuildUICanvas();
    GameObject* canvas = ui->gameObject();

    GameObject* home = NewUIObject("MetaDemoPanel", canvas);
    RectOf(home)->Stretch();
    auto* bg = kit::Node("Background", home, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    RectOf(bg)->Stretch(-40, -40, -40, -40);
    auto* room = kit::Picture(bg, "room_stream");
    room->SetType(ImageType::Sliced); // smaller quads draw cleaner in software
    room->SetBorder({270, 480, 270, 480});
    room->SetRaycastTarget(false);

    UserProfile::Build(home, {0, 1}, {360, -150});
    CoinBarCtrl* bar = CoinBarCtrl::Build(home, {1, 1}, {-200, -150}, 300, true);

    // Clear of the banner strip: the settings pill rests above it.
    auto* dock = kit::Node("Dock", home, {0.5f, 0}, {0, 390}, {1040, 300});
    auto* coins = DockButton(dock, "CoinsBtn", "yellow", -390, "+200");
    auto* level = DockButton(dock, "LevelUpBtn", "mint", -130, "Level Up");
    auto* gift = DockButton(dock, "GiftBtn", "pink", 130, "Gift");
    auto* profile = DockButton(dock, "ProfileBtn", "sky", 390, "Profile");
    auto* settings = kit::PillButton("SettingsBtn", dock, "sky", {0.5f, 0.5f}, {0, -150},
                                     {360, 120}, "Settings", 40);

    LevelUpPanel::BuildInto(*ui, canvas);
    ClaimGiftPopup::BuildInto(*ui, canvas);
    SettingProfilePopup::BuildInto(*ui, canvas);
    SettingPopup::BuildInto(*ui, canvas);
    ClaimCoinCtrl* flight = live_layout::BuildClaimCoin(canvas, 8);
    ui->_claimCoinCtrl = flight;
    scenes::FinishOverlays(ui);

    Handle<CoinBarCtrl> barRef(bar);
    Handle<ClaimCoinCtrl> flightRef(flight);
    Handle<Button> coinsRef(coins);
    coins->onClick.Add([barRef, flightRef, coinsRef] {
        auto* b = barRef.Get();
        auto* f = flightRef.Get();
        if (!b || !f) return;
        Vec2 from = RectOf(coinsRef->gameObject())->WorldPosition();
        f->PlayAnim(from, b->CoinIconPosition(), 200, true, true, [barRef] {
            if (auto* c = barRef.Get()) c->AddCoin(200, 1.0f);
        });
    });
    level->onClick.Add(RaiseLevel);
    gift->onClick.Add([ui] {
        if (auto* p = dynamic_cast<ClaimGiftPopup*>(ui->_claimGiftPopup.Get()))
            p->ShowPanel(FoodMail(), nullptr);
    });
    profile->onClick.Add([ui] {
        if (auto* p = ui->_settingProfile.Get()) p->ShowPopup(nullptr);
    });
    settings->onClick.Add([ui] {
        auto* p = dynamic_cast<SettingPopup*>(ui->_setting.Get());
        if (!p) return;
        // As a live session would: its Home button leads home, once the dish is given up.
        p->SetBackHome([] { UIManager::Instance()->ShowNotify("Back home"); }, true);
        p->ShowPopup(nullptr);
    });
}

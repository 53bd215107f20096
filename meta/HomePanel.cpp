/*
 * Runs the hub screen: whenever it becomes active it reads the saved game, decides which buttons
 * show, are locked or carry a badge, fills the top bar and dresses the streamer. Waking wires the
 * buttons once; enabling subscribes to two decor topics and refreshes, and disabling unsubscribes.
 * Button handlers look up their target through the UIManager and answer with the coming-soon
 * notice when it is absent. Handlers that leave for another mode show that mode first, then hide
 * home through ShowOuttro.
 */
#include "meta/HomePanel.h"

#include "core/DataManager.h"
#include "core/LevelUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "meta/daily/DailyLoginPopup.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/Observer.h"
#include "shell/Popup.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

#include <fmt/format.h>

namespace {

// Null when no data component exists; callers then fall back to defaults or skip their work.
DataManager* Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

// Without data the player counts as level 1, which keeps every gate closed, since the lowest opens
// at 2.
int PlayerLevel() {
    DataManager* d = Data();
    return d ? d->LevelSavegame().Level : 1;
}

UIManager* UI() {
    return UIManager::Instance();
}

void SayComingSoon() {
    UI()->ShowNotify(HomePanel::ComingSoon);
}

// An empty handle is skipped, so a hub built without some badge or lock still refreshes.
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void SetShown(const engine::Handle<engine::Button>& b, bool on) {
    if (auto* btn = b.Get()) btn->gameObject()->SetActive(on);
}

void SetPressable(const engine::Handle<engine::Button>& b, bool on) {
    if (auto* btn = b.Get()) btn->SetInteractable(on);
}

// Runs `show` and hides home behind the closed curtain (so it opens on the mode), or at once,
// as the remote switch says.
void SwitchMode(HomePanel* home, const std::function<void()>& show) {
    // The swap may run after this call returns, so it holds a handle that reads null if home is
    // gone by then, and its own copy of `show`.
    engine::Handle<HomePanel> self(home);
    auto swap = [self, show] {
        show();
        if (auto* h = self.Get()) h->ShowOuttro(nullptr);
    };
    if (ShellServices::RemoteBool("ShowTransition", true))
        UI()->ShowTransition(swap, nullptr);
    else
        swap();
}

} // namespace

void HomePanel::ShowIntro(UICallback onComplete) {
    gameObject()->SetActive(true);
    if (onComplete) onComplete();
}

// The callback runs while home is still active; hiding it then triggers OnDisable.
void HomePanel::ShowOuttro(UICallback onComplete) {
    if (onComplete) onComplete();
    gameObject()->SetActive(false);
}

CoinBarCtrl* HomePanel::CoinBar() const {
    return _coinBarCtrl.Get();
}

void HomePanel::Awake() {
    // Taken before OnEnable subscribes to OnOpenDecor, so it records the resting place and not a
    // point midway through a slide.
    if (auto* decor = _mainDecor.Get()) _mainDecorDefaultPos = decor->AnchoredPosition();
    WireButtons();
}

void HomePanel::OnEnable() {
    if (Observer::HasInstance())
        Observer::Instance()->AddObserver(ObserverTopics::OnOpenDecor,
                                          {this, &HomePanel::OnOpenDecor});
    // A look worn from anywhere (a daily reward, the wardrobe) shows on her at once.
    if (Observer::HasInstance())
        Observer::Instance()->AddObserver(ObserverTopics::OnBuyDecorItem,
                                          {this, &HomePanel::OnWardrobeChanged});
    // The refreshes run on every enable because level, mail and outfit may have changed while home
    // was hidden and not listening.
    RefreshGates();
    RefreshTopBar();
    DressStreamer();
    if (AudioManager::HasInstance() && GameManager::HasInstance())
        AudioManager::Instance()->PlayBMG(GameManager::Instance()->GameSound().BG_Home);
}

// Mirrors OnEnable: each topic and method pair added there is removed here, so repeated showing
// doesn't pile up observers.
void HomePanel::OnDisable() {
    if (Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnOpenDecor,
                                             {this, &HomePanel::OnOpenDecor});
    if (Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnBuyDecorItem,
                                             {this, &HomePanel::OnWardrobeChanged});
    _moveDecorTween.Kill(false);
    _moveDecorTween = {};
}

// Reads the level directly for these buttons because _gates is only refilled further down, in
// CheckDailyNotifi; at this point it still holds the previous refresh.
void HomePanel::RefreshGates() {
    int level = PlayerLevel();
    SetShown(_decorBtn, level >= HomeGates::WardrobeLevel);
    SetShown(_petBtn, level >= HomeGates::PetLevel);
    SetShown(_blindShipBtn, level >= HomeGates::BlindShipLevel);
    SetShown(_travelBtn, level >= HomeGates::TravelLevel);
    SetShown(_partTimeJobBtn, level >= HomeGates::PartTimeJobLevel);
    CheckDailyNotifi();
    CheckMailNotifi();
    CheckRoomDecorButton();
    CheckSupermarketDecorButton();
    CheckCanteenDecorButton();
}

// Rebuilds all of _gates and may open the daily popup as a side effect. At level 2 with 3 of 7
// claimed and the last login yesterday, the badge and button show and the popup opens; with
// today's claim taken, only the button remains.
void HomePanel::CheckDailyNotifi() {
    // Must come before FromStored, so the gates are worked out from the settings as this call
    // leaves them.
    DailyLoginPopup::CatchUpWithSave();
    DataManager* d = Data();
    size_t mails = d ? d->Mails().MailIds.size() : 0;
    _gates = HomeGates::For(PlayerLevel(), HomeDaily::FromStored(engine::Time::Today()), mails);
    SetActive(_dailyBadge, _gates.dailyBadge);
    SetShown(_dailyRewardBtn, _gates.dailyButton);
    if (!_gates.dailyAutoOpen) return;
    OpenDaily();
}

// A popup of another type still opens through the plain ShowPopup; an empty handle fails both
// tests and nothing happens.
void HomePanel::OpenDaily() {
    auto* popup = UI()->_dailyLogin.Get();
    if (auto* daily = dynamic_cast<DailyLoginPopup*>(popup)) return daily->ShowDailyPopup();
    if (popup) popup->ShowPopup(nullptr);
}

// Updates just the two mail fields, so the mailbox can be rechecked alone without the daily popup
// opening.
void HomePanel::CheckMailNotifi() {
    DataManager* d = Data();
    size_t mails = d ? d->Mails().MailIds.size() : 0;
    _gates.mailButton = PlayerLevel() >= HomeGates::MailLevel;
    _gates.mailBadge = mails > 0;
    SetShown(_mailBtn, _gates.mailButton);
    SetActive(_mailBadge, _gates.mailBadge);
}

// This button stays visible below its level: at level 2 the lock shows and presses are off, at
// level 3 both flip. The lock's caption has its own level number in the layout, so a new threshold
// must be changed there too.
void HomePanel::CheckRoomDecorButton() {
    bool open = PlayerLevel() >= HomeGates::RoomDecorLevel;
    SetActive(_roomDecorLock, !open);
    SetPressable(_roomDecorBtn, open);
}

void HomePanel::CheckSupermarketDecorButton() {
    bool open = PlayerLevel() >= HomeGates::SupermarketLevel;
    SetActive(_supermarketLock, !open);
    SetPressable(_supermarketBtn, open);
}

void HomePanel::CheckCanteenDecorButton() {
    SetShown(_canteenBtn, PlayerLevel() >= HomeGates::CanteenLevel);
}

// True slides the decor to its open target; false, or data that yields no bool, brings it back to
// the position saved in Awake.
void HomePanel::OnOpenDecor(const std::any& data) {
    auto* decor = _mainDecor.Get();
    if (!decor) return;
    engine::Vec2 target =
        Observer::DataAs<bool>(data, false) ? _decorOpenTarget : _mainDecorDefaultPos;
    // Ends a slide in progress first, so two tweens never pull the decor towards different
    // targets.
    _moveDecorTween.Kill(false);
    _moveDecorTween = engine::DOAnchorPos(decor, target, _decorMoveDuration)
                          .SetEase(engine::Ease::OutQuad)
                          .SetUpdate(true);
}

void HomePanel::OnWardrobeChanged(const std::any&) {
    DressStreamer();
}

void HomePanel::RefreshTopBar() {
    DataManager* d = Data();
    if (!d) return;
    const auto& lv = d->LevelSavegame();
    if (auto* t = _levelTxt.Get()) t->SetText(std::to_string(lv.Level));
    if (auto* t = _nameTxt.Get())
        t->SetText(d->UserInfo().UserName.empty() ? "My Channel" : d->UserInfo().UserName);
    const LeveData* row = nullptr;
    if (auto* table = d->LevelTable())
        row = LevelUtils::GetExpDataByLevel(table->LevelDatas, lv.Level);
    // Zero when the table or the level's row is missing, which shows "Max level" and a full bar.
    // With Exp 3 of 5 the text is "3 / 5 streams" and the fill 0.6; the cast avoids integer
    // division, which would give 0.
    int need = row ? row->ExpComplete : 0;
    if (auto* t = _expTxt.Get())
        t->SetText(need > 0 ? fmt::format("{0} / {1} streams", lv.Exp, need) : "Max level");
    if (auto* f = _expFill.Get())
        f->SetFillAmount(need > 0 ? static_cast<float>(lv.Exp) / need : 1.0f);
    // The plain coin text is only a fallback: when a coin bar exists, it owns the display.
    if (auto* t = _coinTxt.Get(); t && !_coinBarCtrl.Get())
        t->SetText(std::to_string(d->CurrencySavegame().CoinsAmount));
}

// Builds one outfit from separate hair, body and hat skins. An equipped hat with Id 2 becomes
// "hat/2", an empty slot uses its default such as "hat/none", and a name the skeleton lacks is
// left out.
void HomePanel::DressStreamer() {
    auto* g = _streamer.Get();
    DataManager* d = Data();
    if (!g || !d || !g->SkeletonDataShared()) return;
    const auto& skins = d->SkinCollectionSavegame();
    auto name = [](const char* kind, const std::optional<SkinSavegame>& s, const char* none) {
        return s ? fmt::format("{0}/{1}", kind, s->Id) : std::string(none);
    };
    engine::Skin combined("home-outfit");
    for (const std::string& part :
         {name("hair", skins.EquippedHair, "hair/0"), name("body", skins.EquippedBody, "body/0"),
          name("hat", skins.EquippedHat, "hat/none")})
        if (const engine::Skin* s = g->GetSkeleton().FindSkin(part)) combined.AddSkin(*s);
    g->GetSkeleton().SetSkin(combined);
    // Resetting the slots makes them take their attachments from the new skin instead of keeping
    // the previous look.
    g->GetSkeleton().SetSlotsToSetupPose();
    if (g->State().GetCurrent(0) == nullptr) g->State().SetAnimation(0, "Idle", true);
}

void HomePanel::Wire(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (auto* b = button.Get()) b->onClick.Add(std::move(action));
}

// Wire adds listeners without removing earlier ones, so a second pass would make each press act
// twice; _wired prevents that.
void HomePanel::WireButtons() {
    if (_wired) return;
    _wired = true;
    Wire(_supermarketBtn, [this] { OnSupermarket(); });
    Wire(_streamBtn, [this] { OnStream(); });
    Wire(_blindShipBtn, [this] { OnBlindShip(); });
    Wire(_decorBtn, [this] { OnDecor(); });
    Wire(_settingBtn, [this] { OnSetting(); });
    Wire(_userProfileBtn, [this] { OnUserProfile(); });
    Wire(_mailBtn, [this] { OnMail(); });
    Wire(_dailyRewardBtn, [this] { OnDailyReward(); });
    Wire(_partTimeJobBtn, [this] { OnPartTimeJob(); });
    Wire(_roomDecorBtn, [this] { OnRoomDecor(); });
    Wire(_canteenBtn, [this] { OnCanteen(); });
    Wire(_travelBtn, [this] { OnTravel(); });
    Wire(_petBtn, [this] { OnPet(); });
}

void HomePanel::OnSupermarket() {
    if (!UI()->_supermarketPanel.Get()) return SayComingSoon();
    SwitchMode(this, [] { UI()->ShowSupermarketPanel(); });
}

void HomePanel::OnStream() {
    if (!UI()->_preCookingPanel.Get()) return SayComingSoon();
    UI()->ShowPreCookingPanel();
    ShowOuttro(nullptr);
}

// Opens without hiding home here, unlike the stream and part-time handlers.
void HomePanel::OnBlindShip() {
    if (!UI()->_blindShippingPanel.Get()) return SayComingSoon();
    UI()->ShowBlindShippingPanel();
}

void HomePanel::OnDecor() {
    if (!UI()->_decorPanel.Get()) return SayComingSoon();
    UI()->ShowDecorPanel("");
}

void HomePanel::OnPet() {
    // The pet is worn like clothes: its page of the wardrobe.
    if (!UI()->_decorPanel.Get()) return SayComingSoon();
    UI()->ShowDecorPanel("pet");
}

void HomePanel::OnSetting() {
    if (auto* p = UI()->_setting.Get()) return p->ShowPopup(nullptr);
    SayComingSoon();
}

void HomePanel::OnUserProfile() {
    if (auto* p = UI()->_settingProfile.Get()) return p->ShowPopup(nullptr);
    SayComingSoon();
}

void HomePanel::OnMail() {
    if (auto* p = UI()->_mailPopup.Get()) return p->ShowPopup(nullptr);
    SayComingSoon();
}

void HomePanel::OnDailyReward() {
    if (!UI()->_dailyLogin.Get()) return SayComingSoon();
    OpenDaily();
}

void HomePanel::OnPartTimeJob() {
    auto* job = UIManager::As<IPlainPanel>(UI()->_partTimeJobPanel);
    if (!job) return SayComingSoon();
    job->ShowPanel(nullptr);
    ShowOuttro(nullptr);
}

// The panel is looked up again inside the callback, since the curtain can delay it past this
// check.
void HomePanel::OnRoomDecor() {
    if (!UI()->_roomDecorPanel.Get()) return SayComingSoon();
    SwitchMode(this, [] {
        if (auto* room = UIManager::As<IScreen>(UI()->_roomDecorPanel)) room->ShowIntro(nullptr);
    });
}

// Follows the same steps as SwitchMode: canteen first, then home hides, both through handles
// resolved when the swap runs.
void HomePanel::OnCanteen() {
    auto* canteen = UIManager::As<IPlainPanel>(UI()->_canteenManager);
    if (!canteen) return SayComingSoon();
    engine::Handle<HomePanel> self(this);
    auto show = [self] {
        if (auto* c = UIManager::As<IPlainPanel>(UI()->_canteenManager)) c->ShowPanel(nullptr);
        if (auto* h = self.Get()) h->ShowOuttro(nullptr);
    };
    // The canteen hides home inside the swap, so nothing is left for the curtain's end.
    if (ShellServices::RemoteBool("ShowTransition", true))
        UI()->ShowTransition(show, nullptr);
    else
        show();
}

void HomePanel::OnTravel() {
    // The trip picker opens over home; a chosen trip closes both.
    auto* travel = UIManager::As<IPlainPanel>(UI()->_travelPanel);
    if (!travel) return SayComingSoon();
    travel->ShowPanel(nullptr);
}

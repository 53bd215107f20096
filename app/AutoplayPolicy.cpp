/*
 * Plays the game by touch, choosing one action at a time from what is on show. Step asks Act for a
 * move: overlays come first, then a running curtain is waited out, then the handler of the current
 * screen decides. Handlers touch the game through the Driver, whose calls run the frames, and
 * return a short label of what they did, or "wait" after a single frame. Shake, DragToTarget,
 * TapPortion and Choose are the moves a recipe step is made of, tried in a fixed order; feeding
 * and dragging share Steer.
 */
#include "app/AutoplayPolicy.h"

#include "core/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/CookingLivePanel.h"
#include "live/ItemMukbang.h"
#include "meta/HomePanel.h"
#include "meta/LevelUpPanel.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "ui/DragCtrl.h"
#include "modes/cooking/noodle/NoodleButton.h"
#include "modes/cooking/menu/PreCookingPanel.h"
#include "modes/cooking/RecipePanel.h"
#include "live/results/FinishedPanel.h"
#include "modes/cooking/chicken/ShakeCtrl.h"
#include "services/HouseAdOverlay.h"
#include "shell/Popup.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr const char* kWait = "wait";

template <typename T> T* ActiveIn(GameObject* root) {
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    std::vector<T*> all;
    root->GetComponentsInChildren<T>(all);
    for (T* t : all)
        if (t->IsActiveAndEnabled()) return t;
    return nullptr;
}

template <typename T> std::vector<T*> AllActiveIn(GameObject* root) {
    std::vector<T*> all, out;
    if (root && root->ActiveInHierarchy()) root->GetComponentsInChildren<T>(all);
    for (T* t : all)
        if (t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

// Components are asked in order, and the first active Selectable settles it: a button that is not
// interactable gives false even if a drag handler follows it.
bool HasTouchHandler(GameObject* g) {
    for (auto& c : g->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* b = dynamic_cast<engine::Selectable*>(c.get())) return b->IsInteractable();
        if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
            dynamic_cast<engine::IDragHandler*>(c.get()))
            return true;
    }
    return false;
}

// The settings buttons of a session lead home and abandon the run: a player who means to finish
// leaves them alone.
bool LeavesRun(const GameObject* g) {
    return g->Name().find("Setting") != std::string::npos;
}

// Where the held food is measured against her mouth (a drink dish's straw tip, else the tool).
std::optional<Vec2> MeasuredPoint(ItemMukbang& item) {
    if (item.IsDrink() && item.MPoint()) return item.MPoint()->WorldPosition();
    if (auto* tool = item.Tool()) return tool->Rect()->WorldPosition();
    // Steer takes an empty result as the end of the trip.
    return std::nullopt;
}

// Unlike Reachable, this tests a point the caller chooses, so a press on a child's picture can be
// checked against the whole dish.
bool HitsInside(Vec2 p, const GameObject* go) {
    engine::Graphic* hit = engine::EventSystem::Raycast(p);
    for (GameObject* g = hit ? hit->gameObject() : nullptr; g; g = g->Parent())
        if (g == go) return true;
    return false;
}

// Where a finger picks the dish up: its picture while on show, else (a bowl whose full state has
// gone) the first picture of it on show that a press there reaches.
std::optional<Vec2> GrabPoint(ItemMukbang& item) {
    std::vector<GameObject*> candidates;
    if (auto* icon = item.Icon()) candidates.push_back(icon->gameObject());
    std::vector<engine::Graphic*> graphics;
    item.gameObject()->GetComponentsInChildren<engine::Graphic>(graphics);
    // The tool's own picture is left out of the places to grab.
    GameObject* tool = item.Tool() ? item.Tool()->gameObject() : nullptr;
    for (engine::Graphic* g : graphics)
        if (g->IsActiveAndEnabled() && g->RaycastTarget() && g->gameObject() != tool)
            candidates.push_back(g->gameObject());
    // The dish's own centre is the last resort. An object listed twice does no harm, as it would
    // just fail the same test again.
    candidates.push_back(item.gameObject());
    for (GameObject* go : candidates) {
        Vec2 p;
        if (go->ActiveInHierarchy() && CenterOf(go, p) && HitsInside(p, item.gameObject()))
            return p;
    }
    return std::nullopt;
}

bool CurtainRunning() {
    if (!UIManager::HasInstance()) return false;
    auto* t = UIManager::Instance()->Transition();
    return t && t->IsRunning();
}
} // namespace

// From each visible picture that takes raycasts, climbs to the nearest object with a handler and
// lists that object once. Reachability is tested on the picture, not on the handler. Results are
// added to out, which is not cleared, so entries already there also count as duplicates.
void CollectTouchables(GameObject* root, std::vector<GameObject*>& out) {
    if (!root || !root->ActiveInHierarchy()) return;
    std::vector<engine::Graphic*> graphics;
    root->GetComponentsInChildren<engine::Graphic>(graphics);
    for (engine::Graphic* g : graphics) {
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        GameObject* go = g->gameObject();
        for (GameObject* h = go; h; h = h->Parent())
            if (HasTouchHandler(h)) {
                // A handler whose picture is covered still ends the climb, so its parents are not
                // listed in its place.
                if (Reachable(go) && std::find(out.begin(), out.end(), h) == out.end())
                    out.push_back(h);
                break;
            }
    }
}

Player::Player(Driver& driver, uint64_t seed) : d_(driver), rng_(seed) {}

// True means an overlay used up this step, even if the player merely waited a frame for it; the
// screen underneath is then left alone.
bool Player::HandleOverlays(std::string& did) {
    if (auto* ad = engine::SceneManager::Find("//HouseAdOverlay"); ad && ad->ActiveInHierarchy()) {
        auto* overlay = ad->GetComponent<services::HouseAdOverlay>();
        // A rewarded ad pays only when watched to the end: wait for the countdown.
        if (overlay && overlay->CountdownDone() && d_.TapObject(ad->FindDeep("CloseBtn")))
            did = "close ad";
        else
            d_.Frame(), did = kWait;
        return true;
    }
    if (auto* dlg = engine::SceneManager::Find("//ReviewDialog"); dlg && dlg->ActiveInHierarchy()) {
        // When the button cannot be tapped yet, a frame still has to pass, or the dialog would
        // never get further.
        if (!d_.TapObject(dlg->FindDeep("NotNowBtn"))) d_.Frame();
        did = "review not now";
        return true;
    }
    if (Popup* p = Popup::GetLastActivePopup(); p && p->gameObject()->ActiveInHierarchy()) {
        // The popup's own hide button is preferred, and the overlay button stands in when there is
        // none.
        engine::Button* b = p->HideBtn() ? p->HideBtn() : p->OverlayBtn();
        if (!b || !d_.TapObject(b->gameObject())) d_.Frame();
        did = "close popup";
        return true;
    }
    return false;
}

// A "wait" skips the pause, so the player looks again after one frame; after an action it lets
// 0.25 s pass, 15 frames at 60 Hz.
std::string Player::Step() {
    std::string did = Act();
    // A player looks at what a touch did before the next one.
    if (did != kWait) d_.Wait(0.25f);
    return did;
}

// Every path runs at least one frame before returning, so a caller looping over Step keeps the
// game moving. A new branch must do the same.
std::string Player::Act() {
    std::string did;
    if (HandleOverlays(did)) return did;
    if (CurtainRunning()) return d_.Frame(), kWait;
    Screen s = CurrentScreen();
    switch (s) {
    case Screen::Home:
        return Home();
    case Screen::Menu:
        return Menu();
    case Screen::Chicken:
    case Screen::Noodle:
    case Screen::Drink:
        return Recipe(ScreenRoot(s));
    case Screen::Completed:
        return Completed();
    case Screen::Live:
        return Live();
    case Screen::Results:
        return Results();
    case Screen::LevelUp:
        return LevelUp();
    default:
        // None, Loading and Other are not touched, just waited out.
        return d_.Frame(), kWait;
    }
}

// CurrentScreen reports Home only while UIManager exists, which is why Instance is used without a
// check here; the handlers of the other panels rely on the same. The button is left alone while
// the panel slides.
std::string Player::Home() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_streamBtn.Get() : nullptr;
    if (btn && !home->IsSliding() && d_.TapObject(btn->gameObject())) return "cook";
    d_.Frame();
    return kWait;
}

std::string Player::Menu() {
    auto* menu = UIManager::As<PreCookingPanel>(UIManager::Instance()->_preCookingPanel);
    auto* btn = menu ? menu->cookBtn.Get() : nullptr;
    if (btn && menu->IsCookReady() && d_.TapObject(btn->gameObject())) return "start cooking";
    d_.Frame();
    return kWait;
}

// Swings the finger to either side of the object's centre, 0.1 s a swing. True means a shake was
// made, not that it is complete: if the count is still short, the next Step shakes again.
bool Player::Shake(GameObject* root, std::string& did) {
    auto* shake = ActiveIn<ShakeCtrl>(root);
    if (!shake || shake->IsDone() || !Reachable(shake->gameObject())) return false;
    Vec2 c;
    CenterOf(shake->gameObject(), c);
    d_.Note("shake " + shake->gameObject()->Path());
    d_.Press(c);
    // A first swing to the right counts; each change of direction counts again.
    for (int i = 0; i < ShakeCtrl::TIMEMOVE + 4 && !shake->IsDone(); ++i) {
        d_.MoveTo(c + Vec2{i % 2 == 0 ? 160.0f : -160.0f, 0}, 0.1f);
        if (!shake->gameObject()->ActiveInHierarchy()) break;
    }
    d_.Release();
    did = "shake";
    return true;
}

// Moves one piece per call, the first that is free, unfinished, reachable and has a target. A
// piece that misses is not remembered and can be tried again on the next Step.
bool Player::DragToTarget(GameObject* root, std::string& did) {
    for (DragCtrl* drag : AllActiveIn<DragCtrl>(root)) {
        if (drag->Block || drag->IsDone() || !drag->Target() || !Reachable(drag->gameObject()))
            continue;
        Vec2 from;
        CenterOf(drag->gameObject(), from);
        d_.Note("drag " + drag->gameObject()->Path());
        d_.Press(from);
        // The target may still be sliding in: steer the piece onto where it is now.
        engine::Handle<DragCtrl> held(drag);
        // Measures the piece itself and not the finger, so it does not matter where on the piece
        // the press landed. Gives up after 4 s.
        Steer(
            [held]() -> std::optional<Vec2> {
                if (!held || held->IsDone() || !held->Rect()) return std::nullopt;
                return held->Rect()->WorldPosition();
            },
            [held] { return held && held->Target() ? held->Target()->WorldPosition() : Vec2{}; }, 4,
            40);
        d_.Hold(0.1f);
        d_.Release();
        did = "drag";
        return true;
    }
    return false;
}

bool Player::TapPortion(GameObject* root, std::string& did) {
    // TapObject stands last in the condition because it acts: a blocked or finished portion must
    // be ruled out before the touch is sent.
    for (NoodleButton* portion : AllActiveIn<NoodleButton>(root))
        if (!portion->Block && !portion->IsDone() && d_.TapObject(portion->gameObject())) {
            did = "drop " + portion->gameObject()->Name();
            return true;
        }
    return false;
}

// Taps one slot in the first row that offers a usable one. Without a save it assumes no coins and
// level 1, which leaves free, owned and ad slots of the lowest level.
bool Player::Choose(GameObject* root, std::string& did) {
    DataManager* save = RunningSave();
    int coins = save ? save->CurrencySavegame().CoinsAmount : 0;
    int level = save ? save->LevelSavegame().Level : 1;
    auto pickers = AllActiveIn<DecorItemSelectionLayout>(root);
    // Every row of a step wants a choice: those still without one first.
    std::stable_partition(pickers.begin(), pickers.end(),
                          [](DecorItemSelectionLayout* p) { return !p->CurSelect(); });
    for (auto* picker : pickers) {
        std::vector<DecorItemSlot*> owned, buyable, ads;
        for (auto& h : picker->Slots()) {
            DecorItemSlot* s = h.Get();
            if (!s || !s->Info || !Tappable(s->gameObject())) continue;
            // The level test comes before ownership, so an owned slot above the player's level is
            // skipped as well. At level 3 with 120 coins, a coin slot priced 100 that needs level
            // 2 is buyable; one priced 150 lands in no list.
            if (s->Info->LevelRequire > level) continue;
            if (DecorItemSelectionLayout::IsOwned(*s->Info) ||
                s->Info->UnlockType == UnlockType::Free)
                owned.push_back(s);
            else if (s->Info->UnlockType == UnlockType::Coin && s->Info->Price <= coins)
                buyable.push_back(s);
            else if (s->Info->UnlockType == UnlockType::Ads)
                ads.push_back(s);
        }
        // With slots in all three lists, and taking Chance(p) as true a share p of the time, this
        // buys in 60% of cases, takes an ad in 6% (0.4 × 0.15) and uses an owned or free slot in
        // the remaining 34%.
        DecorItemSlot* pick = nullptr;
        if (!buyable.empty() && Chance(0.6)) {
            pick = buyable[Pick(buyable.size())];
            // The price is reported before the tap, whose frames may already change the coins.
            if (onSpend) onSpend(pick->Info->Price);
        } else if (!ads.empty() && Chance(0.15)) {
            pick = ads[Pick(ads.size())];
        } else if (!owned.empty()) {
            pick = owned[Pick(owned.size())];
        }
        // A row may end without a pick, for example when it has only ad slots and the draw fails;
        // the next row then gets its turn.
        if (!pick) continue;
        if (!d_.TapObject(pick->gameObject())) continue;
        did = fmt::format("pick {}", pick->Info->name);
        return true;
    }
    return false;
}

// Hands-on moves come first: the short-circuit stops at the first that acts, and pickers and the
// done button are looked at when none did. Any action restarts the idle clock.
std::string Player::Recipe(GameObject* root) {
    std::string did;
    auto* recipe = root ? root->GetComponent<RecipePanel>() : nullptr;
    bool acted = false;
    if (Shake(root, did) || DragToTarget(root, did) || TapPortion(root, did)) {
        acted = true;
    } else {
        engine::Button* done = recipe ? recipe->DoneBtn() : nullptr;
        bool doneReady = done && Tappable(done->gameObject());
        auto pickers = AllActiveIn<DecorItemSelectionLayout>(root);
        // True for a step without pickers as well, so the separate picker flag is needed to tell
        // that case apart.
        bool chosen = std::all_of(pickers.begin(), pickers.end(),
                                  [](DecorItemSelectionLayout* p) { return p->CurSelect(); });
        bool picker = !pickers.empty();
        // Choose when nothing is chosen yet; now and then change one's mind before confirming.
        if (picker && (!chosen || (doneReady && Chance(0.2))) && Choose(root, did))
            acted = true;
        else if (doneReady && d_.TapObject(done->gameObject()))
            acted = true, did = "done";
    }
    if (acted) {
        idleSince_ = d_.GameSeconds();
        return did;
    }
    // A step this player does not know: after a while, try what can be touched.
    if (d_.GameSeconds() - idleSince_ > 8) {
        // Restarting the clock here spaces the attempts: another 8 s of game time must pass
        // without a known move before the next one.
        idleSince_ = d_.GameSeconds();
        return Explore(root);
    }
    d_.Frame();
    return kWait;
}

std::string Player::Explore(GameObject* root) {
    std::vector<GameObject*> targets;
    CollectTouchables(root, targets);
    // Taken out before the draw, so an attempt to get unstuck cannot press a settings button and
    // abandon the run.
    std::erase_if(targets, LeavesRun);
    if (targets.empty()) return d_.Frame(), kWait;
    GameObject* t = targets[Pick(targets.size())];
    Vec2 c;
    CenterOf(t, c);
    // The touch may destroy what was touched: its name is taken first.
    std::string did = "explore " + t->Name();
    d_.Note("explore " + t->Path());
    d_.Press(c);
    d_.Hold(1.5f);
    d_.Release();
    return did;
}

// Moves the finger by the gap between the measured point and the goal, taken afresh each turn, so
// it follows a moving goal and ignores where the item was gripped. With a gap of 100, a maxStep of
// 40 and an item that follows the finger exactly, the moves are 40, 40 and 20. Arriving does not
// end it: it stays on the goal until at() returns nothing, the press ends or the time is up.
void Player::Steer(const std::function<std::optional<Vec2>()>& at,
                   const std::function<Vec2()>& goal, float seconds, float maxStep) {
    for (int f = 0; f < d_.FramesFor(seconds) && d_.Pressed(); ++f) {
        auto now = at();
        if (!now) break;
        Vec2 err = goal() - *now;
        float len = err.Length();
        d_.MoveTo(d_.Pointer() + (len > maxStep ? err * (maxStep / len) : err), 1.0f / 60, false);
    }
}

// HasAdvanced keeps the player from tapping again while the next screen is on its way.
std::string Player::Completed() {
    auto* panel = UIManager::As<CompletedPanel>(UIManager::Instance()->_completedPanel);
    auto* btn = panel ? panel->_makeBtn.Get() : nullptr;
    if (btn && !panel->HasAdvanced() && d_.TapObject(btn->gameObject())) return "next";
    d_.Frame();
    return kWait;
}

// Makes one feeding trip per call with the first item that can be picked up and grabbed. Once
// results are pending no more food is touched.
std::string Player::Live() {
    auto* live = UIManager::As<GamePlayLivePanel>(UIManager::Instance()->_gamePlayLivePanel);
    CharacterCtrl* streamer = live ? live->_character.Get() : nullptr;
    if (!live || !streamer || live->IsResultsPending()) return d_.Frame(), kWait;
    for (auto& h : live->MukbangItems()) {
        ItemMukbang* item = h.Get();
        if (!item || item->IsDone() || !item->CanPick()) continue;
        // The press goes where the food lies and must reach the item.
        auto from = GrabPoint(*item);
        // A dish that is covered at all its grab points is passed over for the next one.
        if (!from) continue;
        d_.Note("feed " + item->gameObject()->Path());
        d_.Press(*from);
        // Steer the measured point onto her mouth (she moves as she leans and chews). A piece or
        // a portion of noodles is one bite per trip: once she has bitten, let go and pick the
        // dish up again. A drink is sipped again and again while the straw stays at her lips:
        // hold it there until the glass is empty.
        engine::Handle<ItemMukbang> held(item);
        engine::Handle<CharacterCtrl> her(streamer);
        // The step at pick-up tells when she has bitten: if it was 2 and CurStep now gives 3, the
        // measured point turns empty and Steer ends. Drinks ignore the step and run until the item
        // is done or 40 s have passed; other food gets 25 s.
        int step = item->CurStep();
        bool sips = item->IsDrink();
        Steer(
            [held, step, sips]() -> std::optional<Vec2> {
                if (!held || held->IsDone() || (!sips && held->CurStep() != step))
                    return std::nullopt;
                return MeasuredPoint(*held.Get());
            },
            [her] { return her ? her->MouthPosition() : Vec2{}; }, sips ? 40 : 25, 45);
        d_.Hold(0.2f);
        d_.Release();
        return "feed";
    }
    d_.Frame();
    return kWait;
}

std::string Player::Results() {
    auto* panel = UIManager::As<FinishedPanel>(UIManager::Instance()->_finishedPanel);
    if (!panel || panel->IsClaiming()) return d_.Frame(), kWait;
    auto* claim = panel->_claimBtn.Get();
    auto* no = panel->_noThankBtn.Get();
    bool claimOk = claim && Tappable(claim->gameObject());
    bool noOk = no && Tappable(no->gameObject());
    // With both buttons ready the draw decides between them; with claim alone ready there is no
    // draw and it is tapped. Neither ready means waiting a frame, as the buttons may still be on
    // their way.
    if (claimOk && (!noOk || Chance(0.5)) && d_.TapObject(claim->gameObject())) return "claim";
    if (noOk && d_.TapObject(no->gameObject())) return "no thanks";
    d_.Frame();
    return kWait;
}

std::string Player::LevelUp() {
    auto* panel = UIManager::As<LevelUpPanel>(UIManager::Instance()->_levelUpPanel);
    auto* btn = panel ? panel->_clickToContinueButton.Get() : nullptr;
    // A button that is missing or cannot be reached yet costs one frame, and the next Step tries
    // again.
    if (btn && d_.TapObject(btn->gameObject())) return "continue";
    d_.Frame();
    return kWait;
}

} // namespace app::autoplay

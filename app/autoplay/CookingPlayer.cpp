// Autoplay's policies for the cooking mode: the menu, the recipe screens (shake, drag, drop
// portions, choose ingredients, confirm) and the screen after each recipe; and the monkey's
// checks of the run cache behind them.
#include "app/autoplay/Player.h"
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/HomePanel.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/RecipePanel.h"
#include "modes/cooking/chicken/ShakeCtrl.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "modes/cooking/menu/PreCookingPanel.h"
#include "modes/cooking/noodle/NoodleButton.h"
#include "shell/UIManager.h"
#include "ui/DragCtrl.h"

#include <fmt/format.h>

#include <algorithm>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

namespace {
// Shares its contract with the three helpers below: true means input was sent and did names it,
// false means nothing was done and did is untouched. PlayRecipe relies on this to try them in
// turn.
bool Shake(Player& p, GameObject* root, std::string& did) {
    Driver& d = p.D();
    auto* shake = ActiveIn<ShakeCtrl>(root);
    if (!shake || shake->IsDone() || !Reachable(shake->gameObject())) return false;
    Vec2 c;
    // The result needs no test, since Reachable has just found the same centre.
    CenterOf(shake->gameObject(), c);
    d.Note("shake " + shake->gameObject()->Path());
    d.Press(c);
    // A first swing to the right counts; each change of direction counts again.
    for (int i = 0; i < ShakeCtrl::TIMEMOVE + 4 && !shake->IsDone(); ++i) {
        // Swings between 160 units right and 160 left of the centre, 0.1 seconds each, which is 6
        // frames at 60 frames a second. The loop's upper bound ends the gesture even if the shake
        // never reports done.
        d.MoveTo(c + Vec2{i % 2 == 0 ? 160.0f : -160.0f, 0}, 0.1f);
        if (!shake->gameObject()->ActiveInHierarchy()) break;
    }
    d.Release();
    did = "shake";
    return true;
}

// Moves one piece per call, the first that is free, unfinished, has a target and can be reached.
// Others wait for later calls.
bool DragToTarget(Player& p, GameObject* root, std::string& did) {
    Driver& d = p.D();
    for (DragCtrl* drag : AllActiveIn<DragCtrl>(root)) {
        if (drag->Block || drag->IsDone() || !drag->Target() || !Reachable(drag->gameObject()))
            continue;
        Vec2 from;
        CenterOf(drag->gameObject(), from);
        d.Note("drag " + drag->gameObject()->Path());
        d.Press(from);
        // The target may still be sliding in: steer the piece onto where it is now.
        engine::Handle<DragCtrl> held(drag);
        p.Steer(
            [held]() -> std::optional<Vec2> {
                // Ends the steering when the piece is gone or already done, which can happen
                // before the pointer is released.
                if (!held || held->IsDone() || !held->Rect()) return std::nullopt;
                return held->Rect()->WorldPosition();
            },
            [held] { return held && held->Target() ? held->Target()->WorldPosition() : Vec2{}; }, 4,
            40);
        // Keeps the piece resting on its target for a moment, still sending moves, before the
        // drop.
        d.Hold(0.1f);
        d.Release();
        did = "drag";
        return true;
    }
    return false;
}

bool TapPortion(Player& p, GameObject* root, std::string& did) {
    for (NoodleButton* portion : AllActiveIn<NoodleButton>(root))
        if (!portion->Block && !portion->IsDone() && p.D().TapObject(portion->gameObject())) {
            did = "drop " + portion->gameObject()->Name();
            return true;
        }
    return false;
}

// Taps one item in one row per call. A row that offers nothing, or whose tap fails, gives way to
// the next; false means no row could be served.
bool Choose(Player& p, GameObject* root, std::string& did) {
    DataManager* save = RunningSave();
    // Without a running save the player counts as level 1 with no coins, which leaves items that
    // are owned, free, behind an ad or priced at 0.
    int coins = save ? save->CurrencySavegame().CoinsAmount : 0;
    int level = save ? save->LevelSavegame().Level : 1;
    auto pickers = AllActiveIn<DecorItemSelectionLayout>(root);
    // Every row of a step wants a choice: those still without one first.
    std::stable_partition(pickers.begin(), pickers.end(),
                          [](DecorItemSelectionLayout* l) { return !l->CurSelect(); });
    for (auto* picker : pickers) {
        std::vector<DecorItemSlot*> owned, buyable, ads;
        for (auto& h : picker->Slots()) {
            DecorItemSlot* s = h.Get();
            if (!s || !s->Info || !Tappable(s->gameObject())) continue;
            // Comes before the ownership test, so an item above the player's level is skipped even
            // if owned.
            if (s->Info->LevelRequire > level) continue;
            // Each slot lands in one list at most. A coin item the player cannot pay for lands in
            // none: at 100 coins, a price of 120 is left out.
            if (DecorItemSelectionLayout::IsOwned(*s->Info) ||
                s->Info->UnlockType == UnlockType::Free)
                owned.push_back(s);
            else if (s->Info->UnlockType == UnlockType::Coin && s->Info->Price <= coins)
                buyable.push_back(s);
            else if (s->Info->UnlockType == UnlockType::Ads)
                ads.push_back(s);
        }
        DecorItemSlot* pick = nullptr;
        // With all three lists filled, a purchase has a chance of 0.6, an ad 0.4 x 0.15 = 0.06,
        // and an owned item the remaining 0.34. If nothing is owned and both chances fail, the row
        // is passed over in this call.
        if (!buyable.empty() && p.Chance(0.6)) {
            pick = buyable[p.Pick(buyable.size())];
            // Told before the tap, because the tap runs frames, and with them the frame hook, in
            // which the coins may already drop.
            if (p.onSpend) p.onSpend(pick->Info->Price);
        } else if (!ads.empty() && p.Chance(0.15)) {
            pick = ads[p.Pick(ads.size())];
        } else if (!owned.empty()) {
            pick = owned[p.Pick(owned.size())];
        }
        if (!pick) continue;
        if (!p.D().TapObject(pick->gameObject())) continue;
        did = fmt::format("pick {}", pick->Info->name);
        return true;
    }
    return false;
}

// Compares the mode at the run's current index with the one the screen belongs to. The range test
// must come first, since it guards the lookup: with two modes, index 2 is out of range, and an
// empty list always fails.
std::optional<std::string> CheckRecipeRun(CookMode mode, const char* screen) {
    const auto& modes = DataCache::CookModes;
    int index = DataCache::CurrentIndexMode;
    bool inRange = index >= 0 && index < static_cast<int>(modes.size());
    if (!inRange || modes[index] != mode)
        return fmt::format("{} shown while the run cache says {}", screen, CookRunText());
    return std::nullopt;
}
} // namespace

// Gives the modes as numbers, for instance "[0,2] index 1" when the list holds the values 0 and 2
// and the second is current.
std::string CookRunText() {
    std::string out;
    for (CookMode m : DataCache::CookModes)
        out += fmt::format("{}{}", out.empty() ? "" : ",", static_cast<int>(m));
    return "[" + out + "] index " + std::to_string(DataCache::CurrentIndexMode);
}

GameObject* CookingHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_streamBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

std::string PlayCookingMenu(Player& p, GameObject*) {
    auto* menu = UIManager::As<PreCookingPanel>(UIManager::Instance()->_preCookingPanel);
    auto* btn = menu ? menu->cookBtn.Get() : nullptr;
    if (btn && menu->IsCookReady() && p.D().TapObject(btn->gameObject())) return "start cooking";
    return p.Wait();
}

// Does one thing per call, in a fixed order: a gesture the step asks for, then a choice, then
// Done. If none applies it waits, and after a long enough wait it explores.
std::string PlayRecipe(Player& p, GameObject* root) {
    Driver& d = p.D();
    std::string did;
    auto* recipe = root ? root->GetComponent<RecipePanel>() : nullptr;
    bool acted = false;
    // Each helper runs only if the one before it did nothing, so two gestures never share a call.
    if (Shake(p, root, did) || DragToTarget(p, root, did) || TapPortion(p, root, did)) {
        acted = true;
    } else {
        engine::Button* done = recipe ? recipe->DoneBtn() : nullptr;
        bool doneReady = done && Tappable(done->gameObject());
        auto pickers = AllActiveIn<DecorItemSelectionLayout>(root);
        // True for an empty list as well, so a step without rows to choose from goes straight to
        // Done.
        bool chosen = std::all_of(pickers.begin(), pickers.end(),
                                  [](DecorItemSelectionLayout* l) { return l->CurSelect(); });
        bool picker = !pickers.empty();
        // Choose when nothing is chosen yet; now and then change one's mind before confirming.
        if (picker && (!chosen || (doneReady && p.Chance(0.2))) && Choose(p, root, did))
            acted = true;
        else if (doneReady && d.TapObject(done->gameObject()))
            acted = true, did = "done";
    }
    if (acted) {
        p.lastActed = d.GameSeconds();
        return did;
    }
    // A step this player does not know: after a while, try what can be touched.
    if (d.GameSeconds() - p.lastActed > 8) {
        // Restarts the clock, so explorations stay more than 8 seconds apart while no known action
        // succeeds.
        p.lastActed = d.GameSeconds();
        return p.Explore(root);
    }
    return p.Wait();
}

// HasAdvanced keeps a second tap from being sent while the panel is already moving on.
std::string PlayCompleted(Player& p, GameObject*) {
    auto* panel = UIManager::As<CompletedPanel>(UIManager::Instance()->_completedPanel);
    auto* btn = panel ? panel->_makeBtn.Get() : nullptr;
    if (btn && !panel->HasAdvanced() && p.D().TapObject(btn->gameObject())) return "next";
    return p.Wait();
}

std::optional<std::string> CheckChickenRun() {
    return CheckRecipeRun(CookMode::chicken, "recipe-chicken");
}
std::optional<std::string> CheckNoodleRun() {
    return CheckRecipeRun(CookMode::noodle, "recipe-noodle");
}
std::optional<std::string> CheckDrinkRun() {
    return CheckRecipeRun(CookMode::water, "recipe-drink");
}

std::optional<std::string> CheckCompletedRun() {
    const auto& modes = DataCache::CookModes;
    int index = DataCache::CurrentIndexMode;
    bool inRange = index >= 0 && index < static_cast<int>(modes.size());
    auto* panel = UIManager::As<CompletedPanel>(UIManager::Instance()->_completedPanel);
    // Until the panel has advanced, the dish at the current index must already be among the live
    // items. As in CheckRecipeRun, the range test guards the lookup.
    if (panel && !panel->HasAdvanced() &&
        (!inRange || !DataCache::LiveItems.Contains(modes[index])))
        return fmt::format("completed screen without the dish just made: {}, {} dishes",
                           CookRunText(), DataCache::LiveItems.Size());
    return std::nullopt;
}

} // namespace app::autoplay

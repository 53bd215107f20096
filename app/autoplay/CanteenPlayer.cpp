// Autoplay's policy for a canteen day, from the door to the results: open the door, drag
// portions from the open bowls onto the tray (steering the piece, which rides above the finger),
// pick a drink, feed the tray and the drink to the streamer, take the results; and the monkey's
// invariants of the canteen.
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "core/DataCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "meta/HomePanel.h"
#include "modes/canteen/CanteenLivePanel.h"
#include "modes/canteen/CanteenManager.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/CanteenWaterChoose.h"
#include "modes/canteen/FoodController.h"
#include "modes/canteen/TrayController.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;
using SLunch::CanteenManager;

namespace {

// Callers test the result for null before use, since the manager need not be there yet.
CanteenManager* Canteen() {
    return UIManager::As<CanteenManager>(UIManager::Instance()->_canteenManager);
}

template <typename T> bool Shown(const engine::Handle<T>& h) {
    return h.Get() && h->gameObject()->ActiveInHierarchy();
}

// The label comes back only if a tap was really sent. TapObject repeats its own reachability test,
// so a door button covered by something else leads to a wait.
std::string PlayDoor(Player& p, CanteenManager& m) {
    auto* door = m.doorPanel ? m.doorPanel->_doorBtn.Get() : nullptr;
    if (door && door->Interactable() && p.D().TapObject(door->gameObject())) return "open door";
    return p.Wait();
}

// Does at most one thing per call: confirms the tray, or carries one portion from a bowl to a
// compartment. Later calls fill the rest, and whatever is missing or not yet tappable turns the
// call into a wait.
std::string PlayTray(Player& p, CanteenManager& m) {
    auto* tray = m._trayController.Get();
    auto* food = m._foodController.Get();
    if (!tray || !food) return p.Wait();
    std::vector<SLunch::Tray::BaseSlot*> open;
    for (auto& h : tray->BaseSlots())
        if (auto* s = h.Get(); s && !s->IsFull()) open.push_back(s);
    auto* done = m.canteenGameplay ? m.canteenGameplay->_buttonDone.Get() : nullptr;
    // With no compartment left to fill, Done is tapped as soon as it can be. While there is still
    // room it is tapped in about three calls out of ten, so partly filled trays get served too.
    if (done && Tappable(done->gameObject()) && (open.empty() || p.Chance(0.3)) &&
        p.D().TapObject(done->gameObject()))
        return "tray done";
    std::vector<SLunch::BowlFood*> bowls;
    for (auto& h : m._bowlFoods)
        if (auto* b = h.Get(); b && b->IsOpen() && Tappable(b->gameObject())) bowls.push_back(b);
    Vec2 from;
    if (open.empty() || bowls.empty()) return p.Wait();
    SLunch::BowlFood* bowl = bowls[p.Pick(bowls.size())];
    if (!CenterOf(bowl->gameObject(), from)) return p.Wait();
    // Frames pass during the drag and the slot may vanish meanwhile, so the lambdas below keep
    // handles and test them at each use instead of holding raw pointers.
    engine::Handle<SLunch::Tray::BaseSlot> target(open[p.Pick(open.size())]);
    p.D().Note("portion " + bowl->gameObject()->Name() + " to " + target->gameObject()->Name());
    p.D().Press(from);
    engine::Handle<SLunch::Canteen::FoodController> c(food);
    // Read afresh on each call, so a compartment that moves is followed. The origin stands in once
    // the slot is gone.
    auto goal = [target] {
        return target ? engine::RectOf(target->gameObject())->WorldPosition() : Vec2{};
    };
    // The first function tells where the piece is, the second where it should be. An empty
    // position means there is nothing left to steer.
    p.Steer(
        [c, goal]() -> std::optional<Vec2> {
            if (!c || !c->IsDragging() || !c->_dragFoodImage) return std::nullopt;
            // The picture is measured and not the pointer, because it is the picture that must end
            // up over the compartment.
            Vec2 at = c->_dragFoodImage->Rect()->WorldPosition();
            // Close enough to drop: a piece at 500,700 and a compartment at 520,715 are 25 apart,
            // under 30, so steering ends.
            if ((at - goal()).Length() < 30) return std::nullopt;
            return at;
        },
        goal, 3, 60);
    // Needed however the steering ended, or the pointer would stay down. The call reports a
    // portion whether or not the compartment took it.
    p.D().Release();
    return "portion";
}

// Confirming comes first, then waiting for a drink already picked, then picking one. In that order
// a drink in the basket is not followed by a second pick while Done is still out of reach.
std::string PlayDrink(Player& p, CanteenManager& m) {
    auto* screen = m.canteenWaterChoose.Get();
    if (!screen) return p.Wait();
    if (auto* done = screen->_doneBtn.Get();
        done && Tappable(done->gameObject()) && p.D().TapObject(done->gameObject()))
        return "drink done";
    if (auto* basket = screen->BasketCtrl(); basket && basket->PickNum() > 0)
        return p.Wait(); // landing
    std::vector<SLunch::Water::DrinkSlot*> drinks;
    for (auto& h : screen->_drinkSlots)
        if (auto* d = h.Get(); d && !d->IsLocked() && Tappable(d->gameObject()))
            drinks.push_back(d);
    if (!drinks.empty() && p.D().TapObject(drinks[p.Pick(drinks.size())]->gameObject()))
        return "pick drink";
    return p.Wait();
}

// Feeds one item per call, food before drink: the drink gets its turn only when no food slot could
// be fed in this call.
std::string PlayCanteenLive(Player& p, CanteenManager& m) {
    auto* live = m.canteenLivePanel.Get();
    CharacterCtrl* streamer = live ? live->_character.Get() : nullptr;
    if (!live || !streamer || live->IsResultsPending()) return p.Wait();
    for (auto& h : live->_slotMukbangs) {
        ItemMukbang* item = h.Get();
        if (!item || !item->gameObject()->ActiveInHierarchy() || item->IsDone() || !item->CanPick())
            continue;
        // FeedItem returns an empty string only when it finds no point to grab, before pressing
        // anything, so going on to the next slot is harmless.
        if (std::string did = FeedItem(p, *item, *streamer); !did.empty()) return did;
    }
    auto* drink = live->_drinkMukbang.Get();
    if (!drink || !drink->gameObject()->ActiveInHierarchy() || drink->IsDone() || !drink->CanPick())
        return p.Wait();
    if (drink->IsOpen()) {
        std::string did = FeedItem(p, *drink, *streamer);
        return did.empty() ? p.Wait() : did;
    }
    auto at = GrabPoint(*drink); // a boxed drink opens with a tap first
    if (!at) return p.Wait();
    // Pressed at the grab point and not through TapObject, which aims at the object's centre,
    // where the drink may not be hit. A later call feeds the drink once it is open.
    p.D().Press(*at);
    p.D().Release();
    return "open drink";
}

// Once a claim is under way nothing more is tapped. With both buttons tappable each is chosen
// about half the time, and with one tappable that one is taken.
std::string PlayCanteenResults(Player& p, CanteenManager& m) {
    auto* panel = m.canteenFinishedPanel.Get();
    if (!panel || panel->IsClaiming()) return p.Wait();
    auto* claim = panel->_claimBtn.Get();
    auto* no = panel->_noThankBtn.Get();
    bool claimOk = claim && Tappable(claim->gameObject());
    bool noOk = no && Tappable(no->gameObject());
    if (claimOk && (!noOk || p.Chance(0.5)) && p.D().TapObject(claim->gameObject())) return "claim";
    if (noOk && p.D().TapObject(no->gameObject())) return "no thanks";
    return p.Wait();
}

} // namespace

// Names the part of the canteen on show, or returns an empty string when the canteen is not. The
// order of the tests settles which name wins when several panels are active: results over live,
// live over door, and so on. PlayCanteen compares these exact strings, so a renamed view must
// change in both places.
std::string CanteenView() {
    CanteenManager* m = UIManager::HasInstance() ? Canteen() : nullptr;
    if (!m || !m->gameObject()->ActiveInHierarchy()) return {};
    if (Shown(m->canteenFinishedPanel)) return "canteen-results";
    if (Shown(m->canteenLivePanel)) return "canteen-live";
    if (Shown(m->doorPanel)) return "canteen-door";
    if (Shown(m->canteenWaterChoose)) return "canteen-drink";
    if (Shown(m->canteenGameplay)) return "canteen-tray";
    if (Shown(m->canteenIntro)) return "canteen-intro";
    return "canteen";
}

GameObject* CanteenHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_canteenBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

// Views without a policy of their own, such as the intro, end in a wait.
std::string PlayCanteen(Player& p, GameObject*) {
    CanteenManager* m = Canteen();
    if (!m) return p.Wait();
    std::string view = CanteenView();
    if (view == "canteen-door") return PlayDoor(p, *m);
    if (view == "canteen-tray") return PlayTray(p, *m);
    if (view == "canteen-drink") return PlayDrink(p, *m);
    if (view == "canteen-live") return PlayCanteenLive(p, *m);
    if (view == "canteen-results") return PlayCanteenResults(p, *m);
    return p.Wait(); // the walk-in
}

// Checked while the canteen alone is on show: the canteen level and points in range and never
// going back; a tray whose compartments agree with their phases; the live session with the
// canteen's run cache and no more items finished than laid out.
std::optional<std::string> CheckCanteenRun() {
    // Kept between calls for as long as the process runs. It starts at 1, the lowest level
    // accepted below, so the first check cannot report a fall.
    static int lastLevel = 1;
    CanteenManager* m = Canteen();
    if (!m) return std::nullopt;
    int level = CanteenManager::CanteenBonusLevelFood();
    int points = CanteenManager::CanteenBonusPointFood();
    if (level < 1 || points < 0)
        return fmt::format("canteen level {} points {} out of range", level, points);
    // Tested before lastLevel is updated. A fall leaves the old value in place, so the next check
    // reports it again.
    if (level < lastLevel) return fmt::format("canteen level fell from {} to {}", lastLevel, level);
    lastLevel = level;
    // A compartment must be empty exactly when its phase is 0, and one that is not empty must list
    // at least one food. Phase 2 on an empty compartment fails the first test; a filled one with
    // no food IDs fails the second, as 0 is less than 1.
    if (auto* tray = m->_trayController.Get())
        for (auto& h : tray->BaseSlots())
            if (auto* s = h.Get();
                s && (s->IsEmpty() != (s->CurrentPhase() == 0) ||
                      s->FoodItemIDList().size() < static_cast<size_t>(s->IsEmpty() ? 0 : 1)))
                return fmt::format("tray compartment {} holds food {} at phase {}", s->ID(),
                                   s->CurrentResultFoodID(), s->CurrentPhase());
    if (auto* live = m->canteenLivePanel.Get(); live && live->gameObject()->ActiveInHierarchy()) {
        if (DataCache::LiveStreamMode != LiveStreamMode::Canteen)
            return fmt::format("canteen live session in live-stream mode {}",
                               static_cast<int>(DataCache::LiveStreamMode));
        // Equal counts are fine, as when 3 of 3 are finished; 4 of 3 is reported.
        if (live->ItemsFinished() > live->ItemsToFinish())
            return fmt::format("canteen live session finished {} of {} items",
                               live->ItemsFinished(), live->ItemsToFinish());
    }
    return std::nullopt;
}

} // namespace app::autoplay

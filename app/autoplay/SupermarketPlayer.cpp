// Autoplay's policies for the supermarket: open the doors; on the floor fill the basket with what
// the coins allow (scrolling the shelves, opening the fridge, now and then playing the dessert
// machine or putting a product back), then check out; at the checkout drag each product over the
// scanner and press Done; live, open each sealed product and feed everything to the streamer.
// And the monkey's checks: the floor's total is the basket's prices and within the coins, the
// checkout holds what the basket held, the live session eats the haul.
#include "app/autoplay/Player.h"
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/SupermarketItemSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/LiveSessionPanel.h"
#include "live/SupermarketItemMukbang.h"
#include "meta/HomePanel.h"
#include "modes/supermarket/BasketCtrl.h"
#include "modes/supermarket/DoorPanel.h"
#include "modes/supermarket/FridgeCtrl.h"
#include "modes/supermarket/LuckyDessertCtrl.h"
#include "modes/supermarket/PayMachineCtrl.h"
#include "modes/supermarket/PayMachineState.h"
#include "modes/supermarket/PayPanel.h"
#include "modes/supermarket/ScanItem.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "modes/supermarket/SupermarketPanel.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"
#include "ui/ImageState.h"

#include <fmt/format.h>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

namespace {

int Coins() {
    DataManager* d = ShellServices::Data();
    return d ? d->CurrencySavegame().CoinsAmount : 0;
}

// How many products this visit of the floor means to buy (chosen when the basket is empty).
int g_target = 0;

bool Scroll(Player& p, SupermarketPanel& floor) {
    engine::ScrollRect* s = floor._scrollRect.Get();
    if (!s) return false;
    auto* view = engine::RectOf(s->gameObject());
    Vec2 c = view->WorldPosition() + Vec2{0, view->Size().y / 2};
    float pos = s->HorizontalNormalizedPosition();
    bool left = pos > 0.95f || (pos > 0.05f && p.Chance(0.3));
    Vec2 from = c + Vec2{left ? -320.0f : 320.0f, 0};
    Vec2 to = c + Vec2{left ? 320.0f : -320.0f, 0};
    Driver& d = p.D();
    d.Press(from);
    d.MoveTo(to, 0.35f);
    d.Hold(0.15f);
    d.Release();
    return true;
}

} // namespace

GameObject* SupermarketHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_supermarketBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

std::string PlaySupermarketDoor(Player& p, GameObject* root) {
    auto* door = root ? root->GetComponent<DoorPanel>() : nullptr;
    auto* btn = door ? door->_doorBtn.Get() : nullptr;
    if (btn && btn->Interactable() && p.D().TapObject(btn->gameObject())) return "open the doors";
    return p.Wait();
}

std::string PlaySupermarket(Player& p, GameObject* root) {
    auto* floor = root ? root->GetComponent<SupermarketPanel>() : nullptr;
    BasketCtrl* basket = floor ? floor->Basket() : nullptr;
    if (!floor || !basket) return p.Wait();
    Driver& d = p.D();
    if (auto* machine = ActiveIn<LuckyDessertCtrl>(root); machine && machine->IsDrawing())
        return p.Wait();
    if (basket->InFlight() > 0) return p.Wait();
    const int count = basket->PickNum();
    if (count == 0 && g_target == 0) g_target = 1 + static_cast<int>(p.Pick(5));
    // Done when the basket holds what this visit wanted.
    auto* done = floor->_doneBtn.Get();
    if (count >= g_target && done && Tappable(done->gameObject()) &&
        d.TapObject(done->gameObject())) {
        g_target = 0;
        return fmt::format("check out {} products", count);
    }
    if (count > 0 && basket->CanTakeOut() && p.Chance(0.06)) {
        auto* b = basket->_button.Get();
        if (b && d.TapObject(b->gameObject())) return "put one back";
    }
    if (auto* fridge = ActiveIn<FridgeCtrl>(root); fridge && !fridge->IsOpen()) {
        auto* open = fridge->_interactBtn.Get();
        if (open && Tappable(open->gameObject()) && p.Chance(0.5) &&
            d.TapObject(open->gameObject()))
            return "open the fridge";
    }
    if (auto* machine = ActiveIn<LuckyDessertCtrl>(root); machine && count < 5) {
        auto* play = machine->_playBtn.Get();
        if (play && Tappable(play->gameObject()) && p.Chance(0.1) &&
            d.TapObject(play->gameObject()))
            return "play the dessert machine";
    }
    // What can be tapped and paid for now.
    std::vector<SlotShelfCtrl*> places;
    int cheapest = 1 << 30;
    for (SlotShelfCtrl* place : AllActiveIn<SlotShelfCtrl>(root)) {
        if (!place->Item() || !place->CanPick()) continue;
        cheapest = std::min(cheapest, place->Item()->Price);
        engine::UIImage* front = place->GetFirstView();
        if (!front || !Tappable(front->gameObject())) continue;
        if (floor->CurTotalPrice() + place->Item()->Price > Coins()) continue;
        places.push_back(place);
    }
    if (count < g_target && count < SupermarketPanel::MAX_BASKET) {
        if (!places.empty() && p.Chance(0.7)) {
            SlotShelfCtrl* pick = places[p.Pick(places.size())];
            if (d.TapObject(pick->GetFirstView()->gameObject()))
                return "pick " + pick->Item()->name;
        }
        if (floor->CurTotalPrice() + cheapest <= Coins() && Scroll(p, *floor))
            return "scroll the shelves";
    }
    // Nothing more fits: pay for what is in the basket, or leave with an empty one.
    if (count > 0 && done && Tappable(done->gameObject()) && d.TapObject(done->gameObject())) {
        g_target = 0;
        return fmt::format("check out {} products", count);
    }
    if (count == 0) {
        auto* close = floor->_xBtn.Get();
        if (close && Tappable(close->gameObject()) && d.TapObject(close->gameObject())) {
            g_target = 0;
            return "leave the supermarket";
        }
    }
    return p.Wait();
}

std::string PlayCheckout(Player& p, GameObject* root) {
    auto* pay = root ? root->GetComponent<PayPanel>() : nullptr;
    PayMachineCtrl* machine = pay ? pay->_payMachineCtrl.Get() : nullptr;
    if (!machine) return p.Wait();
    Driver& d = p.D();
    auto* done = machine->DoneBtn();
    if (done && done->gameObject()->ActiveInHierarchy()) {
        if (!pay->IsPaid() && Tappable(done->gameObject())) {
            // The bill leaves the save on this tap: say so first, for the crash checks.
            if (p.onSpend) p.onSpend(pay->Total());
            if (d.TapObject(done->gameObject())) return "pay";
        }
        return p.Wait();
    }
    auto* driver = machine->GetComponent<PayMachineState>();
    if (driver && driver->CurrentState() == PayMachineState::Scan) return p.Wait();
    for (auto& h : machine->_scanItems) {
        ScanItem* item = h.Get();
        if (!item || !item->gameObject()->ActiveInHierarchy() || item->IsScan) continue;
        Vec2 from;
        if (!CenterOf(item->gameObject(), from)) continue;
        engine::RectTransform* light = engine::RectOf(machine->Scan()->gameObject());
        d.Note("scan " + item->SO()->name);
        d.Press(from);
        engine::Handle<ScanItem> held(item);
        p.Steer(
            [held]() -> std::optional<Vec2> {
                if (!held || held->IsScan) return std::nullopt;
                return engine::RectOf(held->gameObject())->WorldPosition();
            },
            [light] { return light->WorldPosition(); }, 3, 45);
        d.Hold(0.2f);
        d.Release();
        return "scan " + item->SO()->name;
    }
    return p.Wait();
}

namespace {
bool HitsInside(Vec2 p, const GameObject* go) {
    engine::Graphic* hit = engine::EventSystem::Raycast(p);
    for (GameObject* g = hit ? hit->gameObject() : nullptr; g; g = g->Parent())
        if (g == go) return true;
    return false;
}
} // namespace

std::string PlaySupermarketLive(Player& p, GameObject*) {
    Driver& d = p.D();
    auto* live = UIManager::As<LiveSessionPanel>(UIManager::Instance()->_supermarketLivePanel);
    CharacterCtrl* streamer = live ? live->_character.Get() : nullptr;
    if (!live || !streamer || live->IsResultsPending()) return p.Wait();
    for (auto& h : live->TableItems()) {
        auto* item = dynamic_cast<SupermarketItemMukbang*>(h.Get());
        if (!item || item->IsDone() || !item->CanPick()) continue;
        Vec2 from;
        if (!CenterOf(item->gameObject(), from) || !HitsInside(from, item->gameObject())) continue;
        // A sealed product only opens on its first touch.
        if (!item->IsOpen()) {
            d.Tap(from);
            return "open " + item->Item()->name;
        }
        d.Note("feed " + item->Item()->name);
        d.Press(from);
        // A product lifted whole stays in the hand bite after bite: hold it at her mouth until
        // it is gone. A utensil goes back after every bite: one bite per trip.
        engine::Handle<SupermarketItemMukbang> held(item);
        engine::Handle<CharacterCtrl> her(streamer);
        const int step = item->CurStep();
        const bool stays = item->GetToolCase() == ToolCase::Nothing;
        p.Steer(
            [held, step, stays]() -> std::optional<Vec2> {
                if (!held || held->IsDone() || (!stays && held->CurStep() != step))
                    return std::nullopt;
                if (held->IsDrink()) {
                    // Drinks are measured from the top of the held picture.
                    engine::Vec2 corners[4];
                    held->Tool()->Rect()->GetWorldCorners(corners);
                    return (corners[1] + corners[2]) * 0.5f;
                }
                return held->Tool()->Rect()->WorldPosition();
            },
            [her] { return her ? her->MouthPosition() : Vec2{}; }, stays ? 40 : 25, 45);
        d.Hold(0.2f);
        d.Release();
        return "feed " + item->Item()->name;
    }
    return p.Wait();
}

std::optional<std::string> CheckSupermarketLiveRun() {
    const size_t n = DataCache::SupermarketItems.size();
    if (DataCache::LiveStreamMode != LiveStreamMode::Mukbang || n == 0 ||
        n > static_cast<size_t>(SupermarketPanel::MAX_BASKET))
        return fmt::format("supermarket live stream with {} products in the haul, mode {}", n,
                           static_cast<int>(DataCache::LiveStreamMode));
    return std::nullopt;
}

std::optional<std::string> CheckSupermarketRun() {
    auto* floor = UIManager::As<SupermarketPanel>(UIManager::Instance()->_supermarketPanel);
    BasketCtrl* basket = floor ? floor->Basket() : nullptr;
    if (!basket) return std::nullopt;
    int sum = 0;
    for (const auto& item : basket->Items())
        sum += item->Price;
    if (sum != floor->CurTotalPrice())
        return fmt::format("floor total {} but the basket's prices add up to {}",
                           floor->CurTotalPrice(), sum);
    if (sum > Coins()) return fmt::format("basket of {} coins with {} coins", sum, Coins());
    if (basket->PickNum() > SupermarketPanel::MAX_BASKET)
        return fmt::format("{} products in the basket", basket->PickNum());
    return std::nullopt;
}

std::optional<std::string> CheckCheckoutRun() {
    auto* pay = UIManager::As<PayPanel>(UIManager::Instance()->_payPanel);
    if (!pay) return std::nullopt;
    const size_t n = pay->Items().size();
    if (n == 0 || n > SupermarketPanel::MAX_BASKET)
        return fmt::format("checkout with {} products", n);
    return std::nullopt;
}

} // namespace app::autoplay

// Autoplay's policy for the cooking live session: feed each dish to the streamer, steering it
// onto her mouth as she moves (now and then a bite goes to the pet on the table instead); and the
// monkey's check of the run cache behind it.
#include "app/autoplay/Player.h"
#include "core/DataCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/GamePlayLivePanel.h"
#include "live/ItemMukbang.h"
#include "live/LiveSessionPanel.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetDecor.h"
#include "live/pet/PetStateMachine.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

// Where the held food is measured against her mouth (a drink dish's straw tip, else the tool).
std::optional<Vec2> MeasuredPoint(ItemMukbang& item) {
    if (item.IsDrink() && item.MPoint()) return item.MPoint()->WorldPosition();
    if (auto* tool = item.Tool()) return tool->Rect()->WorldPosition();
    return std::nullopt;
}

static bool HitsInside(Vec2 p, const GameObject* go) {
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
    GameObject* tool = item.Tool() ? item.Tool()->gameObject() : nullptr;
    for (engine::Graphic* g : graphics)
        if (g->IsActiveAndEnabled() && g->RaycastTarget() && g->gameObject() != tool)
            candidates.push_back(g->gameObject());
    candidates.push_back(item.gameObject());
    for (GameObject* go : candidates) {
        Vec2 p;
        if (go->ActiveInHierarchy() && CenterOf(go, p) && HitsInside(p, item.gameObject()))
            return p;
    }
    return std::nullopt;
}

std::string FeedItem(Player& p, ItemMukbang& item, CharacterCtrl& streamer) {
    Driver& d = p.D();
    auto from = GrabPoint(item);
    if (!from) return {};
    d.Note("feed " + item.gameObject()->Path());
    d.Press(*from);
    // Steer the measured point onto her mouth (she moves as she leans and chews). A piece or a
    // portion is one bite per trip: once she has bitten, let go and pick the dish up again. A
    // drink is sipped again and again while the straw stays at her lips: hold it there until the
    // glass is empty.
    engine::Handle<ItemMukbang> held(&item);
    engine::Handle<CharacterCtrl> her(&streamer);
    int step = item.CurStep();
    bool sips = item.IsDrink();
    // The pet on the same table takes a bite of food (never a drink) brought to its mouth while
    // it idles.
    engine::GameObject* table = item.gameObject()->Parent();
    auto* decor = table ? table->GetComponentInChildren<Pet::PetDecor>() : nullptr;
    Pet::PetCtrl* pet = decor ? decor->petCtrl.Get() : nullptr;
    auto* petMachine = pet ? pet->GetComponent<Pet::PetStateMachine>() : nullptr;
    if (!sips && petMachine && petMachine->CurrentState() == Pet::PetStateMachine::IdleState &&
        p.Chance(0.25)) {
        engine::Handle<Pet::PetCtrl> kitty(pet);
        p.Steer(
            [held, step]() -> std::optional<Vec2> {
                if (!held || held->IsDone() || held->CurStep() != step) return std::nullopt;
                return MeasuredPoint(*held.Get());
            },
            [kitty] { return kitty ? kitty->MouthPosition() : Vec2{}; }, 8, 45);
        d.Release();
        return "feed the pet";
    }
    p.Steer(
        [held, step, sips]() -> std::optional<Vec2> {
            if (!held || held->IsDone() || (!sips && held->CurStep() != step)) return std::nullopt;
            return MeasuredPoint(*held.Get());
        },
        [her] { return her ? her->MouthPosition() : Vec2{}; }, sips ? 40 : 25, 45);
    d.Hold(0.2f);
    d.Release();
    return "feed";
}

std::string PlayCookingLive(Player& p, GameObject*) {
    auto* live = UIManager::As<GamePlayLivePanel>(UIManager::Instance()->_gamePlayLivePanel);
    CharacterCtrl* streamer = live ? live->_character.Get() : nullptr;
    if (!live || !streamer || live->IsResultsPending()) return p.Wait();
    for (auto& h : live->MukbangItems()) {
        ItemMukbang* item = h.Get();
        if (!item || item->IsDone() || !item->CanPick()) continue;
        // The press goes where the food lies and must reach the item.
        if (std::string did = FeedItem(p, *item, *streamer); !did.empty()) return did;
    }
    return p.Wait();
}

// A product session (a trip, the home live view): each product on the table to her mouth, a bite
// per trip, as it becomes pickable (a trip's products glide in one at a time).
std::string FeedTable(Player& p, LiveSessionPanel* live) {
    Driver& d = p.D();
    CharacterCtrl* streamer = live ? live->_character.Get() : nullptr;
    if (!live || !streamer || live->IsResultsPending()) return p.Wait();
    for (auto& h : live->TableItems()) {
        ItemMukbang* item = h.Get();
        if (!item || item->IsDone() || !item->CanPick() || !item->gameObject()->ActiveInHierarchy())
            continue;
        auto from = GrabPoint(*item);
        if (!from) continue;
        d.Note("feed " + item->gameObject()->Path());
        d.Press(*from);
        engine::Handle<ItemMukbang> held(item);
        engine::Handle<CharacterCtrl> her(streamer);
        int step = item->CurStep();
        p.Steer(
            [held, step]() -> std::optional<Vec2> {
                if (!held || held->IsDone() || held->CurStep() != step) return std::nullopt;
                return MeasuredPoint(*held.Get());
            },
            [her] { return her ? her->MouthPosition() : Vec2{}; }, 25, 45);
        d.Hold(0.2f);
        d.Release();
        return "feed";
    }
    return p.Wait();
}

std::optional<std::string> CheckCookingLiveRun() {
    const auto& modes = DataCache::CookModes;
    bool all = std::all_of(modes.begin(), modes.end(),
                           [](CookMode m) { return DataCache::LiveItems.Contains(m); });
    if (DataCache::LiveStreamMode != LiveStreamMode::Cook || !all || modes.empty() ||
        DataCache::LiveItems.Size() != modes.size())
        return fmt::format("cooking live stream with the run cache at {}, {} dishes, mode {}",
                           CookRunText(), DataCache::LiveItems.Size(),
                           static_cast<int>(DataCache::LiveStreamMode));
    return std::nullopt;
}

} // namespace app::autoplay

// Autoplay's policy for room decoration: a short visit from the hub that buys or puts in a few
// pieces (what the coins allow, ad pieces, owned ones), sometimes closes and reopens the drawer,
// then goes home; and the monkey's check that the room shows what the save places.
#include "app/autoplay/Player.h"
#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/room/RoomItem.h"
#include "meta/HomePanel.h"
#include "meta/room/ListRoomDecorController.h"
#include "meta/room/RoomDecorPanel.h"
#include "meta/room/RoomItemSlot.h"
#include "shell/ItemDecorManager.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr int kActionsPerVisit = 4;

RoomDecor::RoomDecorPanel* Panel() {
    return UIManager::As<RoomDecor::RoomDecorPanel>(UIManager::Instance()->_roomDecorPanel);
}

// A cell worth pressing: one that puts a piece in without a refusal.
bool Worth(RoomDecor::RoomItemSlot& cell, int coins) {
    if (!cell.data || cell.IsEquipped()) return false;
    if (cell.IsOwned()) return true;
    if (cell.data->typeUnlock == TypeUnlockItemDecor::ad) return true;
    return cell.data->typeUnlock == TypeUnlockItemDecor::coin && cell.data->price <= coins;
}

struct Visit {
    double since = -1;
    int actions = 0;
};
Visit g_visit;
} // namespace

GameObject* RoomHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_roomDecorBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

std::string PlayRoomDecor(Player& p, GameObject*) {
    auto* panel = Panel();
    auto* list = panel ? panel->_roomDecorController.Get() : nullptr;
    if (!panel || !list) return p.Wait();
    double now = p.D().GameSeconds();
    if (g_visit.since < 0 || now - g_visit.since > 60) g_visit = {now, 0};
    auto* x = panel->_xBtn.Get();
    if (g_visit.actions >= kActionsPerVisit) {
        if (x && p.D().TapObject(x->gameObject())) {
            g_visit = {};
            return "room: home";
        }
        return p.Wait();
    }
    auto* toggle = panel->buttonOpen.Get();
    if (!panel->IsStoreOpen()) {
        ++g_visit.actions;
        if (toggle && p.D().TapObject(toggle->gameObject())) return "room: open the store";
        return p.Wait();
    }
    if (!list->gameObject()->ActiveInHierarchy()) return p.Wait();
    DataManager* save = RunningSave();
    int coins = save ? save->CurrencySavegame().CoinsAmount : 0;
    std::vector<RoomDecor::RoomItemSlot*> worth;
    for (auto& h : list->listItemDecor)
        if (auto* cell = h.Get(); cell && Worth(*cell, coins) && Tappable(cell->gameObject()))
            worth.push_back(cell);
    if (!worth.empty() && p.Chance(0.7)) {
        RoomDecor::RoomItemSlot* cell = worth[p.Pick(worth.size())];
        // Announced before the tap, like every purchase, for the kill test's coin account.
        bool buys = !cell->IsOwned() && cell->data->typeUnlock == TypeUnlockItemDecor::coin;
        if (buys && p.onSpend) p.onSpend(cell->data->price);
        if (p.D().TapObject(cell->gameObject())) {
            ++g_visit.actions;
            return fmt::format("room: put in {0}", cell->gameObject()->Name());
        }
    }
    if (p.Chance(0.15) && toggle && p.D().TapObject(toggle->gameObject())) {
        ++g_visit.actions;
        return "room: close the store";
    }
    // Scroll the row on (or back) to find more pieces.
    Vec2 c;
    if (!CenterOf(list->gameObject(), c)) return p.Wait();
    float dx = p.Chance(0.75) ? -420.0f : 420.0f;
    p.D().Drag(c, c + Vec2{dx, 0}, 0.3f);
    ++g_visit.actions;
    return "room: scroll";
}

// What the room shows is what the save places; the store frames exactly the placed cells.
std::optional<std::string> CheckRoomDecor() {
    auto* panel = Panel();
    auto* decor = ItemDecorManager::Find();
    DataManager* save = RunningSave();
    if (!panel || !decor || !save || !panel->gameObject()->ActiveInHierarchy()) return std::nullopt;
    std::vector<RoomDecor::RoomItem*> pieces;
    panel->gameObject()->GetComponentsInChildren<RoomDecor::RoomItem>(pieces);
    for (RoomDecor::RoomItem* piece : pieces) {
        auto placed = save->GetRoomSavegameEquip(piece->type);
        const auto* item = placed ? decor->GetItemRoomData(piece->type, placed->Id) : nullptr;
        std::string want = item ? item->sprite : std::string();
        if (piece->SpriteName() != want)
            return fmt::format("room piece {0} shows '{1}', the save places '{2}'",
                               RoomDecor::ToString(piece->type), piece->SpriteName(), want);
        if (placed && !decor->IsOwnerRoomItem(piece->type, placed->Id))
            return fmt::format("room piece {0} {1} is placed but not owned",
                               RoomDecor::ToString(piece->type), placed->Id);
    }
    auto* list = panel->_roomDecorController.Get();
    if (!list || !list->gameObject()->ActiveInHierarchy()) return std::nullopt;
    for (auto& h : list->listItemDecor) {
        auto* cell = h.Get();
        if (!cell || !cell->gameObject()->ActiveInHierarchy() || !cell->_equipFrame) continue;
        if (cell->_equipFrame->gameObject()->ActiveSelf() != cell->IsEquipped())
            return fmt::format("store cell {0} frames the wrong piece", cell->gameObject()->Name());
    }
    return std::nullopt;
}

} // namespace app::autoplay

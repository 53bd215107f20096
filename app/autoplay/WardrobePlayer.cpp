// Autoplay's policy for the wardrobe: a look at a tab, then buy what the coins allow (through
// the confirmation), watch an ad for an ad item, or wear something owned; after a few looks it
// closes the wardrobe. The monkey's check: what is worn is owned or free.
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "meta/HomePanel.h"
#include "meta/wardrobe/ConfirmBuyPopup.h"
#include "meta/wardrobe/DecorPanel.h"
#include "meta/wardrobe/ItemDecor.h"
#include "meta/wardrobe/ListItemDecorController.h"
#include "shell/ItemDecorManager.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace app::autoplay {
using engine::GameObject;

namespace {
DecorPanel* Wardrobe() {
    return UIManager::As<DecorPanel>(UIManager::Instance()->_decorPanel);
}

// Cells of the list on show whose state is `state` and whose button can be tapped now.
std::vector<ItemDecor*> Cells(ListItemDecorController* list, DecorButtonState state) {
    std::vector<ItemDecor*> out;
    for (auto& h : list->listItemDecor)
        if (ItemDecor* v = h.Get(); v && v->State() == state && Tappable(v->gameObject()))
            out.push_back(v);
    return out;
}

bool TapButton(Player& p, const engine::Handle<engine::Button>& b) {
    return b.Get() && p.D().TapObject(b->gameObject());
}
} // namespace

GameObject* WardrobeHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_decorBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

std::string PlayWardrobe(Player& p, GameObject*) {
    DecorPanel* panel = Wardrobe();
    ListItemDecorController* list = panel ? panel->List() : nullptr;
    if (!list || p.D().GameSeconds() - p.lastActed < 0.6) return p.Wait(); // sliding in
    p.lastActed = p.D().GameSeconds();
    if (p.Chance(0.2)) {
        if (TapButton(p, panel->buttonX)) return "close wardrobe";
        return p.Wait();
    }
    if (p.Chance(0.4) && !panel->_buttonTypeDecors.empty()) {
        auto& tab = panel->_buttonTypeDecors[p.Pick(panel->_buttonTypeDecors.size())];
        if (TapButton(p, tab->button))
            return std::string("tab ") + std::string(ToString(tab->type));
    }
    DataManager* save = RunningSave();
    int coins = save ? save->CurrencySavegame().CoinsAmount : 0;
    std::vector<ItemDecor*> buy;
    for (ItemDecor* v : Cells(list, DecorButtonState::Buy))
        if (v->GetItemDecorData().price <= coins) buy.push_back(v);
    if (!buy.empty()) {
        ItemDecor* v = buy[p.Pick(buy.size())];
        std::string did =
            fmt::format("buy {} {}", ToString(v->typeDecor), v->GetItemDecorData().id);
        if (!p.D().TapObject(v->gameObject())) return p.Wait();
        p.D().Wait(0.4f); // the confirmation pops up
        auto* confirm = list->confirmBuyPopup.Get();
        if (confirm && confirm->gameObject()->ActiveInHierarchy()) {
            if (p.onSpend) p.onSpend(v->GetItemDecorData().price); // before the tap
            TapButton(p, confirm->buttonBuy);
        }
        return did;
    }
    for (DecorButtonState state : {DecorButtonState::Ads, DecorButtonState::Equip}) {
        auto cells = Cells(list, state);
        if (cells.empty() || !p.Chance(0.6)) continue;
        ItemDecor* v = cells[p.Pick(cells.size())];
        std::string did =
            fmt::format("{} {} {}", state == DecorButtonState::Ads ? "ad for" : "wear",
                        ToString(v->typeDecor), v->GetItemDecorData().id);
        if (p.D().TapObject(v->gameObject())) return did;
    }
    return p.Wait();
}

std::optional<std::string> CheckWardrobeRun() {
    if (!ItemDecorManager::HasInstance()) return std::nullopt;
    const ItemDecorManager* m = ItemDecorManager::Instance();
    for (TypeItemDecor type : kAllItemDecorTypes) {
        int32_t id = m->GetIdEquipCurrent(type);
        const ItemDecorData* d = m->GetItemDecorData(type, id);
        if (!d) continue; // an empty place, or an id the catalogue lost (worn as the default)
        if (d->typeUnlock != TypeUnlockItemDecor::free && !m->IsOwnerItem(type, id))
            return fmt::format("wardrobe: {} {} worn but not owned", ToString(type), id);
    }
    return std::nullopt;
}

} // namespace app::autoplay

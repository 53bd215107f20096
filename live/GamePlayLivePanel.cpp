/*
 * Runs the cooking session from the dishes in DataCache::LiveItems. Awake turns the attached
 * objects into a list indexed by CookMode, and each showing hides them all, then places, fills and
 * reveals the ones in the run. Every dish reports back through onDone, and the session finishes
 * once no active dish is unfinished. A dish's active flag is therefore what marks it as part of
 * the run.
 */
#include "live/GamePlayLivePanel.h"

#include "core/MukbangItemSO.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;

void GamePlayLivePanel::Awake() {
    LiveSessionPanel::Awake();
    _mukbangItems.clear();
    for (auto& a : _attachments) {
        GameObject* go = a.Get();
        // A missing object still gets an empty entry, because dropping it would shift later dishes
        // away from their CookMode index.
        _mukbangItems.emplace_back(go ? go->GetComponent<ItemMukbang>() : nullptr);
        if (go) go->SetActive(false);
    }
}

// This session never blocks picking: the dishes can be picked as soon as they are shown.
void GamePlayLivePanel::OnShow() {
    // Dishes from an earlier showing must be hidden first, or OnDone would wait for one that isn't
    // in this run.
    for (auto& a : _attachments)
        if (auto* go = a.Get()) go->SetActive(false);
    ShowPanel();
    SetupForMainGamePlay();
}

void GamePlayLivePanel::ShowPanel() {
    BeginIntro(false);
}

const std::vector<Handle<RectTransform>>* GamePlayLivePanel::PlacementFor(size_t dishes) const {
    switch (dishes) {
    case 1:
        return &_attachOneFood;
    case 2:
        return &_attachTwoFood;
    case 3:
        return &_attachThreeFood;
    default:
        return nullptr;
    }
}

void GamePlayLivePanel::SetupForMainGamePlay() {
    const size_t n = DataCache::LiveItems.Size();
    const auto* points = PlacementFor(n);
    // This also covers an empty run and more than three dishes, for which PlacementFor returns
    // null. Past this check, (*points)[i] stays within the list.
    if (!points || points->size() < n) {
        engine::Log::Warning("No enough attach for {0} food.", n);
        return;
    }
    size_t i = 0;
    for (const auto& [mode, dish] : DataCache::LiveItems) {
        SetItemMukbangForMainGamePlay(mode, dish.first, &dish.second, (*points)[i].Get());
        PopServed(mode, static_cast<int>(i));
        ++i;
    }
    // The callbacks hold a handle, so a dish that finishes after the panel is gone does nothing.
    // Assigning them again on each showing replaces the old ones.
    Handle<GamePlayLivePanel> self(this);
    for (auto& item : _mukbangItems)
        if (auto* it = item.Get())
            it->onDone = [self](ItemMukbang* done) {
                if (auto* me = self.Get()) me->OnDone(done);
            };
}

LiveItemMukbang* GamePlayLivePanel::DishOf(CookMode mode) const {
    auto index = static_cast<size_t>(mode);
    // A mode beyond the list has no dish, and callers take null as nothing to do.
    if (index >= _mukbangItems.size()) return nullptr;
    return dynamic_cast<LiveItemMukbang*>(_mukbangItems[index].Get());
}

void GamePlayLivePanel::SetItemMukbangForMainGamePlay(CookMode mode,
                                                      std::shared_ptr<const MukbangItemSO> item,
                                                      const LiveItemMukbang::DecorList* decorItems,
                                                      RectTransform* attachPoint) {
    LiveItemMukbang* dish = DishOf(mode);
    if (!dish) return;
    RectTransform* rt = engine::RectOf(dish->gameObject());
    // World space is used because the point and the dish have different parents.
    if (attachPoint && rt) rt->SetWorldPosition(attachPoint->WorldPosition());
    dish->Init(std::move(item), decorItems);
    dish->gameObject()->SetActive(true);
}

// Served: the dish lands on the table with a little bounce, one after the other.
void GamePlayLivePanel::PopServed(CookMode mode, int order) {
    LiveItemMukbang* dish = DishOf(mode);
    RectTransform* rt = dish ? engine::RectOf(dish->gameObject()) : nullptr;
    if (!rt) return;
    // A bounce left from the previous showing would fight the new one over the scale.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(0.7f);
    // Orders 0, 1 and 2 start after 0, 0.12 and 0.24 seconds, so the third dish settles at 0.64
    // seconds.
    engine::DOScale(rt, 1.0f, 0.4f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.12f * static_cast<float>(order));
}

std::vector<const ItemMukbang*> GamePlayLivePanel::ItemsLeftOnTable() const {
    std::vector<const ItemMukbang*> left;
    for (auto& item : _mukbangItems)
        if (const ItemMukbang* it = item.Get(); it && !it->IsDone()) left.push_back(it);
    return left;
}

bool GamePlayLivePanel::FoodLeftOnTable() const {
    for (auto& item : _mukbangItems)
        if (const ItemMukbang* it = item.Get();
            it && it->gameObject()->ActiveSelf() && !it->IsDone())
            return true;
    return false;
}

// The argument isn't needed, since the whole table is checked each time. With two dishes, the
// first report returns early and the second finishes the session.
void GamePlayLivePanel::OnDone(ItemMukbang*) {
    bool anyFinished = false;
    for (auto& item : _mukbangItems) {
        ItemMukbang* it = item.Get();
        if (!it || !it->gameObject()->ActiveSelf()) continue;
        if (!it->IsDone()) return; // a dish is still waiting
        anyFinished = true;
    }
    if (anyFinished) FinishSession();
}

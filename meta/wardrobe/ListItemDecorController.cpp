/*
 * Fills the wardrobe list with cells for one kind of item, puts them in order and takes them away
 * again. Init clears the previous kind, looks up the catalogue, builds and sorts the cells, then
 * scrolls to the top. Sorting works on the live cells, so it can run again without a rebuild,
 * though it draws new featured items. Cells are held by handle and checked before use, as they may
 * be destroyed elsewhere.
 */
#include "meta/wardrobe/ListItemDecorController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/wardrobe/ConfirmBuyPopup.h"
#include "meta/wardrobe/ItemDecor.h"
#include "shell/ItemDecorManager.h"

#include <algorithm>

// Tells the previous kind's owner first, then drops its callback so that it can't fire twice.
// Cells are switched off before Destroy so they leave the screen and the layout at once, whenever
// the destruction itself takes effect.
void ListItemDecorController::DeSpawnListItemDecor() {
    if (onClickOtherType) onClickOtherType();
    onClickOtherType = nullptr;
    for (auto& h : listItemDecor)
        if (auto* v = h.Get()) {
            v->gameObject()->SetActive(false);
            engine::GameObject::Destroy(v->gameObject());
        }
    listItemDecor.clear();
}

void ListItemDecorController::Init(TypeItemDecor type, std::function<void()> onClickOther) {
    DeSpawnListItemDecor();
    _type = type;
    ItemDecorManager* m = ItemDecorManager::HasInstance() ? ItemDecorManager::Instance() : nullptr;
    dataItemDecor = m ? m->Catalogue(type) : nullptr;
    // Stored after the clearing above, which would otherwise call the new callback and throw it
    // away.
    onClickOtherType = std::move(onClickOther);
    if (!dataItemDecor) {
        engine::Log::Error("Failed to load DataItemDecor for type: {0}", ToString(type));
        return;
    }
    engine::GameObject* parent = content.Get() ? content.Get() : gameObject();
    // The cells keep this callback, so it holds a handle instead of a bare pointer and does
    // nothing once the list is gone.
    engine::Handle<ListItemDecorController> self(this);
    for (const ItemDecorData& item : dataItemDecor->dataSkin) {
        ItemDecor* view = itemDecorTemplate ? itemDecorTemplate(parent) : nullptr;
        if (!view) break;
        view->gameObject()->SetName("ItemDecor_" + std::to_string(item.id));
        view->SetData(item, type, [self](TypeItemDecor t, const ItemDecorData& d) {
            if (auto* me = self.Get())
                if (auto* popup = me->confirmBuyPopup.Get()) popup->ActivePopup(t, d);
        });
        listItemDecor.push_back(view);
    }
    SortItems(type);
    if (auto* s = scroll.Get()) {
        // The scroll position is a fraction of the content's height, so the new cells must be laid
        // out before it is set; 1 is the top.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectOf(parent));
        s->SetVerticalNormalizedPosition(1);
    }
}

// Say item 0 is owned, 1, 2 and 3 cost coins and 4 needs an ad. If the draw gives 3 and then 1,
// the list shows 3, 1, 0, 4, 2. Without a manager nothing counts as owned.
void ListItemDecorController::SortItems(TypeItemDecor type) {
    ItemDecorManager* m = ItemDecorManager::HasInstance() ? ItemDecorManager::Instance() : nullptr;
    auto owned = [&](const ItemDecor* v) {
        return m && m->IsOwnerItem(type, v->GetItemDecorData().id);
    };
    std::vector<ItemDecor*> views;
    for (auto& h : listItemDecor)
        if (auto* v = h.Get()) views.push_back(v);
    // Catalogue order (by id) whatever the list shows now, so a sort never depends on the last.
    std::stable_sort(views.begin(), views.end(), [](const ItemDecor* a, const ItemDecor* b) {
        return a->GetItemDecorData().id < b->GetItemDecorData().id;
    });

    std::vector<ItemDecor*> candidates, featured, mine, rest;
    for (ItemDecor* v : views)
        if (!owned(v) && v->GetItemDecorData().typeUnlock == TypeUnlockItemDecor::coin)
            candidates.push_back(v);
    for (int i = 0; i < FeaturedCount && !candidates.empty(); ++i) {
        // Relies on Range leaving out its upper bound: with two candidates the pick is 0 or 1.
        // Erasing the pick keeps an item from being featured twice.
        int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        featured.push_back(candidates[static_cast<size_t>(pick)]);
        candidates.erase(candidates.begin() + pick);
    }
    auto isFeatured = [&](ItemDecor* v) {
        return std::find(featured.begin(), featured.end(), v) != featured.end();
    };
    for (ItemDecor* v : views) {
        if (isFeatured(v)) continue;
        (owned(v) ? mine : rest).push_back(v);
    }
    std::stable_sort(rest.begin(), rest.end(), [](const ItemDecor* a, const ItemDecor* b) {
        return a->GetItemDecorData().id > b->GetItemDecorData().id;
    });
    listItemDecor.clear();
    int index = 0;
    for (auto* group : {&featured, &mine, &rest})
        for (ItemDecor* v : *group) {
            v->gameObject()->SetSiblingIndex(index++);
            listItemDecor.push_back(v);
        }
}

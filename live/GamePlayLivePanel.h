#pragma once
// The cooking live session (GamePlayLivePanel): the one to three dishes of the run on the
// streamer's table, placed by how many there are, in the order they were cooked. Everything else
// (comments, flash, music, the way home, the hand-over to the results) is the shared live
// session. When every dish on the table is finished, the results screen opens after
// _delayToNext seconds of real time (200 coins; the results screen pays them) and this screen
// hides. The dishes pay nothing themselves. Opened by UIManager::ShowGamePlayLivePanel, which
// activates it: it sets itself up on every showing.
#include "core/DataCache.h"
#include "live/LiveItemMukbang.h"
#include "live/LiveSessionPanel.h"

#include <array>
#include <vector>

class GamePlayLivePanel : public LiveSessionPanel {
public:
    // The three dish objects on the table: fried chicken, noodles, drink.
    std::array<engine::Handle<engine::GameObject>, 3> _attachments;
    std::vector<engine::Handle<engine::RectTransform>> _attachOneFood, _attachTwoFood,
        _attachThreeFood;

    void ShowPanel();
    void SetupForMainGamePlay();
    void SetItemMukbangForMainGamePlay(CookMode mode, std::shared_ptr<const MukbangItemSO> item,
                                       const LiveItemMukbang::DecorList* decorItems,
                                       engine::RectTransform* attachPoint);
    bool FoodLeftOnTable() const override;
    std::vector<const ItemMukbang*> ItemsLeftOnTable() const override;
    void OnDone(ItemMukbang* item);

    const std::vector<engine::Handle<ItemMukbang>>& MukbangItems() const { return _mukbangItems; }
    // The dish object of a cook mode (none for a mode without one).
    LiveItemMukbang* DishOf(CookMode mode) const;

protected:
    void Awake() override;
    void OnShow() override;

private:
    const std::vector<engine::Handle<engine::RectTransform>>* PlacementFor(size_t dishes) const;
    void PopServed(CookMode mode, int order);

    std::vector<engine::Handle<ItemMukbang>> _mukbangItems;
};

#pragma once
// The blind-bag live stream: the delivery box drops onto the screen; each tap on it brings out
// the next bag, which the player tears open (BlindBag) and whose surprise lands on the table in
// its little box; or the open-all button lays every surprise out at once. The table stays
// blocked until every bag is open, then the boxes are tapped open and the food is eaten as in
// the supermarket stream, each item paying its price with its bonus. A secret food opened from
// its bag sets a rat running across the screen.
#include "live/LiveSessionPanel.h"
#include "shell/UIManagerScreens.h"

#include <string>

namespace engine {
class SkeletonGraphic;
}
class BlindBag;
struct BlindShipItemSO;

class BlindShippingLivePanel : public LiveSessionPanel, public IProductsScreen {
public:
    static constexpr const char* RUN = "run";
    static constexpr const char* CLICK = "click";
    static constexpr const char* GONE = "gone";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* INCOME = "income";

    std::string _ratSound = "rat-squeak";
    engine::Handle<engine::UIImage> _ratIcon;
    engine::Handle<engine::SkeletonGraphic> _ratSkeleton;
    engine::Handle<engine::RectTransform> _ratRectTransform;
    engine::Handle<engine::SkeletonGraphic> _boxSkeleton;
    engine::Handle<engine::Button> _boxButton, _openAllButton;
    engine::Handle<engine::GameObject> _blindBagPanel;
    engine::Handle<engine::Button> _closeBagPanelButton, _closeBagBtn_1;
    engine::Handle<BlindBag> _blindBag;

    BlindShippingLivePanel() { _delayToNext = 3; }

    void ShowPanel(const ProductList& items) override;
    void ShowIntro(UICallback onCompleted) override;
    void PlayRatSurpriseAnimation();
    void DisplayBlindBox();
    void OnOpenBlindBox();
    void OnOpenAllBlindBox();
    void CloseBagPanel();

    // Where table place `index` stands (table space) when `count` items are on the table: one
    // row of up to three, five as three at the back and two in front.
    static engine::Vec2 PlaceAt(int index, int count);

    const ProductList& Items() const { return _items; }
    int OpenedItemCount() const { return _openedItemCount; }
    bool IsRatRunning() const;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    int32_t CoinsFor(const ItemMukbang* item) const override;

private:
    void ClearScreen();
    void OnBagOpened(size_t index);
    void LayItem(size_t index);
    void AllBagsOpen();
    void StopRat();

    ProductList _items;
    int _openedItemCount = 0;
    bool _waitBox = false; // the box's "click" is playing
    engine::Vec2 _ratStart;
    engine::Tween _ratPop, _ratWait, _ratRun;
};

// The whole screen under the canvas, hidden.
BlindShippingLivePanel* BuildBlindShippingLivePanel(engine::GameObject* canvas);

#pragma once
// The supermarket live session: the streamer goes live with the haul from the checkout laid out
// along the front of her table, five places at most. The player feeds the products one by one;
// each finished product pays its coins into the session's coin counter, and when the table is
// cleared the results screen follows. Everything else (the streamer, the comments, the flash,
// the pick block, the coin flights, the way home) is the shared live session's.
#include "live/LiveSessionPanel.h"
#include "shell/UIManagerScreens.h"

class SupermarketLivePanel : public LiveSessionPanel, public IProductsScreen {
public:
    static constexpr int kPlaces = 5;
    float _introTime = 0.5f; // the products pop onto the table
    float _spacing = 205;    // between two products on the table

    // Lays `items` on the table (the live mode becomes Mukbang); picking is blocked until the
    // intro has ended.
    void ShowPanel(const ProductList& items) override;
    void ShowIntro(UICallback onCompleted) override;
    const ProductList& Items() const { return _items; }

    // The whole screen under the canvas, hidden, with its coin counter.
    static SupermarketLivePanel* Build(engine::GameObject* canvas);

protected:
    void OnHide() override;

private:
    ProductList _items;
    engine::Tween _intro;
};

#pragma once
// One line of the checkout's bill: "Milk x2" and the price of both.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Text;
}
struct SupermarketItemSO;

class BillItemCtrl : public engine::Component {
public:
    engine::Handle<engine::Text> _itemName, _itemPrice;
    float _timeScale = 0.15f;
    float _scaleVal = 1.15f;

    // One more of the product on this line (the line pops).
    void AddItem(std::shared_ptr<const SupermarketItemSO> product);
    void ResetBillItem();
    int Quantity() const { return _quantity; }
    const std::shared_ptr<const SupermarketItemSO>& SO() const { return _so; }
    // The line is free or already holds this product.
    bool Takes(const SupermarketItemSO& product) const;

private:
    std::shared_ptr<const SupermarketItemSO> _so;
    int _quantity = 0;
};

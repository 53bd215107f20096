#pragma once
// A bought product on a live table (supermarket, blind-bag and travel sessions, the home live
// view). Its pictures run from eaten (index 0) to whole (last); _curStep is the index now shown.
// A sealed product (last picture "_0") opens on the first touch, with the "Take-Item" sound,
// and eating starts with the next. A product with a utensil (its Tool picture) is eaten from the
// utensil: the icon shows the portion gone while the utensil is lifted, and the utensil goes back
// to the table after every bite. A product without one is lifted whole and stays in the hand
// between bites. A product with a leftover (first picture "_99") leaves it on the table; one
// without is no longer shown once eaten.
//
// Every product finishes: the finish tests are "at or below" the last picture to eat, and no
// picture below index 0 is ever asked for, so a one-picture box or a boxed product with a
// leftover and one picture to eat still ends (and pays) like the others.
#include "core/SupermarketItemSO.h"
#include "engine/core/Handle.h"
#include "live/ItemMukbang.h"

#include <memory>

namespace engine {
class RectTransform;
}

class SupermarketItemMukbang : public ItemMukbang {
public:
    static constexpr const char* OpenSound = "Take-Item";

    float _delayHideTool = 0.15f;                      // layout value
    float _timeOpen = 0.2f;                            // layout value
    engine::Handle<engine::RectTransform> _iconParent; // scaled by the product's table scale

    const std::shared_ptr<const SupermarketItemSO>& Item() const { return _item; }
    bool IsOpen() const { return _isOpen; }
    ToolCase GetToolCase() const { return _toolCase; }

    // False, changing nothing, without a product.
    virtual bool Init(std::shared_ptr<const SupermarketItemSO> item);
    // Unseals a boxed product: one picture down (never below the first) and the "Take-Item" sound.
    virtual void OpenItem();
    static ToolCase GetItemCase(const SupermarketItemSO& item);
    // The icon shows picture `index` when there is one; it is shown exactly when `active`.
    void HandleIconAt(int index, bool active);
    // Done: the tool goes; lifted whole: the tool shows the current picture.
    void HandleTool();
    // What the product pays when eaten: the gacha bonus flat, else the price with its bonus.
    int32_t Coins() const;

    EmotionType GetEmotion() const override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void HideTool() override;
    void Consume() override;
    MukbangItemKind Kind() const override { return MukbangItemKind::Product; }
    const MukbangItemSO* Record() const override { return _item.get(); }
    bool IsDrink() const override;
    // A sealed product keeps its secret: the viewers only see a box of food.
    void AddCommentTags(std::set<std::string>& out) const override;

protected:
    void Finish(bool keepLeftover);
    // The picture of step `index`, or empty outside the list.
    std::string PictureAt(int index) const;

    std::shared_ptr<const SupermarketItemSO> _item;
    bool _isOpen = true;
    ToolCase _toolCase = ToolCase::Nothing;
};

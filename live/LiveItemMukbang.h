#pragma once
// An edible item backed by a catalogue record: the cooked dishes of the cooking session build on
// it. Init sets the record and the ingredients the player chose and resets the bite counter.
#include "live/ItemMukbang.h"

#include <memory>
#include <vector>

struct DecorItemSO;

class LiveItemMukbang : public ItemMukbang {
public:
    using DecorList = std::vector<std::shared_ptr<const DecorItemSO>>;

    const std::shared_ptr<const MukbangItemSO>& Item() const { return _item; }
    void SetItem(std::shared_ptr<const MukbangItemSO> item) { _item = std::move(item); }

    // False, changing nothing, when the record or the ingredient list is missing.
    virtual bool Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems);

    EmotionType GetEmotion() const override;
    MukbangItemKind Kind() const override { return MukbangItemKind::CookedDish; }
    const MukbangItemSO* Record() const override { return _item.get(); }
    // One of the cooking mode's drinks (the drink list of the dish registry).
    bool IsDrink() const override;

protected:
    std::shared_ptr<const MukbangItemSO> _item;
};

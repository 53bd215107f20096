/*
 * Answers questions about a dish from its catalogue record; without a record the mood is Happy.
 */
#include "live/LiveItemMukbang.h"

#include "core/MukbangItemData.h"

bool LiveItemMukbang::Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) {
    // The list is only checked for null here, not stored.
    if (!item || !decorItems) return false;
    _item = std::move(item);
    _curStep = 0;
    SetIsDone(false);
    return true;
}

EmotionType LiveItemMukbang::GetEmotion() const {
    return _item ? _item->Emotion : EmotionType::Happy;
}

bool LiveItemMukbang::IsDrink() const {
    return MukbangItemData::IsDrinkType(_item.get());
}

#pragma once
// "Do you want to buy this item?": the item's picture and price over the wardrobe. Buy takes the
// coins, then owns and wears the item; without enough coins it says "Not enough coin" and buys
// nothing. The close button and the overlay hide it.
#include "core/ItemDecorData.h"
#include "engine/core/Handle.h"
#include "shell/Popup.h"

#include <optional>

namespace engine {
class Text;
class UIImage;
class SkeletonGraphic;
} // namespace engine

class ConfirmBuyPopup : public Popup {
public:
    static constexpr const char* Question = "Do you want to buy this item?";
    static constexpr const char* NotEnoughCoin = "Not enough coin";

    engine::Handle<engine::Button> buttonX, buttonBuy;
    engine::Handle<engine::Text> textQuestion, textPrice;
    engine::Handle<engine::SkeletonGraphic> skeletonCharacter;
    engine::Handle<engine::UIImage> imageBG, imageTable, imageDecor;
    engine::Handle<engine::GameObject> mask, itemFrame;
    std::optional<ItemDecorData> data;
    TypeItemDecor typeDecor = TypeItemDecor::hair;

    void ActivePopup(TypeItemDecor type, const ItemDecorData& item);
    void Buy();
    // Whether the player has the coins (the Buy button looks pressable exactly then).
    bool CanAfford() const;

    static ConfirmBuyPopup* Build(engine::GameObject* canvas);

protected:
    void Awake() override;
    void OnHideButton() override;
};

#pragma once
// One cell of the room store: the item's icon and, by its state, its price (coin items), the ad
// badge (ad items, unlocked at once without an ad) or the equip frame (the placed item).
// Pressing an owned cell places its item; pressing a cell for sale buys it, which also places
// it. The Buy button buys in every state, but never charges twice for an owned item: it places
// it instead.
#include "core/ItemRoomData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine

namespace RoomDecor {

class RoomItemSlot : public engine::Component {
public:
    static constexpr const char* NotEnoughCoin = "Not enough coin";

    engine::Handle<engine::UIImage> _equipFrame, _imageSkin, _newTag, priceTag;
    engine::Handle<engine::Button> buttonFrame, buttonBuy, buttonAds;
    engine::Handle<engine::Text> textPrice;
    std::optional<ItemRoomData> data;
    TypeRoomDecor typeDecor = TypeRoomDecor::bg;
    std::function<void()> onBuy; // kept for the layout; nothing calls it

    void SetData(const ItemRoomData& item, TypeRoomDecor type);
    void SetStateButton();
    void Buy();
    void Equip();

    bool IsOwned() const;
    bool IsEquipped() const;

    std::unique_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::Component& original) override;

protected:
    void Start() override;

private:
    void Announce();
    bool _subscribed = false;
};

} // namespace RoomDecor

#pragma once
// One ingredient slot of the picker: its icon, a coin price tag or an ad badge while it is not
// owned, and a lock with "Level {0}" while the player's level is too low.
#include "core/DecorItemSO.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <memory>

class DecorItemSlot : public engine::Component {
public:
    engine::Handle<engine::UIImage> _icon, _adsIcon, _highlight, _lockOverlay;
    engine::Handle<engine::Text> _priceTxt, _levelRequire;
    engine::Handle<engine::Button> _button; // the slot's own button when unset

    std::shared_ptr<const DecorItemSO> Info;

    // False for none. Shows the icon and writes the price and level texts.
    bool Init(std::shared_ptr<const DecorItemSO> data);
    // Shows the level lock exactly when the player's level is below LevelRequire; true when
    // the level is enough.
    bool EnoughLevel();
    // The price tag (the price text's parent) and the ad badge.
    void TurnPriceTxt(bool on);
    void TurnAdsIcon(bool on);
    void TurnHighlight(bool on);
    engine::Button* SlotButton();

    std::unique_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::Component& original) override;
};

#pragma once
// One cell of the wardrobe list: the item's picture, and below it what the player can do with it
// (buy it for its price, watch an ad, take it as a login reward, wear it, or nothing when it is
// worn already). The buttons follow what is owned and worn and refresh whenever the worn item of
// the cell's kind changes.
#include "core/ItemDecorData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine

// What a cell offers.
enum class DecorButtonState { None, Equipped, Equip, Buy, Ads, Reward };

// The worn item says "Equipped" whether or not it sits in the owned list (free items never do);
// an owned item offers Equip; the rest follow their unlock kind.
DecorButtonState DecorButtonStateFor(bool owned, bool equipped, TypeUnlockItemDecor unlock);

class ItemDecor : public engine::Component {
public:
    using OnBuy = std::function<void(TypeItemDecor, const ItemDecorData&)>;
    using AdCallback = std::function<void(bool)>;
    static constexpr const char* EquippedText = "Equipped";
    static constexpr const char* LoginRewardText = "Login Reward";
    static constexpr const char* AdFailedText = "The ad did not finish";

    engine::Handle<engine::GameObject> maskImage, equipFrame, newImage;
    engine::Handle<engine::UIImage> imageSkin, imageBG, imageTable, priceTag;
    engine::Handle<engine::Button> buttonFrame, buttonBuy, buttonAds, buttonEquip, buttonReward;
    engine::Handle<engine::Text> textPrice, textEquip, textTypeReward;
    ItemDecorData data;
    TypeItemDecor typeDecor = TypeItemDecor::hair;
    OnBuy onBuy;

    const ItemDecorData& GetItemDecorData() const { return data; }
    DecorButtonState State() const { return _state; }

    void SetData(const ItemDecorData& item, TypeItemDecor type, OnBuy buy);
    void SetStateButton();
    void SetNewImageActive();
    void Buy();
    void Equip();
    // The cell pressed anywhere: what its state offers (equip, buy, login reward).
    void OnClickFrame();

    // Tests put in their own rewarded ad; by default the ad controller's.
    static std::function<void(AdCallback)>& RewardedAd();

protected:
    void Awake() override;

private:
    void Wire();
    void ShowPicture(engine::UIImage* img, const std::string& sprite);
    void OpenLoginReward();
    bool _wired = false, _subscribed = false;
    DecorButtonState _state = DecorButtonState::None;
};

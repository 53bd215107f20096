/*
 * Runs one cell of the wardrobe list: its picture, its button and what a press does. SetData fills
 * the cell and subscribes it to the manager, and SetStateButton derives the state that
 * OnClickFrame later acts on. Buying previews the item first, then either hands it to the onBuy
 * callback or plays a rewarded ad. Changes go to ItemDecorManager first and are then announced
 * through EquipOtherItem, which makes the cells of that kind work out their state again.
 */
#include "meta/wardrobe/ItemDecor.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "services/AdsController.h"
#include "shell/AudioManager.h"
#include "shell/ItemDecorManager.h"
#include "shell/Popup.h"
#include "shell/UIManager.h"

namespace {
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
ItemDecorManager* Manager() {
    return ItemDecorManager::HasInstance() ? ItemDecorManager::Instance() : nullptr;
}
void Toast(const std::string& text) {
    if (UIManager::HasInstance()) UIManager::Instance()->ShowNotify(text);
}
} // namespace

// Being equipped outranks being owned, and both outrank the unlock kind. A free item that is worn
// but not owned therefore gives Equipped, and an owned coin item gives Equip instead of Buy.
// Unlock kinds without a case give None.
DecorButtonState DecorButtonStateFor(bool owned, bool equipped, TypeUnlockItemDecor unlock) {
    if (equipped) return DecorButtonState::Equipped;
    if (owned) return DecorButtonState::Equip;
    switch (unlock) {
    case TypeUnlockItemDecor::free:
        return DecorButtonState::Equip;
    case TypeUnlockItemDecor::coin:
        return DecorButtonState::Buy;
    case TypeUnlockItemDecor::ad:
        return DecorButtonState::Ads;
    case TypeUnlockItemDecor::loginreward:
        return DecorButtonState::Reward;
    default:
        return DecorButtonState::None;
    }
}

// Returns a reference to one shared function, so assigning to the result installs a replacement
// for the ad service. While it is empty, Buy goes to AdsController.
std::function<void(ItemDecor::AdCallback)>& ItemDecor::RewardedAd() {
    static std::function<void(AdCallback)> hook;
    return hook;
}

void ItemDecor::Awake() {
    Wire();
}

void ItemDecor::Wire() {
    // Both Awake and SetData call this, so the cell works whichever comes first. Without the flag
    // the handlers would be added twice, and one press would act twice.
    if (_wired) return;
    _wired = true;
    engine::Handle<ItemDecor> self(this);
    // Turns a member function into a click handler that looks the cell up through its handle at
    // the time of the press.
    auto on = [self](void (ItemDecor::*op)()) {
        return [self, op] {
            if (auto* me = self.Get()) (me->*op)();
        };
    };
    if (auto* b = buttonBuy.Get()) b->onClick.Add(on(&ItemDecor::Buy));
    if (auto* b = buttonAds.Get()) b->onClick.Add(on(&ItemDecor::Buy));
    if (auto* b = buttonEquip.Get()) b->onClick.Add(on(&ItemDecor::Equip));
    if (auto* b = buttonReward.Get()) b->onClick.Add(on(&ItemDecor::OpenLoginReward));
    if (auto* b = buttonFrame.Get()) b->onClick.Add(on(&ItemDecor::OnClickFrame));
}

void ItemDecor::ShowPicture(engine::UIImage* img, const std::string& sprite) {
    if (!img) return;
    img->SetSprite(engine::AssetStore::Find<engine::Sprite>(sprite));
    img->SetPreserveAspect(true);
    // A sprite that cannot be found hides the image instead of leaving an empty one on screen.
    Show(img, img->GetSprite() != nullptr);
}

void ItemDecor::SetData(const ItemDecorData& item, TypeItemDecor type, OnBuy buy) {
    Wire();
    data = item;
    typeDecor = type;
    onBuy = std::move(buy);
    // A cell can be filled again with another kind, so all pictures and marks are cleared before
    // the switch.
    Show(imageSkin.Get(), false);
    Show(imageBG.Get(), false);
    Show(imageTable.Get(), false);
    Show(maskImage, false);
    Show(equipFrame, false);
    Show(newImage, false);
    switch (type) {
    case TypeItemDecor::hair:
    case TypeItemDecor::body:
    case TypeItemDecor::hat:
    case TypeItemDecor::pet:
        Show(maskImage, true);
        // Hat -1 is the entry for no hat, so its picture stays hidden.
        if (!(type == TypeItemDecor::hat && item.id == -1)) ShowPicture(imageSkin.Get(), item.icon);
        break;
    case TypeItemDecor::table:
        Show(maskImage, true);
        ShowPicture(imageTable.Get(), item.icon);
        break;
    case TypeItemDecor::bg:
        Show(maskImage, true);
        ShowPicture(imageBG.Get(), item.icon);
        break;
    }
    if (auto* t = textPrice.Get()) t->SetText(std::to_string(item.price));
    // Subscribes once, however often the cell is refilled; if there is no manager yet, the flag
    // stays false and the next SetData tries again.
    if (ItemDecorManager* m = Manager(); m && !_subscribed) {
        _subscribed = true;
        engine::Handle<ItemDecor> self(this);
        m->EquipOtherItem.Subscribe(
            this,
            [self](const TypeItemDecor& changed) {
                // The kind is read when the event arrives, so a refilled cell follows its new
                // kind.
                if (auto* me = self.Get(); me && changed == me->typeDecor) me->SetStateButton();
            },
            false);
        m->ResetPreview.Subscribe(
            this,
            [self](const bool&) {
                if (auto* me = self.Get()) me->SetStateButton();
            },
            false);
    }
    SetStateButton();
    SetNewImageActive();
}

// Hides all the state's widgets and then shows those of the new state, so nothing of the old one
// remains. Without a manager the item counts as neither owned nor worn, and its unlock kind
// decides.
void ItemDecor::SetStateButton() {
    ItemDecorManager* m = Manager();
    for (engine::Component* c : {static_cast<engine::Component*>(buttonBuy.Get()),
                                 static_cast<engine::Component*>(buttonAds.Get()),
                                 static_cast<engine::Component*>(buttonEquip.Get()),
                                 static_cast<engine::Component*>(buttonReward.Get()),
                                 static_cast<engine::Component*>(priceTag.Get()),
                                 static_cast<engine::Component*>(textEquip.Get())})
        Show(c, false);
    bool owned = m && m->IsOwnerItem(typeDecor, data.id);
    bool equipped = m && m->GetIdEquipCurrent(typeDecor) == data.id;
    _state = DecorButtonStateFor(owned, equipped, data.typeUnlock);
    Show(equipFrame, _state == DecorButtonState::Equipped);
    switch (_state) {
    case DecorButtonState::Equipped:
        if (auto* t = textEquip.Get()) t->SetText(EquippedText);
        Show(textEquip.Get(), true);
        break;
    case DecorButtonState::Equip:
        Show(buttonEquip.Get(), true);
        break;
    case DecorButtonState::Buy:
        Show(buttonBuy.Get(), true);
        Show(priceTag.Get(), true);
        if (auto* t = textPrice.Get()) t->SetText(std::to_string(data.price));
        break;
    case DecorButtonState::Ads:
        Show(buttonAds.Get(), true);
        break;
    case DecorButtonState::Reward:
        Show(buttonReward.Get(), true);
        if (auto* t = textTypeReward.Get()) t->SetText(LoginRewardText);
        break;
    case DecorButtonState::None:
        break;
    }
}

void ItemDecor::SetNewImageActive() {
    ItemDecorManager* m = Manager();
    bool owned = m && m->IsOwnerItem(typeDecor, data.id);
    bool fresh = false;
    switch (typeDecor) {
    case TypeItemDecor::hair:
    case TypeItemDecor::body:
        // Hair 22 gets the mark while it is not owned and hair 21 does not; hats start at 20, pets
        // always qualify, and tables and backgrounds never do.
        fresh = data.id > 21;
        break;
    case TypeItemDecor::hat:
        fresh = data.id > 19;
        break;
    case TypeItemDecor::pet:
        fresh = true;
        break;
    default:
        break;
    }
    Show(newImage, fresh && !owned);
}

void ItemDecor::OnClickFrame() {
    // Relies on the state left by the last SetStateButton. Equipped and None fall to the default,
    // so pressing such a frame does nothing.
    switch (_state) {
    case DecorButtonState::Equip:
        return Equip();
    case DecorButtonState::Buy:
    case DecorButtonState::Ads:
        return Buy();
    case DecorButtonState::Reward:
        return OpenLoginReward();
    default:
        return;
    }
}

void ItemDecor::Buy() {
    ItemDecorManager* m = Manager();
    if (!m) return;
    // Tried on at once: the streamer wears it until the wardrobe closes unless it is bought.
    m->SetPreview(typeDecor, data.id);
    // Whatever is not an ad item goes to the callback given to SetData, which decides about
    // payment; nothing is unlocked here.
    if (data.typeUnlock != TypeUnlockItemDecor::ad) {
        if (onBuy) onBuy(typeDecor, data);
        return;
    }
    engine::Handle<ItemDecor> self(this);
    // Kind and id are copied because the ad ends later, when this cell may be gone or show another
    // item.
    TypeItemDecor type = typeDecor;
    int32_t id = data.id;
    auto done = [self, type, id](bool earned) {
        ItemDecorManager* m = Manager();
        if (!m) return;
        // An ad that was not earned unlocks nothing, and the preview stays on until it is cleared
        // elsewhere.
        if (!earned) return Toast(AdFailedText);
        m->UnlockItem(type, id);
        m->SetEquip(type, id);
        m->EquipOtherItem.OnNext(type);
    };
    // The replacement hook comes first, then the ad service; with neither, the request counts as
    // an ad that failed, so the player still gets a message.
    if (auto& hook = RewardedAd()) return hook(done);
    if (auto* ads = services::AdsController::Instance()) return ads->ShowRewarded(done);
    done(false);
}

void ItemDecor::Equip() {
    ItemDecorManager* m = Manager();
    if (!m) return;
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySoundEffect("click");
    // Saved before the announcement, since the cells that hear it compare their id with the
    // equipped one.
    m->SetEquip(typeDecor, data.id);
    m->EquipOtherItem.OnNext(typeDecor);
}

void ItemDecor::OpenLoginReward() {
    // The item is shown on the streamer even though the reward has to be collected elsewhere. The
    // toast appears when there is no login popup to open.
    if (ItemDecorManager* m = Manager()) m->SetPreview(typeDecor, data.id);
    if (UIManager::HasInstance())
        if (auto* p = UIManager::Instance()->_dailyLogin.Get()) return p->ShowPopup(nullptr);
    Toast("Comming soon");
}

/*
 * Drives one store cell from two inputs: the item copied in by SetData and the save read through
 * ItemDecorManager. SetStateButton is the centre: it asks for ownership and placement afresh and
 * rebinds the frame's press to match, so neither is cached in the cell. Buy and Equip change the
 * save and then announce the kind on EquipOtherRoom, where started cells listen, so the cell
 * losing the equip frame is redrawn along with the one gaining it.
 */
#include "meta/room/RoomItemSlot.h"

#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CloneRemap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/AudioManager.h"
#include "shell/ItemDecorManager.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace RoomDecor {

namespace {
template <typename T> void Show(const engine::Handle<T>& h, bool on) {
    if (auto* c = h.Get()) c->gameObject()->SetActive(on);
}

ItemDecorManager* Manager() {
    return ItemDecorManager::Find();
}

void PlayClick() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySoundEffect("click");
}
} // namespace

void RoomItemSlot::Start() {
    if (auto* b = buttonBuy.Get()) b->onClick.Add([this] { Buy(); });
    if (auto* b = buttonAds.Get()) b->onClick.Add([this] { Buy(); });
    // Subscribes once, and each cell for itself; this is how the cell that loses its place gets
    // redrawn.
    if (auto* m = Manager(); m && !_subscribed) {
        _subscribed = true;
        m->EquipOtherRoom.Subscribe(
            this,
            [this](const TypeRoomDecor& type) {
                if (type == typeDecor) SetStateButton();
            },
            false);
    }
}

void RoomItemSlot::SetData(const ItemRoomData& item, TypeRoomDecor type) {
    data = item;
    typeDecor = type;
    if (auto* f = _equipFrame.Get()) f->gameObject()->SetActive(false);
    if (auto* img = _imageSkin.Get()) {
        img->gameObject()->SetActive(true);
        img->SetSprite(engine::AssetStore::Find<engine::Sprite>(item.icon));
        img->SetNativeSize();
    }
    if (auto* t = textPrice.Get()) t->SetText(fmt::format("{0}", item.price));
    SetStateButton();
}

bool RoomItemSlot::IsOwned() const {
    auto* m = Manager();
    return data && m && m->IsOwnerRoomItem(typeDecor, data->id);
}

bool RoomItemSlot::IsEquipped() const {
    auto* m = Manager();
    DataManager* save = m ? m->Data() : nullptr;
    if (!data || !save) return false;
    auto placed = save->GetRoomSavegameEquip(typeDecor); // an empty place shows no frame
    return placed && placed->Id == data->id;
}

void RoomItemSlot::SetStateButton() {
    auto* frame = buttonFrame.Get();
    // Each refresh adds the press again, so the old one goes first; otherwise two refreshes would
    // make one press act twice.
    if (frame) frame->onClick.Clear();
    Show(buttonAds, false);
    Show(priceTag, false);
    if (!data) return;
    auto press = [frame](std::function<void()> action) {
        if (frame) frame->onClick.Add(std::move(action));
    };
    if (IsOwned()) {
        Show(_newTag, false);
        bool equipped = IsEquipped();
        Show(_equipFrame, equipped);
        if (!equipped) press([this] { Equip(); });
        return;
    }
    Show(_equipFrame, false);
    // Other unlock kinds match neither branch: no press, no badge and no price.
    if (data->typeUnlock == TypeUnlockItemDecor::ad) {
        press([this] { Buy(); });
        Show(buttonAds, true);
    } else if (data->typeUnlock == TypeUnlockItemDecor::coin) {
        press([this] { Buy(); });
        Show(priceTag, true);
        if (auto* t = textPrice.Get()) t->SetText(fmt::format("{0}", data->price));
    }
}

void RoomItemSlot::Buy() {
    auto* m = Manager();
    if (!data || !m) return;
    PlayClick();
    if (IsOwned()) {
        // Bought once is bought: pressing Buy again places the item, for free.
        if (!IsEquipped()) Equip();
        SetStateButton();
        return;
    }
    bool unlocked = false;
    if (data->typeUnlock == TypeUnlockItemDecor::coin) {
        DataManager* save = m->Data();
        // With 299 coins and a price of 300 TakeCoin refuses, nothing is unlocked and the notice
        // appears.
        unlocked = save && save->TakeCoin(data->price);
        if (!unlocked && UIManager::HasInstance()) UIManager::Instance()->ShowNotify(NotEnoughCoin);
    } else if (data->typeUnlock == TypeUnlockItemDecor::ad) {
        unlocked = true; // the room's ad items open without an ad
    }
    if (unlocked) {
        // The save must change before the announcement, because the listening cells read it when
        // told.
        m->UnlockAndEquipRoom(typeDecor, data->id);
        Announce();
    }
    // A refused purchase announces nothing, and a cell not yet started hears nothing, so this cell
    // is redrawn directly.
    SetStateButton();
}

void RoomItemSlot::Equip() {
    auto* m = Manager();
    if (!data || !m) return;
    PlayClick();
    m->SetEquipRoom(typeDecor, data->id);
    // A press on the frame relies on this to redraw the cell, which hears its own announcement.
    Announce();
}

void RoomItemSlot::Announce() {
    if (auto* m = Manager()) m->EquipOtherRoom.OnNext(typeDecor);
}

// Copies only the widget handles. Item and subscription stay at their defaults, so a copy needs
// SetData, and its own Start subscribes it.
std::unique_ptr<engine::Component> RoomItemSlot::Clone() const {
    auto c = std::make_unique<RoomItemSlot>();
    c->_equipFrame = _equipFrame;
    c->_imageSkin = _imageSkin;
    c->_newTag = _newTag;
    c->priceTag = priceTag;
    c->buttonFrame = buttonFrame;
    c->buttonBuy = buttonBuy;
    c->buttonAds = buttonAds;
    c->textPrice = textPrice;
    return c;
}

// The copied handles still point at the original's widgets; without the remap a copy would draw on
// and listen to those.
void RoomItemSlot::OnCloned(const engine::Component& original) {
    _equipFrame = engine::Remap(original, *this, _equipFrame.Get());
    _imageSkin = engine::Remap(original, *this, _imageSkin.Get());
    _newTag = engine::Remap(original, *this, _newTag.Get());
    priceTag = engine::Remap(original, *this, priceTag.Get());
    buttonFrame = engine::Remap(original, *this, buttonFrame.Get());
    buttonBuy = engine::Remap(original, *this, buttonBuy.Get());
    buttonAds = engine::Remap(original, *this, buttonAds.Get());
    textPrice = engine::Remap(original, *this, textPrice.Get());
}

} // namespace RoomDecor

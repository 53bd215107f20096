/*
 * Asks the player to confirm a coin purchase and carries it out. ActivePopup stores the item and
 * its kind, fills in picture and price and opens the popup; Buy then takes the coins, unlocks and
 * equips the item and announces the change through EquipOtherItem, so the wardrobe's cells can
 * redraw. The stored item doubles as the mark of an open offer: buying it or hiding the popup by
 * button clears it, after which Buy does nothing. Build creates the hierarchy and fills the
 * handles the other methods use.
 */
#include "meta/wardrobe/ConfirmBuyPopup.h"

#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/ItemDecorManager.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;

namespace {
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(const engine::Handle<GameObject>& g, bool on) {
    if (auto* go = g.Get()) go->SetActive(on);
}
ItemDecorManager* Manager() {
    return ItemDecorManager::HasInstance() ? ItemDecorManager::Instance() : nullptr;
}
void Picture(engine::UIImage* img, const std::string& sprite) {
    if (!img) return;
    img->SetSprite(engine::AssetStore::Find<engine::Sprite>(sprite));
    img->SetPreserveAspect(true);
    Show(img, true);
}
} // namespace

void ConfirmBuyPopup::Awake() {
    Popup::Awake();
    // The click handler holds a handle instead of a raw pointer, so a press that arrives after the
    // popup is destroyed finds nothing and does nothing.
    engine::Handle<ConfirmBuyPopup> self(this);
    if (auto* b = buttonBuy.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->Buy();
        });
}

void ConfirmBuyPopup::OnHideButton() {
    // Clearing the item first makes a Buy press during the hide animation return early instead of
    // charging.
    data.reset();
    HidePopup(nullptr);
}

bool ConfirmBuyPopup::CanAfford() const {
    ItemDecorManager* m = Manager();
    DataManager* d = m ? m->Data() : nullptr;
    // False without a manager, its data or an offered item. At a price of 500, 499 coins give
    // false and 500 give true.
    return d && data && d->CanTakeCoin(data->price);
}

void ConfirmBuyPopup::ActivePopup(TypeItemDecor type, const ItemDecorData& item) {
    typeDecor = type;
    data = item;
    // One popup serves all kinds, so whatever the last item showed is switched off before the
    // switch turns on what this one needs.
    Show(skeletonCharacter.Get(), false);
    Show(imageBG.Get(), false);
    Show(imageTable.Get(), false);
    Show(imageDecor.Get(), false);
    Show(mask, false);
    Show(itemFrame, true);
    switch (type) {
    case TypeItemDecor::hair:
    case TypeItemDecor::body:
    case TypeItemDecor::hat:
    case TypeItemDecor::pet:
        Picture(imageDecor.Get(), item.icon);
        break;
    case TypeItemDecor::table:
    case TypeItemDecor::bg:
        // Tables and backgrounds both draw into imageTable and are the kinds that turn the mask
        // on.
        Picture(imageTable.Get(), item.icon);
        Show(mask, true);
        break;
    }
    if (auto* t = textPrice.Get()) t->SetText(std::to_string(item.price));
    if (auto* t = textQuestion.Get()) t->SetText(Question);
    // Short of coins the button greys out, and a press says why.
    if (auto* b = buttonBuy.Get())
        if (auto* g = b->TargetGraphic())
            g->SetColor(CanAfford() ? engine::Color::White() : engine::Color{0.7f, 0.7f, 0.7f, 1});
    ShowPopup(nullptr);
}

void ConfirmBuyPopup::Buy() {
    ItemDecorManager* m = Manager();
    DataManager* d = m ? m->Data() : nullptr;
    if (!m || !d || !data) return;
    // TakeCoin both checks and charges, so a false result leaves the offer in place and the popup
    // open; the player can press again or close it.
    if (!d->TakeCoin(data->price)) {
        if (UIManager::HasInstance()) UIManager::Instance()->ShowNotify(NotEnoughCoin);
        return;
    }
    m->UnlockItem(typeDecor, data->id);
    m->SetEquip(typeDecor, data->id);
    // Announced after SetEquip because the cells answer by reading the equipped id; sent earlier,
    // they would redraw the old state.
    m->EquipOtherItem.OnNext(typeDecor);
    data.reset();
    HidePopup(nullptr);
}

// ------------------------------------------------------------------------------------ layout

ConfirmBuyPopup* ConfirmBuyPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("ConfirmBuyPopup", canvas);
    engine::RectOf(root)->Stretch();
    // Awake hooks up buttonBuy once, so it has to run after that handle is set below; the root
    // stays inactive while it is built.
    root->SetActive(false);
    auto* popup = root->AddComponent<ConfirmBuyPopup>();

    auto* overlay = engine::NewUIObject("Overlay", root);
    engine::RectOf(overlay)->Stretch(-200, -200, -200, -200);
    overlay->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.6f));
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    auto* fade = overlay->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.2f;
    fade->_playOnActive = true;
    auto* tap = overlay->AddComponent<engine::Button>();
    tap->SetTransition(engine::Transition::None);

    auto* card = kit::Panel("Card", root, {0.5f, 0.5f}, {0, 80}, {860, 900});
    auto* pop = card->AddComponent<TransformTweenAnim>();
    pop->_type = TweenType::Scale;
    pop->_fromValue = {0.6f, 0.6f, 1};
    pop->_toValue = {1, 1, 1};
    pop->_duration = 0.3f;
    pop->_ease = engine::Ease::OutBack;
    pop->_playOnActive = true;

    auto* q = kit::Node("Question", card, {0.5f, 1}, {0, -110}, {760, 150});
    popup->textQuestion = kit::Label(q, Question, 56, kit::Ink, TextAnchor::MiddleCenter, true);
    popup->textQuestion->SetBestFit(true, 30, 56);

    auto* frame = kit::Node("ItemFrame", card, {0.5f, 0.5f}, {0, 40}, {480, 420});
    kit::Picture(frame, "slot_frame")->SetRaycastTarget(false);
    popup->itemFrame = frame;
    auto* maskGo = kit::Node("Mask", frame, {0.5f, 0.5f}, {0, 0}, {440, 380});
    maskGo->AddComponent<engine::RectMask>();
    popup->mask = maskGo;
    auto* table = kit::Node("ImageTable", frame, {0.5f, 0.5f}, {0, 0}, {400, 360});
    popup->imageTable = table->AddComponent<engine::UIImage>();
    auto* bg = kit::Node("ImageBG", frame, {0.5f, 0.5f}, {0, 0}, {400, 360});
    popup->imageBG = bg->AddComponent<engine::UIImage>();
    auto* decor = kit::Node("ImageDecor", frame, {0.5f, 0.5f}, {0, 0}, {360, 340});
    popup->imageDecor = decor->AddComponent<engine::UIImage>();
    auto* skel = kit::Node("SkeletonCharacter", frame, {0.5f, 0.5f}, {0, 0}, {400, 380});
    popup->skeletonCharacter = skel->AddComponent<engine::SkeletonGraphic>();
    // The casts give the braced list a single element type, which the loop needs. With raycasts
    // off, the artwork does not catch taps.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(popup->imageTable.Get()),
                               static_cast<engine::Graphic*>(popup->imageBG.Get()),
                               static_cast<engine::Graphic*>(popup->imageDecor.Get()),
                               static_cast<engine::Graphic*>(popup->skeletonCharacter.Get())})
        g->SetRaycastTarget(false);
    skel->SetActive(false);

    auto* buy = kit::PillButton("BuyBtn", card, "yellow", {0.5f, 0}, {0, 150}, {440, 160}, "", 60);
    auto* coin = kit::Node("Coin", buy->gameObject(), {0, 0.5f}, {44, 6}, {96, 96}, {0, 0.5f});
    kit::Picture(coin, "coin")->SetRaycastTarget(false);
    auto* price = buy->gameObject()->FindChild("Text");
    // The coin starts 44 from the button's left edge and is 96 wide, so it ends at 140; the inset
    // of 150 starts the price 10 units clear of it.
    engine::RectOf(price)->Stretch(150, 0, 40, 0);
    popup->textPrice = price->GetComponent<engine::Text>();
    popup->buttonBuy = buy;

    auto* close = kit::CloseButton(card, {1, 1}, {-20, -20});
    popup->buttonX = close;
    popup->_hideBtn = close;
    popup->_overlayBtn = tap;
    popup->_overlay = group;
    popup->_popup = root->AddComponent<UIAnim>();
    popup->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    return popup;
}

/*
 * Shows a mailed gift as a box that is tapped open and then tapped away. ShowPanel stores the item
 * and its callback, arms the overlay button and starts the idle animation; the first tap plays the
 * opening and starts a routine. After OpenTime that routine runs the callback, shows the product
 * if the mail holds food, and arms the button again, this time to close. One button serves both
 * taps, so its handlers are swapped at each stage.
 */
#include "meta/ClaimGiftPopup.h"

#include "core/SupermarketItemData.h"
#include "core/SupermarketItemSO.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;

namespace {

void Hide(engine::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}

// The ordinary products are searched first, then those in blind bags; an empty string means
// neither knows the name.
std::string ProductIcon(const std::string& name) {
    if (auto item = SupermarketItemData::GetItem(name)) return item->GetIcon();
    if (auto item = SupermarketItemData::GetItemInBlind(name)) return item->GetIcon();
    return {};
}

} // namespace

void ClaimGiftPopup::ShowPopup(UICallback callbackOnComplete) {
    // The contents are hidden before the popup comes up, or the last gift's food and glow would
    // show beside a closed box.
    Hide(_background.Get());
    Hide(_table.Get());
    Hide(_food.Get());
    if (auto* g = _foodGlow.Get()) g->SetActive(false);
    Popup::ShowPopup(std::move(callbackOnComplete));
}

void ClaimGiftPopup::ShowPanel(const ItemMailData& item, std::function<void()> onOpen) {
    _item = item;
    _onOpen = std::move(onOpen);
    _opened = false;
    // An opening still waiting from an earlier showing would otherwise run the new callback and
    // reveal the new item before any tap.
    StopAllRoutines();
    if (auto* b = _overlayBtn.Get()) {
        // The popup is reused, so handlers from the last showing are dropped first; otherwise one
        // tap would run both the old and the new ones.
        b->onClick.Clear();
        engine::Handle<ClaimGiftPopup> self(this);
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->OnOpen();
        });
    }
    if (auto* gift = _gift.Get()) {
        // The box may still stand in its opened pose from the last gift, so it is rebuilt before
        // the idle loop starts.
        gift->Rebuild();
        gift->State().SetAnimation(0, IDLE, true);
        gift->gameObject()->SetActive(true);
    }
    SetHint("Tap to open");
    ShowPopup(nullptr);
}

void ClaimGiftPopup::OnOpen() {
    if (auto* b = _overlayBtn.Get()) b->onClick.Clear(); // further taps do nothing
    _opened = true;
    SetHint("");
    if (auto* gift = _gift.Get()) gift->State().SetAnimation(0, OPEN, false);
    // From here until OpenTime has passed the button has no handler from this class, so an
    // impatient tap can't close the popup before the gift is out.
    StartRoutine(Opening());
}

engine::Routine ClaimGiftPopup::Opening() {
    co_await engine::WaitSeconds{OpenTime};
    // The callback and the product come before the box is hidden, all in the same step, so the
    // stage is not left empty between them.
    GetItem(_item);
    Hide(_gift.Get());
    SetHint("Tap to continue");
    if (auto* b = _overlayBtn.Get()) {
        engine::Handle<ClaimGiftPopup> self(this);
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->HidePopup(nullptr);
        });
    }
}

void ClaimGiftPopup::GetItem(const ItemMailData& item) {
    // Runs ahead of the checks below, so the callback is not lost when the mail holds no food or
    // the product is unknown.
    if (_onOpen) _onOpen();
    if (item.MailType != MailType::Food) return;
    auto* food = _food.Get();
    if (!food) return;
    std::string icon = ProductIcon(item.ItemsRewad);
    // An unknown product leaves food and glow hidden; the popup still goes on to its closing tap.
    if (icon.empty()) {
        engine::Log::Warning("Mail food not found: {0}", item.ItemsRewad);
        return;
    }
    food->SetSprite(engine::AssetStore::Find<engine::Sprite>(icon));
    if (food->GetSprite()) food->SetNativeSize();
    food->gameObject()->SetActive(true);
    if (auto* g = _foodGlow.Get()) g->SetActive(true);
}

void ClaimGiftPopup::SetHint(const char* text) {
    if (auto* t = _hintTxt.Get()) t->SetText(text);
}

// ------------------------------------------------------------------------------------ layout

ClaimGiftPopup* ClaimGiftPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("ClaimGiftPopup", canvas);
    engine::RectOf(root)->Stretch();
    // Switched off while it is being built, so the animations that play on activation wait for the
    // first showing.
    root->SetActive(false);
    auto* popup = root->AddComponent<ClaimGiftPopup>();

    auto* overlay = engine::NewUIObject("Overlay", root);
    // Reaches 200 past the root on every side, so the dimming and the tap area also cover a wider
    // screen.
    engine::RectOf(overlay)->Stretch(-200, -200, -200, -200);
    overlay->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.7f));
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    auto* fade = overlay->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.2f;
    fade->_playOnActive = true;
    auto* tap = overlay->AddComponent<engine::Button>();
    tap->SetTransition(engine::Transition::None);

    auto* stage = kit::Node("Stage", root, {0.5f, 0.5f}, {0, 60}, {900, 1100});
    auto* bg = kit::Node("Background", stage, {0.5f, 0.5f}, {0, 0}, {900, 1100});
    popup->_background = kit::Picture(bg, "panel");
    auto* table = kit::Node("Table", stage, {0.5f, 0}, {0, 0}, {900, 200}, {0.5f, 0});
    popup->_table = kit::Picture(table, "table_top");
    for (auto* c : {popup->_background.Get(), popup->_table.Get()})
        c->SetRaycastTarget(false);

    auto* title = kit::Node("Title", stage, {0.5f, 0.5f}, {0, 430}, {900, 130});
    auto* titleTxt =
        kit::Label(title, "A gift for you!", 88, kit::Butter, TextAnchor::MiddleCenter, true);
    titleTxt->SetOutline(kit::Ink, 6);

    auto* giftGo = kit::Node("Gift", stage, {0.5f, 0.5f}, {0, -20}, {620, 880});
    auto* gift = giftGo->AddComponent<engine::SkeletonGraphic>();
    gift->SetSkeletonData(std::string("giftbox"));
    gift->SetRaycastTarget(false);
    popup->_gift = gift;

    // The glow turns behind the food once the box has opened.
    auto* glow = kit::Node("FoodGlow", stage, {0.5f, 0.5f}, {0, 20}, {820, 820});
    auto* rays = kit::Picture(glow, "fx_rays", engine::Color{1, 1, 1, 0.85f});
    rays->SetPreserveAspect(true);
    rays->SetRaycastTarget(false);
    auto* spin = glow->AddComponent<TransformTweenAnim>();
    spin->_type = TweenType::LocalRotate;
    spin->_fromValue = {0, 0, 0};
    spin->_toValue = {0, 0, -360};
    spin->_duration = 10;
    // A full turn takes 10 s, 36 degrees a second; the even speed hides the seam where the endless
    // loop starts over.
    spin->_ease = engine::Ease::Linear;
    spin->_loopCount = -1;
    spin->_playOnActive = true;
    popup->_foodGlow = glow;

    auto* spot = kit::Node("FoodSpot", stage, {0.5f, 0.5f}, {0, 20}, {100, 100});
    // The enlargement sits on the parent because the pop animation drives the food's own scale
    // from 0.2 to 1 and would overwrite it there. An icon of native width 200 ends up 340 wide.
    engine::RectOf(spot)->SetLocalScale(1.7f);
    auto* foodGo = kit::Node("Food", spot, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* food = foodGo->AddComponent<engine::UIImage>();
    food->SetRaycastTarget(false);
    food->SetPreserveAspect(true);
    auto* pop = foodGo->AddComponent<TransformTweenAnim>();
    pop->_type = TweenType::Scale;
    pop->_fromValue = {0.2f, 0.2f, 1};
    pop->_toValue = {1, 1, 1};
    pop->_duration = 0.45f;
    pop->_ease = engine::Ease::OutBack;
    // GetItem switches the food on, and that is what starts the pop.
    pop->_playOnActive = true;
    popup->_food = food;

    auto* hint = kit::Node("Hint", root, {0.5f, 0}, {0, 400}, {900, 100}, {0.5f, 0});
    popup->_hintTxt =
        kit::Label(hint, "Tap to open", 60, engine::Color::White(), TextAnchor::MiddleCenter, true);
    popup->_hintTxt->SetOutline(kit::Ink, 5);
    hint->AddComponent<engine::CanvasGroup>();
    auto* blink = hint->AddComponent<AlphaTweenAnim>();
    blink->_from = 1;
    blink->_to = 0.45f;
    blink->_duration = 0.8f;
    blink->_loopCount = -1;
    blink->_playOnActive = true;

    popup->_overlayBtn = tap;
    // The popup's hide button is the same overlay button that opens the box.
    popup->_hideBtn = tap;
    popup->_overlay = group;
    popup->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    return popup;
}

// Also registers the popup with the UI manager, which Build alone does not do.
ClaimGiftPopup* ClaimGiftPopup::BuildInto(UIManager& ui, GameObject* canvas) {
    auto* popup = Build(canvas);
    ui._claimGiftPopup = popup;
    return popup;
}

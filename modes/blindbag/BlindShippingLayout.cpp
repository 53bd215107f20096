// The order screen's layout: a pink shop wall, three bag cards (picture, name, price, cart
// button or plus/minus with the amount), the cart total and counter with the Pay button above
// the banner; the delivery truck on the wait page; the parcel on the arrival page.
#include "core/ContentNeeds.h"
#include "core/SupermarketItemData.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/blindbag/BlindShippingPanel.h"
#include "modes/blindbag/ShippingSlot.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// The constant is there to make Register run during static initialisation; its value isn't read.
// The names are plain strings repeated in the builders below, so a picture or skeleton swapped
// there has to be changed here too.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    for (const char* s :
         {"shop_backdrop", "shop_cart", "shop_plus", "shop_minus", "shop_tag", "coin", "fx_rays",
          "blind_box", "blind_bag_drink", "blind_bag_main", "blind_bag_side", "close_x", "panel"})
        ContentNeeds::Sprite(s, "BlindShippingLayout");
    ContentNeeds::Animation("blindbag/shipping", BlindShippingPanel::ANIM_SHIP,
                            "BlindShippingPanel");
    for (const char* s : {"ship-go", "ship-done", "music-shipping"})
        ContentNeeds::Sound(s, "BlindShippingPanel");
});

// A picture that is only looked at: it takes no raycasts, so a tap on an icon reaches the button
// under it. The aspect ratio is kept, which makes the size a box to fit into and not the exact
// drawn size.
engine::UIImage* Img(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                     const std::string& sprite, Vec2 anchor = {0.5f, 0.5f}) {
    auto* go = kit::Node(name, parent, anchor, pos, size);
    auto* img = kit::Picture(go, sprite);
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    return img;
}

// Callers keep the returned text where the panel or a slot needs it later, such as the price or
// the total; fixed captions drop it or just add an outline.
engine::Text* Caption(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                      const std::string& text, int px, engine::Color colour,
                      TextAnchor align = TextAnchor::MiddleCenter, bool bold = true) {
    auto* go = kit::Node(name, parent, anchor, pos, size);
    return kit::Label(go, text, px, colour, align, bold);
}

// A pill button that shows a picture in place of words. It is created with an empty label, and the
// icon sits 4 units above the centre.
engine::Button* IconButton(const std::string& name, GameObject* parent, const std::string& colour,
                           Vec2 pos, Vec2 size, const std::string& icon, Vec2 iconSize) {
    auto* b = kit::PillButton(name, parent, colour, {0.5f, 0.5f}, pos, size, "", 40);
    // The label's object is switched off, not removed; a button without one is accepted as well.
    if (auto* t = b->gameObject()->FindChild("Text")) t->SetActive(false);
    Img("Icon", b->gameObject(), {0, 4}, iconSize, icon);
    return b;
}

// Builds one bag card and hands its changing parts to the ShippingSlot. The index must be 0 to 2,
// because it picks from the three colours.
ShippingSlot* Slot(int i, GameObject* page) {
    static const char* const kColours[] = {"sky", "pink", "mint"};
    // Cards hang from the top edge of the page, 300 units apart and 280 high, which leaves 20
    // between them: their offsets are -505, -805 and -1105.
    auto* card =
        kit::Panel("Slot" + std::to_string(i), page, {0.5f, 1}, {0, -505 - i * 300.0f}, {940, 280});
    auto* slot = card->AddComponent<ShippingSlot>();
    slot->_icon = Img("Icon", card, {-330, 0}, {190, 253}, "blind_bag_main");
    slot->_name = Caption("Name", card, {0.5f, 0.5f}, {-20, 62}, {380, 80}, "", 50, kit::Ink,
                          TextAnchor::MiddleLeft);
    // Coin and price are children of the tag, so their positions are offsets from it and they move
    // along with it.
    auto* tag = Img("PriceTag", card, {-110, -52}, {176, 88}, "shop_tag");
    Img("Coin", tag->gameObject(), {-40, 0}, {58, 58}, "coin");
    slot->_price =
        Caption("Price", tag->gameObject(), {0.5f, 0.5f}, {28, 0}, {110, 70}, "0", 44, kit::Ink);
    slot->_buttonCart =
        IconButton("CartBtn", card, kColours[i], {300, 0}, {250, 150}, "shop_cart", {100, 90});
    // Shares its place on the card with the cart button, so only one of the two should be visible
    // at a time. The group starts hidden, which leaves the cart button for a bag not yet chosen.
    auto* group = kit::Node("AddCart", card, {0.5f, 0.5f}, {300, 0}, {300, 150});
    slot->_addCartContainer = group;
    slot->_buttonMinus =
        IconButton("MinusBtn", group, "pink", {-100, 0}, {110, 110}, "shop_minus", {56, 56});
    slot->_buttonAdd =
        IconButton("PlusBtn", group, "mint", {100, 0}, {110, 110}, "shop_plus", {56, 56});
    // The two buttons are 200 apart and 110 wide each, so exactly 90 units are left between them
    // for the amount.
    slot->_number = Caption("Number", group, {0.5f, 0.5f}, {0, 0}, {90, 100}, "0", 64, kit::Ink);
    group->SetActive(false);
    return slot;
}

// Slots are added in order, so the index in _slots matches the card's name and its place from the
// top. The cards are anchored to the top of the page, the cart bar and Pay button to the bottom;
// on a taller canvas the space between them grows.
void PickPage(BlindShippingPanel* panel, GameObject* page) {
    for (int i = 0; i < 3; ++i)
        panel->_slots.emplace_back(Slot(i, page));
    auto* cart = kit::Panel("CartBar", page, {0.5f, 0}, {0, 505}, {940, 190});
    Img("Cart", cart, {-380, 0}, {110, 100}, "shop_cart");
    Img("Coin", cart, {-250, 0}, {80, 80}, "coin");
    panel->_totalTxt = Caption("Total", cart, {0.5f, 0.5f}, {-110, 0}, {200, 100}, "0", 70,
                               kit::Ink, TextAnchor::MiddleLeft);
    Caption("BagsLabel", cart, {0.5f, 0.5f}, {200, 44}, {360, 64}, "Bags", 40, kit::SoftInk);
    panel->_goodsNumTxt =
        Caption("GoodsNum", cart, {0.5f, 0.5f}, {200, -28}, {360, 100}, "0/5", 66, kit::Pink);
    auto* pay =
        kit::PillButton("PayBtn", page, "yellow", {0.5f, 0}, {0, 320}, {640, 180}, "Pay", 76);
    panel->_payBtn = pay;
}

void WaitPage(BlindShippingPanel* panel, GameObject* page) {
    auto* card = kit::Panel("ShipCard", page, {0.5f, 0.5f}, {0, 140}, {1040, 620});
    // The card is 620 high, so its lower edge is 310 below the centre and this node lies 28 above
    // that edge. The node's 10 x 10 size is only a placeholder, as the skeleton isn't fitted to
    // it.
    auto* scene = kit::Node("Shipping", card, {0.5f, 0.5f}, {0, -282}, {10, 10});
    auto* g = scene->AddComponent<engine::SkeletonGraphic>();
    g->SetFit(engine::SkeletonFit::None);
    g->SetRaycastTarget(false);
    // Without the skeleton asset the page is still built, and _shipAnimWait points to a graphic
    // with no skeleton set.
    if (engine::AssetStore::Has<engine::SkeletonData>("blindbag/shipping"))
        g->SetSkeletonData("blindbag/shipping");
    panel->_shipAnimWait = g;
    Caption("OnTheWay", page, {0.5f, 0.5f}, {0, -290}, {960, 120}, "On the way...", 80, kit::Pink)
        ->SetOutline(kit::Ink, 6);
    Caption("Hint", page, {0.5f, 0.5f}, {0, -400}, {960, 80}, "Your surprise bags are coming!", 46,
            kit::Ink);
}

// Needs no panel, unlike the other two pages: nothing built here is handed over for later changes.
void CompletePage(GameObject* page) {
    auto* rays = Img("Rays", page, {0, 120}, {1200, 1200}, "fx_rays");
    rays->SetColor(engine::Color::White().WithAlpha(0.6f));
    // One full turn in 24 seconds, or 15 degrees a second. Linear easing and incremental loops
    // keep the speed even from one turn to the next, and FastBeyond360 makes the tween travel the
    // whole 360 degrees, where the shortest way would be no turn at all. The link ties the endless
    // tween to the life of the rays.
    engine::DOLocalRotate(rays->Rect(), -360, 24, engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear)
        .SetLink(rays->gameObject());
    Img("Parcel", page, {0, 20}, {520, 524}, "blind_box");
    const char* const bags[] = {"blind_bag_drink", "blind_bag_main", "blind_bag_side"};
    // The three bags stand at x -300, 0 and 300.
    for (int i = 0; i < 3; ++i)
        Img(std::string("Bag") + std::to_string(i), page, {-300.0f + i * 300, -300}, {190, 253},
            bags[i]);
    Caption("Delivered", page, {0.5f, 0.5f}, {0, 400}, {960, 150}, "Delivered!", 120, kit::Pink)
        ->SetOutline(kit::Ink, 7);
    Caption("Hint", page, {0.5f, 0.5f}, {0, -470}, {960, 80}, "Time to open them live!", 50,
            kit::Ink);
}

} // namespace

// Puts the whole order screen together and returns it hidden. The root is switched off before its
// components are added, so the panel isn't enabled while its fields are still being filled.
BlindShippingPanel* BuildBlindShippingPanel(GameObject* canvas) {
    auto* root = engine::NewUIObject("BlindShippingPanel", canvas);
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    auto* fade = root->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.3f;
    auto* panel = root->AddComponent<BlindShippingPanel>();
    panel->_alphaTweenAnim = fade;
    panel->_blindBags = BlindBagListSO::Load();
    // The load can come back empty; _blindItems then keeps its default value. A loaded list is
    // moved into a shared const object, so it can be passed around without copying and without
    // being changed.
    if (auto list = BlindItemListSO::Load(SupermarketItemData::BlindListPath))
        panel->_blindItems = std::make_shared<const BlindItemListSO>(std::move(*list));
    panel->_bgm = "music-shipping";

    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // The stretch takes the place of the fixed size given above, so the wall follows the canvas.
    engine::RectOf(bg)->Stretch(-60, -60, -60, -60);
    kit::Picture(bg, "shop_backdrop")->SetRaycastTarget(true); // the home screen stays untouchable
    auto* title = kit::Node("Title", root, {0.5f, 1}, {0, -230}, {900, 150});
    kit::Label(title, "Blind Bag Shop", 96, kit::Pink, TextAnchor::MiddleCenter, true)
        ->SetOutline(kit::Ink, 7);
    Caption("Subtitle", root, {0.5f, 1}, {0, -340}, {900, 70}, "Every bag hides a surprise food!",
            44, kit::Ink);
    // Anchored to the top right corner, at the same 230 units down as the title.
    panel->_xBtn = kit::CloseButton(root, {1, 1}, {-100, -230});

    const std::pair<ShipScreen, const char*> pages[] = {{ShipScreen::Pick, "PickPage"},
                                                        {ShipScreen::Wait, "WaitPage"},
                                                        {ShipScreen::Complete, "CompletePage"}};
    // Pages are stored under their ShipScreen value, and each fills the whole root. A new page
    // needs an entry in the table above and a builder call in this loop.
    for (auto [kind, name] : pages) {
        auto* page = engine::NewUIObject(name, root);
        engine::RectOf(page)->Stretch();
        // All three pages start hidden and nothing here turns one on; that has to happen through
        // _screens when the screen is shown.
        page->SetActive(false);
        panel->_screens[kind] = page;
        if (kind == ShipScreen::Pick) PickPage(panel, page);
        if (kind == ShipScreen::Wait) WaitPage(panel, page);
        if (kind == ShipScreen::Complete) CompletePage(page);
    }
    return panel;
}

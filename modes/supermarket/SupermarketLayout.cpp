// The shopping floor's layout: the shop backdrop, the sign and the close button at the top with
// the player's coins, a sideways-scrolling row of the snack shelf, the bakery shelf, the fridge
// of cold drinks and the dessert machine, and at the bottom the basket, the running total and
// the Done button (clear of the banner). Which product stands where is fixed here.
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/BasketCtrl.h"
#include "modes/supermarket/FridgeCtrl.h"
#include "modes/supermarket/ItemSpmkIconCtrl.h"
#include "modes/supermarket/LuckyDessertCtrl.h"
#include "modes/supermarket/ShopLayoutKit.h"
#include "modes/supermarket/SlotBasket.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "modes/supermarket/SupermarketPanel.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/CoinBarCtrl.h"
#include "ui/SpringCtrl.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using shopkit::Node;
using shopkit::Picture;

namespace {

// Both are measured from the screen's bottom edge; the shelf window between them is 1680 - 530 =
// 1150 high.
constexpr float ViewBottom = 530, ViewTop = 1680;
constexpr const char* MachineSkeleton = "supermarket/dessert_machine";
// Prefixes of the asset paths: NewFood + "MochiIce" gives
// "SO/SupermarketItem-1/new-food/MochiIce".
const std::string Shop = "SO/SupermarketItem-1/", NewFood = "SO/SupermarketItem-1/new-food/";

struct Row {
    float y;                        // the board's top, from the unit's bottom
    std::vector<std::string> items; // asset paths, left to right
};

// Hangs from the middle of the unit's top edge, so a negative `yFromTop` moves the label down into
// the unit. The letters stay white; `colour` goes to the outline only.
void UnitLabel(GameObject* unit, const char* text, float yFromTop, engine::Color colour) {
    auto* n = Node("Label", unit, {0.5f, 1}, {0, yFromTop}, {560, 80});
    auto* t = kit::Label(n, text, 58, engine::Color::White(), TextAnchor::MiddleCenter, true);
    t->SetOutline(colour, 5);
}

// A shelf unit with rows of four places.
GameObject* ShelfUnit(GameObject* content, const char* name, const char* sprite, float x,
                      const char* label, engine::Color ink, const std::vector<Row>& rows) {
    // Anchor and pivot are both the bottom left corner, which makes `x` the unit's left edge
    // within the scrolled content and lets all units stand on the same floor.
    auto* img = Picture(name, content, sprite, {0, 0}, {x, 0}, {0, 0});
    GameObject* unit = img->gameObject();
    UnitLabel(unit, label, -64, ink);
    // Counts on across the rows to keep the names unique within the unit: with four places to a
    // row, the second row starts at Place4.
    int i = 0;
    // Places stand 183 apart, counted from the unit's left edge: columns 0 to 3 land at x = 125,
    // 308, 491 and 674, each with its bottom centre on the row's board.
    for (const Row& row : rows)
        for (size_t c = 0; c < row.items.size(); ++c)
            shopkit::Place(unit, "Place" + std::to_string(i++),
                           {125 + 183 * static_cast<float>(c), row.y}, row.items[c]);
    return unit;
}

// Build order is drawing order here: products first, then doors, glints and the open button, so
// that the glass lies in front of the goods. Anything added after the button would cover it.
void Fridge(GameObject* content, float x) {
    auto* img = Picture("Fridge", content, "shop_fridge", {0, 0}, {x, 0}, {0, 0});
    GameObject* fridge = img->gameObject();
    UnitLabel(fridge, "Cold Drinks", -70, kit::Sky);
    const std::vector<Row> rows = {
        {104, {NewFood + "MochiIce", Shop + "Popsicle", Shop + "ChocoCone", Shop + "IceCreamCup"}},
        {376,
         {Shop + "Pudding", Shop + "IcedCoffee", NewFood + "MatchaLatte", Shop + "StrawberryMilk"}},
        {648, {Shop + "ColaBottle", Shop + "LemonSoda", Shop + "OrangeJuice", Shop + "Ramune"}},
    };
    int i = 0;
    // The fridge has its own grid: columns at x = 137, 332, 527 and 722, boards 272 apart, and
    // products at 0.5 instead of the usual shelf scale.
    for (const Row& row : rows)
        for (size_t c = 0; c < row.items.size(); ++c)
            shopkit::Place(fridge, "Place" + std::to_string(i++),
                           {137 + 195 * static_cast<float>(c), row.y}, row.items[c], 0.5f);
    auto* ctrl = fridge->AddComponent<FridgeCtrl>();
    // The glass doors, their glints and the button that opens them.
    auto* left = Picture("LeftDoor", fridge, "shop_fridge_door_l", {0, 0}, {232, 487});
    auto* right = Picture("RightDoor", fridge, "shop_fridge_door_r", {0, 0}, {628, 487});
    auto* glintL = Picture("LightLeft", fridge, "shop_fridge_glint", {0, 0}, {232, 487});
    auto* glintR = Picture("LightRight", fridge, "shop_fridge_glint", {0, 0}, {628, 487});
    // Centred between the two doors, (232 + 628) / 2 = 430, and spanning x from 34 to 826 and y
    // from 64 to 910. It lies over the places, so while it is active a press there meets the
    // button and not a product.
    auto* open = Node("OpenBtn", fridge, {0, 0}, {430, 487}, {792, 846});
    auto* hit = open->AddComponent<engine::SolidRect>();
    // Fully transparent: the rectangle exists to give the button an area to hit, and with no
    // transition the button never tints it.
    hit->SetColor({1, 1, 1, 0});
    auto* button = open->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    button->SetTransition(engine::Transition::None);
    auto* hint = Picture("Hint", open, "shop_tap_hint", {0.5f, 0.5f}, {0, -120});
    auto* hintTxt = kit::Label(hint->gameObject(), "Tap to open", 38, kit::Cream,
                               TextAnchor::MiddleCenter, true);
    hintTxt->SetBestFit(true, 24, 38);
    // The controller finds none of these parts by itself here; each one is handed over, left and
    // right matching the side it was placed on.
    ctrl->_leftDoor = left;
    ctrl->_rightDoor = right;
    ctrl->_lightLeft = glintL;
    ctrl->_lightRight = glintR;
    ctrl->_interactBtn = button;
}

// Layers from back to front: the desserts on show, the claw, the glass, then the prize and the
// play button. The claw therefore moves behind the glass while the prize appears in front of it.
// `basket` must already exist, as the controller keeps it.
void DessertMachine(GameObject* content, float x, BasketCtrl* basket) {
    auto* img = Picture("LuckyDessert", content, "shop_machine", {0, 0}, {x, 0}, {0, 0});
    GameObject* machine = img->gameObject();
    auto* ctrl = machine->AddComponent<LuckyDessertCtrl>();
    auto* name = Node("Label", machine, {0.5f, 0}, {0, 968}, {500, 72});
    kit::Label(name, "Lucky Dessert", 48, engine::Color::White(), TextAnchor::MiddleCenter, true)
        ->SetOutline(kit::Pink, 5);
    const std::vector<std::string> desserts = {NewFood + "Macaron", NewFood + "Parfait",
                                               NewFood + "StrawberryShortcake", NewFood + "Crepe"};
    // Four places at x = 120, 260, 400 and 540. They enter _items in the order of `desserts`, so
    // an index means the same product in both lists.
    for (size_t i = 0; i < desserts.size(); ++i) {
        auto* place = shopkit::Place(machine, "Dessert" + std::to_string(i),
                                     {120 + 140 * static_cast<float>(i), 392}, desserts[i], 0.42f);
        ctrl->_items.emplace_back(place);
    }
    auto* claw = Node("Claw", machine, {0, 0}, {60, 832}, {10, 10}, {0, 0});
    auto* g = claw->AddComponent<engine::SkeletonGraphic>();
    // The claw is only a picture and must not catch presses.
    g->SetRaycastTarget(false);
    // The node is just 10 by 10 and serves as an origin, so the skeleton is not fitted to it.
    g->SetFit(engine::SkeletonFit::None);
    // _control is set only when the skeleton is in the store and was accepted; otherwise it stays
    // empty and the rest of the machine is still built.
    if (engine::AssetStore::Has<engine::SkeletonData>(MachineSkeleton) &&
        g->SetSkeletonData(std::string(MachineSkeleton)))
        ctrl->_control = g;
    Picture("Glass", machine, "shop_machine_glass", {0, 0}, {330, 590});
    auto* chute = Node("Chute", machine, {0, 0}, {175, 150}, {10, 10});
    ctrl->_attachmentPoint = engine::RectOf(chute);
    // The prize waits at the same point as the chute, {175, 150}, without a price tag, and stays
    // hidden until it is switched on. Moving one means moving the other.
    auto* prize = shopkit::Place(machine, "Prize", {175, 150}, "", 0.5f, false);
    prize->gameObject()->SetActive(false);
    ctrl->_item = prize;
    auto* play =
        kit::PillButton("PlayBtn", machine, "pink", {0, 0}, {470, 160}, {240, 104}, "Play", 46);
    // Found by the child name the button kit gives its caption; the lookup depends on that name.
    auto* label = play->gameObject()->FindChild("Text");
    // The inset makes room for the ad badge, whose centre sits 52 from the button's left edge.
    engine::RectOf(label)->Stretch(80, 6, 16, 0);
    auto* badge = Picture("AdBadge", play->gameObject(), "ad_badge", {0, 0.5f}, {52, 4});
    engine::RectOf(badge->gameObject())->SetLocalScale(0.6f);
    ctrl->_playBtn = play;
    ctrl->_basketCtrl = basket;
}

void TopBar(GameObject* root, SupermarketPanel* panel) {
    auto* close = kit::CloseButton(root, {0, 1}, {90, -110}, 120);
    panel->_xBtn = close;
    auto* sign = Picture("Sign", root, "shop_sign", {0.5f, 1}, {0, -250});
    kit::Label(sign->gameObject(), "Supermarket", 64, kit::Pink, TextAnchor::MiddleCenter, true,
               "Title")
        ->SetOutline(kit::Ink, 4);
    // Looks up the name passed to the label just above, so the two strings have to change
    // together.
    engine::RectOf(sign->gameObject()->FindChild("Title"))->Stretch(40, 34, 40, 20);
    auto* holder = Node("CoinBarHolder", root, {1, 1}, {-30, -110}, {300, 100}, {1, 0.5f});
    auto* bar = CoinBarCtrl::Build(holder, {1, 0.5f}, {0, 0}, 300, true);
    // Turning on its right edge, the bar ends flush with the holder, which itself stops 30 short
    // of the screen's right side.
    engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
    panel->_coinBarCtrl = bar;
}

GameObject* Shelves(GameObject* root, SupermarketPanel* panel, BasketCtrl* basket) {
    auto* view =
        Node("Shelves", root, {0.5f, 0}, {0, ViewBottom}, {1080, ViewTop - ViewBottom}, {0.5f, 0});
    // Replaces the fixed width of 1080 given above: anchored to both ends of the root's bottom
    // edge with a width delta of 0, the window is exactly as wide as the root, whatever the
    // screen's shape.
    engine::RectOf(view)->SetAnchors({0, 0}, {1, 0});
    engine::RectOf(view)->SetSizeDelta({0, ViewTop - ViewBottom});
    // Invisible, but it gives a drag that starts between two products something to hit, so the row
    // scrolls from there too.
    auto* hit = view->AddComponent<engine::SolidRect>();
    hit->SetColor({1, 1, 1, 0});
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::MovementType::Elastic);
    // Has to hold all the units: they start at 60, 920, 1780 and 2700, which leaves 700 for the
    // last one. A further unit needs a larger width, or the row cannot scroll to it.
    constexpr float Width = 3400;
    // Raised by 10 and shortened by the same 10, so the content's top still meets the window's
    // top: 10 + 1140 = 1150.
    auto* content =
        Node("Content", view, {0, 0}, {0, 10}, {Width, ViewTop - ViewBottom - 10}, {0, 0});
    scroll->SetContent(engine::RectOf(content));
    panel->_scrollRect = scroll;
    // Boards are 300 apart on both shelf units; the tall one has three rows, the low one two.
    ShelfUnit(
        content, "SnackShelf", "shop_shelf_tall", 60, "Snacks", kit::Mint,
        {{94, {Shop + "CupNoodle", Shop + "FireRamen", Shop + "Popcorn", Shop + "Pretzel"}},
         {394,
          {Shop + "ChipsTube", Shop + "ChiliChips", Shop + "ChocoCookie", NewFood + "CottonCandy"}},
         {694,
          {Shop + "GummyBears", Shop + "SourGummy", Shop + "Lollipop", NewFood + "JellyCup"}}});
    ShelfUnit(content, "BakeryShelf", "shop_shelf_low", 920, "Bakery", kit::Butter,
              {{94, {Shop + "RiceBall", Shop + "Sandwich", Shop + "CornDog", Shop + "Croissant"}},
               {394,
                {NewFood + "MelonBun", NewFood + "Taiyaki", NewFood + "CheeseCake",
                 NewFood + "RainbowRoll"}}});
    Fridge(content, 1780);
    DessertMachine(content, 2700, basket);
    return view;
}

BasketCtrl* BuildBasket(GameObject* root, SupermarketPanel* panel) {
    auto* go = Node("Basket", root, {0.5f, 0}, {-170, 190}, {680, 320}, {0.5f, 0});
    auto* basket = go->AddComponent<BasketCtrl>();
    // The pictures, slots and counter share this inner body with the SpringCtrl, apart from the
    // outer node that carries the controller and the button.
    auto* body = Node("Body", go, {0.5f, 0}, {0, 0}, {680, 320}, {0.5f, 0});
    body->AddComponent<SpringCtrl>();
    // Drawn before the slots, with the front picture after them, so the products appear to lie
    // inside the basket.
    auto* back = Picture("Back", body, "shop_basket_back", {0.5f, 0}, {0, 0}, {0.5f, 0}, true);
    auto* slots = Node("Slots", body, {0.5f, 0}, {0, 165}, {10, 10}, {0.5f, 0});
    engine::RectOf(slots)->SetLocalScale(0.6f);
    // The offsets suit five slots: -400, -200, 0, 200 and 400, which the parent's scale of 0.6
    // brings to 120 apart on screen. Another MAX_BASKET would need a new starting offset to stay
    // centred.
    for (int i = 0; i < SupermarketPanel::MAX_BASKET; ++i) {
        auto* s = Node("Slot" + std::to_string(i), slots, {0.5f, 0}, {-400.0f + 200 * i, 0},
                       {200, 200}, {0.5f, 0});
        auto* slot = s->AddComponent<SlotBasket>();
        auto* icon = Picture("Icon", s, "", {0.5f, 0}, {0, 0}, {0.5f, 0});
        auto* ctrl = icon->gameObject()->AddComponent<ItemSpmkIconCtrl>();
        ctrl->_IconImg = icon;
        // An empty slot shows nothing; the icon is hidden until a product is put in.
        icon->gameObject()->SetActive(false);
        slot->_spmkIconCtrl = ctrl;
        basket->_basketSlots.emplace_back(slot);
    }
    Picture("Front", body, "shop_basket_front", {0.5f, 0}, {0, 0}, {0.5f, 0}, true);
    auto* count = kit::Panel("GoodsNum", body, {0.5f, 0}, {0, 92}, {170, 76});
    // The capacity is written out in this starting text, so it has to follow any change of
    // MAX_BASKET.
    auto* countTxt = kit::Label(count, "0/5", 44, kit::Ink, TextAnchor::MiddleCenter, true);
    panel->_goodsNumTxt = countTxt;
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    button->SetTransition(engine::Transition::None);
    basket->_button = button;
    return basket;
}

void Checkout(GameObject* root, SupermarketPanel* panel) {
    auto* total = kit::Panel("Total", root, {1, 0}, {-200, 450}, {340, 116});
    auto* cap = Node("Caption", total, {0, 0.5f}, {24, 0}, {110, 60}, {0, 0.5f});
    kit::Label(cap, "Total", 34, kit::SoftInk, TextAnchor::MiddleLeft, true);
    auto* coin = Picture("Coin", total, "coin", {0, 0.5f}, {170, 0});
    engine::RectOf(coin->gameObject())->SetLocalScale(0.7f);
    auto* t = Node("TotalTxt", total, {1, 0.5f}, {-20, 0}, {120, 90}, {1, 0.5f});
    panel->_totalTxt = kit::Label(t, "0", 52, kit::Ink, TextAnchor::MiddleRight, true);
    // A long total shrinks from 52 down to 28 to stay within its 120 wide box beside the coin.
    panel->_totalTxt->SetBestFit(true, 28, 52);
    auto* done =
        kit::PillButton("DoneBtn", root, "mint", {1, 0}, {-200, 280}, {320, 150}, "Checkout", 50);
    panel->_doneBtn = done;
}

} // namespace

SupermarketPanel* SupermarketPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("SupermarketPanel", canvas);
    // Switched off before anything is added and returned that way, so the screen does not show
    // while it is being put together; the caller turns it on.
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<SupermarketPanel>();
    root->AddComponent<engine::CanvasGroup>();
    auto* fade = root->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.3f;
    panel->_alphaTweenAnim = fade;
    shopkit::Backdrop(root);
    // Built ahead of the shelves because the dessert machine needs its controller.
    BasketCtrl* basket = BuildBasket(root, panel);
    Shelves(root, panel, basket);
    // The basket draws over the shelves' bottom edge.
    basket->gameObject()->SetAsLastSibling();
    // Added after the basket was moved to the end, so the top bar and the checkout draw over both
    // shelves and basket.
    TopBar(root, panel);
    Checkout(root, panel);
    panel->_basketCtrl = basket;
    return panel;
}

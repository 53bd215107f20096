// The checkout's layout: the self-checkout machine over the counter, its display with the Scan,
// Bill and Thank pages and the Done button on its face, the scanner light on its shelf, the
// products on the conveyor and the paper bag they are packed into. The player's coins sit top
// right.
#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/BillItemCtrl.h"
#include "modes/supermarket/ItemSpmkIconCtrl.h"
#include "modes/supermarket/PayMachineCtrl.h"
#include "modes/supermarket/PayMachineState.h"
#include "modes/supermarket/PayPanel.h"
#include "modes/supermarket/ScanItem.h"
#include "modes/supermarket/ShopLayoutKit.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/CoinBarCtrl.h"
#include "ui/ImageState.h"

#include <string>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using shopkit::Node;
using shopkit::Picture;

namespace {

// Height of the counter's top edge above the bottom of the screen. The machine, conveyor, bag and
// products are placed relative to it, so changing it moves them together: the machine stands at
// 560 + 260 = 820, the products at 580.
constexpr float CounterTop = 560;
constexpr float ScanItemScale = 0.5f;
// SetItems fills these places in order and logs a warning for a product beyond the fifth.
constexpr int CounterPlaces = 5;
constexpr int BillLines = 5;

// The size is an upper limit: best fit shrinks a long text to stay within the box, down to 18.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text,
                      int size, Vec2 pos, Vec2 box, engine::Color colour,
                      TextAnchor align = TextAnchor::MiddleCenter) {
    auto* n = Node(name, parent, {0.5f, 0.5f}, pos, box);
    auto* t = kit::Label(n, text, size, colour, align, true);
    t->SetBestFit(true, 18, size);
    return t;
}

// Pages overlap, each stretched over the whole screen node, and start switched off.
// PayMachineCtrl::SetCurScreen hides just the page it is leaving, so a page left on here would
// stay visible under the others.
GameObject* Page(GameObject* screen, const char* name) {
    auto* page = Node(name, screen, {0.5f, 0.5f}, {0, 0}, {440, 520});
    engine::RectOf(page)->Stretch();
    page->SetActive(false);
    return page;
}

void ScanPage(GameObject* screen, PayMachineCtrl* m) {
    auto* page = Page(screen, "ScanPage");
    Caption(page, "Title", "Scan your items!", 46, {0, 170}, {400, 70}, kit::Cream);
    Picture("Arrow", page, "hand_pointer", {0.5f, 0.5f}, {0, 20});
    Caption(page, "Note", "Drag each item over the red light", 32, {0, -150}, {380, 100},
            kit::Mint);
    // Registering the page is what lets SetCurScreen find it; an unregistered page is skipped
    // without a message.
    m->_screens[PayScreen::Scan] = page;
}

void BillPage(GameObject* screen, PayMachineCtrl* m) {
    auto* page = Page(screen, "BillPage");
    auto* paper = Node("Paper", page, {0.5f, 0.5f}, {0, 10}, {400, 480});
    paper->AddComponent<engine::SolidRect>()->SetColor(kit::Cream);
    Caption(paper, "Title", "Your bill", 40, {0, 200}, {360, 60}, kit::Ink);
    for (int i = 0; i < BillLines; ++i) {
        // Lines are 62 apart and 58 high, which leaves a gap of 4. Their centres fall at 130, 68,
        // 6, -56 and -118, so the last one ends at -147, above the total's box that starts at
        // -160.
        auto* line = Node("BillItem" + std::to_string(i), paper, {0.5f, 0.5f}, {0, 130.0f - 62 * i},
                          {370, 58});
        auto* bill = line->AddComponent<BillItemCtrl>();
        bill->_itemName =
            Caption(line, "Name", "", 32, {-50, 0}, {270, 54}, kit::Ink, TextAnchor::MiddleLeft);
        bill->_itemPrice =
            Caption(line, "Price", "", 32, {140, 0}, {90, 54}, kit::Pink, TextAnchor::MiddleRight);
        Picture("Dots", line, "shop_receipt_line", {0.5f, 0}, {0, -6}, {0.5f, 0});
        // The order of this list is the order in which GetBillItem looks for a line, so the bill
        // fills from the top down.
        m->_billItems.emplace_back(bill);
        // A line stays hidden until PrintItem puts a product on it.
        line->SetActive(false);
    }
    Caption(paper, "TotalLabel", "Total", 40, {-90, -190}, {180, 60}, kit::Ink,
            TextAnchor::MiddleLeft);
    auto* coin = Picture("Coin", paper, "coin", {0.5f, 0.5f}, {50, -190});
    engine::RectOf(coin->gameObject())->SetLocalScale(0.5f);
    // Starts at 0, the same text PayMachineCtrl::OnEnable writes back for each checkout.
    m->_totalTxt = Caption(paper, "TotalTxt", "0", 44, {130, -190}, {120, 60}, kit::Pink,
                           TextAnchor::MiddleRight);
    m->_screens[PayScreen::Bill] = page;
}

void ThankPage(GameObject* screen, PayMachineCtrl* m) {
    auto* page = Page(screen, "ThankPage");
    Picture("Heart", page, "shop_heart", {0.5f, 0.5f}, {0, 60});
    Caption(page, "Title", "Thank you!", 56, {0, -90}, {400, 80}, kit::Cream);
    Caption(page, "Note", "Enjoy your snacks", 34, {0, -160}, {380, 60}, kit::Mint);
    m->_screens[PayScreen::Thank] = page;
}

// Builds the machine with its pages, scanner light and Done button, then puts the state components
// on the same object. The parts inside are anchored to the picture's lower left corner, so their
// offsets follow the artwork and move with it.
PayMachineCtrl* Machine(GameObject* root, PayPanel* panel, engine::RectTransform* bagSpot) {
    auto* img = Picture("PayMachine", root, "shop_pay_machine", {0.5f, 0}, {0, CounterTop + 260},
                        {0.5f, 0});
    GameObject* go = img->gameObject();
    auto* machine = go->AddComponent<PayMachineCtrl>();
    auto* screen = Node("Screen", go, {0, 0}, {280, 570}, {440, 520});
    ScanPage(screen, machine);
    BillPage(screen, machine);
    ThankPage(screen, machine);
    auto* glow = Picture("ScanEffect", go, "shop_scan_glow", {0, 0}, {280, 150});
    // The glow and the scanner light are separate pictures; SetLight switches them together,
    // showing or hiding the glow and swapping the light's sprite.
    machine->_scanEffect = glow;
    auto* light = Picture("ScanLight", go, "shop_scanner_off", {0, 0}, {280, 115});
    auto* state = light->gameObject()->AddComponent<ImageState>();
    state->_image = light;
    state->_on = engine::AssetStore::Get<engine::Sprite>("shop_scanner_on");
    state->_off = engine::AssetStore::Get<engine::Sprite>("shop_scanner_off");
    machine->_scan = state;
    auto* done = kit::PillButton("DoneBtn", go, "pink", {0, 0}, {280, 230}, {300, 120}, "Done", 50);
    done->gameObject()->SetActive(false);
    // The machine and the panel share this one button, which stays hidden until something switches
    // it on.
    machine->_doneBtn = done;
    panel->_doneBtn = done;

    auto* driver = go->AddComponent<PayMachineState>();
    // Each state is its own component, filed under its id in the driver's table. A new state needs
    // both the component and an entry here.
    driver->_states[PayMachineState::Idle] = go->AddComponent<PayIdleState>();
    driver->_states[PayMachineState::WaitScan] = go->AddComponent<WaitScanState>();
    auto* scan = go->AddComponent<ScanState>();
    // Only the scan state is given the bag's position.
    scan->_toPos = bagSpot;
    driver->_states[PayMachineState::Scan] = scan;
    driver->_states[PayMachineState::Done] = go->AddComponent<PayDoneState>();
    return machine;
}

} // namespace

// Builds the checkout inactive and wires the panel, the machine and the counter places together.
// Creation order is drawing order, from the backdrop up to the front of the bag, so moving a block
// changes what covers what.
PayPanel* PayPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("PayPanel", canvas);
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<PayPanel>();
    // The group gives everything under the root one common alpha.
    root->AddComponent<engine::CanvasGroup>();
    auto* fade = root->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.3f;
    panel->_alphaTweenAnim = fade;
    shopkit::Backdrop(root);

    auto* sign = Picture("Sign", root, "shop_sign", {0.5f, 1}, {-110, -110});
    engine::RectOf(sign->gameObject())->SetLocalScale(0.8f);
    kit::Label(sign->gameObject(), "Checkout", 64, kit::Pink, TextAnchor::MiddleCenter, true,
               "Title")
        ->SetOutline(kit::Ink, 4);
    // The name has to match the one given to the label above, since the title is looked up by it.
    engine::RectOf(sign->gameObject()->FindChild("Title"))->Stretch(40, 34, 40, 20);
    auto* holder = Node("CoinBarHolder", root, {1, 1}, {-30, -110}, {300, 100}, {1, 0.5f});
    auto* bar = CoinBarCtrl::Build(holder, {1, 0.5f}, {0, 0}, 300, true);
    // The pivot on the right edge keeps the bar's right side in place, 30 from the edge of the
    // screen.
    engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
    panel->_coinBarCtrl = bar;

    // The pivot is at the top, so the counter's upper edge lies exactly at CounterTop and the
    // picture hangs down from there.
    auto* counter = Picture("Counter", root, "shop_counter", {0.5f, 0}, {0, CounterTop}, {0.5f, 1});
    (void)counter;
    Picture("Stand", root, "shop_machine_stand", {0.5f, 0}, {0, CounterTop - 20}, {0.5f, 0});
    Picture("Conveyor", root, "shop_conveyor", {0.5f, 0}, {-150, CounterTop - 30}, {0.5f, 0});
    // The back of the bag is created before the products and the front after them, so a product
    // moved here appears between the two.
    auto* bagBack =
        Picture("BagBack", root, "shop_bag_back", {0.5f, 0}, {370, CounterTop - 40}, {0.5f, 0});
    // An empty node that only marks a position: over the bag's middle at x 370, 190 above its
    // base.
    auto* spot = Node("BagSpot", root, {0.5f, 0}, {370, CounterTop + 150}, {10, 10});
    PayMachineCtrl* machine = Machine(root, panel, engine::RectOf(spot));
    panel->_payMachineCtrl = machine;

    auto* items = Node("CounterItems", root, {0.5f, 0}, {0, 0}, {1080, 10}, {0.5f, 0});
    for (int i = 0; i < CounterPlaces; ++i) {
        // Places stand 130 apart from left to right, at -400, -270, -140, -10 and 120. The pivot
        // at the bottom lets products of different heights stand on the same line.
        auto* go = Node("ScanItem" + std::to_string(i), items, {0.5f, 0},
                        {-400.0f + 130 * i, CounterTop + 20}, {140, 200}, {0.5f, 0});
        auto* item = go->AddComponent<ScanItem>();
        auto* holder = Node("Holder", go, {0.5f, 0}, {0, 0}, {10, 10}, {0.5f, 0});
        // The scale sits on the holder because ActiveIcon resets the icon to its native size for
        // each product. A picture 400 high therefore shows at 200 whatever sprite is set.
        engine::RectOf(holder)->SetLocalScale(ScanItemScale);
        auto* icon = Picture("Icon", holder, "", {0.5f, 0}, {0, 0}, {0.5f, 0}, true);
        auto* ctrl = icon->gameObject()->AddComponent<ItemSpmkIconCtrl>();
        ctrl->_IconImg = icon;
        item->_iconCtrl = ctrl;
        item->_offset = {0, -60};
        // The index in this list decides which product of the checkout the place receives.
        machine->_scanItems.emplace_back(item);
        go->SetActive(false);
    }
    // The bag's front covers what was packed.
    Picture("BagFront", root, "shop_bag_front", {0.5f, 0}, {370, CounterTop - 40}, {0.5f, 0});
    (void)bagBack;
    return panel;
}

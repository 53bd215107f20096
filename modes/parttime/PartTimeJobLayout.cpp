// The shift screen's layout: the shop wall, the customer behind the counter, the order bubble
// over her head, the time bar and the three food buttons on the counter, the banners, and the
// top band with the customer count, the coins and the settings button.
#include "core/ContentNeeds.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/DecorItem.h"
#include "live/LiveLayout.h"
#include "modes/parttime/PartTimeJobPanel.h"
#include "modes/parttime/PartTimeJobParts.h"
#include "shell/ScenesKit.h"
#include "ui/CoinBarCtrl.h"
#include "ui/ImageState.h"
#include "ui/MoveFade.h"
#include "ui/TimeBarCtrl.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Foods the shift can ask for (three are drawn per shift), each with a shape of its own: the
// order shows them as silhouettes.
const char* const kFoods[] = {"boba_tea",  "donut",          "cupcake",           "ice_cream_cone",
                              "candy_bar", "chicken_nugget", "chicken_drumstick", "chips_bag"};

constexpr float SlotStep = PartTimeJobPanel::SlotStep;
// She walks in and out at the low height and stands at the upper one while ordering, so the three
// moves in Build share these values.
constexpr float CustomerLowY = 40, CustomerUpY = 100;

// Decoration ignores raycasts, so a tap on a button's icon reaches the button's own face beneath
// it.
engine::UIImage* Art(GameObject* go, const std::string& sprite) {
    auto* img = kit::Picture(go, sprite);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

// Gives a band its slide in and out along Y. It rests at 0, and the sign of hiddenY picks the side
// it leaves by: negative for below, positive for above. The outtro starts as a copy of the intro
// with its Y ends swapped, and the fade stays at 1 both ways, so only the position changes.
UIAnim* Slide(GameObject* go, float hiddenY) {
    auto* move = go->AddComponent<MoveNoFade>();
    MoveFadeSO in;
    in.Duration = 0.45f;
    in.UseY = true;
    in.FromY = hiddenY;
    in.ToY = 0;
    in.FromFade = in.ToFade = 1;
    MoveFadeSO out = in;
    out.Duration = 0.3f;
    out.FromY = 0;
    out.ToY = hiddenY;
    move->_moveFadeIntro = in;
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = out;
    move->_outtroEase = engine::Ease::InQuad;
    return go->AddComponent<UIAnim>();
}

// Both ends are full positions, not offsets, so moves played one after another must meet at the
// same point or the object jumps.
TransformTweenAnim* Move(GameObject* go, Vec2 from, Vec2 to, float duration, engine::Ease ease) {
    auto* t = go->AddComponent<TransformTweenAnim>();
    t->_type = TweenType::Move;
    t->_fromValue = {from.x, from.y, 0};
    t->_toValue = {to.x, to.y, 0};
    t->_duration = duration;
    t->_ease = ease;
    return t;
}

// Scales to 1 from any start: 0 grows the object from nothing, while 1.35 lets an oversized icon
// settle to its normal size.
TransformTweenAnim* Pop(GameObject* go, float from, float duration) {
    auto* t = go->AddComponent<TransformTweenAnim>();
    t->_type = TweenType::Scale;
    t->_fromValue = {from, from, 1};
    t->_toValue = {1, 1, 1};
    t->_duration = duration;
    t->_ease = engine::Ease::OutBack;
    return t;
}

// Builds a text pill that starts hidden. The panel's coroutines switch it on and off by its root,
// so anything added as a child appears and goes with it.
GameObject* BannerNode(GameObject* root, const std::string& name, const std::string& text,
                       const std::string& pill) {
    auto* go = kit::Node(name, root, {0.5f, 0.5f}, {0, 150}, {760, 230});
    kit::Picture(go, pill)->SetRaycastTarget(false);
    auto* label = kit::Node("Text", go, {0.5f, 0.5f}, {0, 10}, {700, 200});
    auto* t = kit::Label(label, text, 130, engine::Color::White(), TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 8);
    t->SetRaycastTarget(false);
    go->SetActive(false);
    return go;
}

// The x given here is only a first place: CreateOrder moves the slots it uses so that the order is
// centred.
FoodOrderSlot* OrderSlot(GameObject* row, int i, float x) {
    auto* go = kit::Node("OrderSlot" + std::to_string(i), row, {0.5f, 0.5f}, {x, 0}, {100, 100});
    auto* slot = go->AddComponent<FoodOrderSlot>();
    auto* iconGo = kit::Node("Icon", go, {0.5f, 0.5f}, {0, 0}, {96, 96});
    // The donut is a stand-by picture until CreateOrder sets the food it has drawn.
    slot->_icon = Art(iconGo, "donut");
    slot->_anim = Pop(iconGo, 1.35f, 0.3f);
    auto* mark = kit::Node("Mark", go, {1, 0}, {6, -6}, {54, 54}, {1, 0});
    auto* markImg = Art(mark, "icon_check");
    // One picture serves both results: the check is its on sprite and the cross its off sprite.
    auto* state = mark->AddComponent<ImageState>();
    state->_image = markImg;
    state->_on = engine::AssetStore::Find<engine::Sprite>("icon_check");
    state->_off = engine::AssetStore::Find<engine::Sprite>("close_x");
    slot->_iconCheck = state;
    auto* arrow = kit::Node("Arrow", go, {0.5f, 1}, {0, 44}, {70, 70}, {0.5f, 0});
    Art(arrow, "order_arrow");
    auto* bob = arrow->AddComponent<TransformTweenAnim>();
    bob->_type = TweenType::Move;
    // The bob starts at the arrow node's own position, 44 above the slot's top edge, so it begins
    // without a jump, and dips to 30.
    bob->_fromValue = {0, 44, 0};
    bob->_toValue = {0, 30, 0};
    bob->_duration = 0.4f;
    bob->_loopType = engine::LoopType::Yoyo;
    bob->_loopCount = -1;
    bob->_playOnActive = true;
    slot->_arrow = arrow;
    slot->SetDefault();
    return slot;
}

// Builds one food button. The middle one, i = 1, sits at x = 0 and its neighbours at -330 and 330,
// which leaves 50 units between buttons 280 wide. The tap handler is added later, by the panel's
// Wire.
FoodChoiceItem* Choice(GameObject* row, int i) {
    auto* go = kit::Node("Choice" + std::to_string(i), row, {0.5f, 0.5f}, {(i - 1) * 330.0f, 0},
                         {280, 280});
    auto* face = kit::Picture(go, i == 1 ? "button_round_yellow" : "button_round_pink");
    auto* choice = go->AddComponent<FoodChoiceItem>();
    // Orders name a food by this number, so it has to match the food's index in
    // _currentOrderSprites.
    choice->Id = i;
    auto* iconGo = kit::Node("Icon", go, {0.5f, 0.5f}, {0, 10}, {190, 190});
    choice->_icon = Art(iconGo, "donut");
    auto* b = go->AddComponent<engine::Button>();
    b->SetTargetGraphic(face);
    choice->_button = b;
    return choice;
}

// The initialiser of this constant does the work: it registers the content names at program start,
// with no call from Build. Nothing reads the value itself, hence maybe_unused.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "PartTimeJobPanel";
    for (const char* f : kFoods)
        ContentNeeds::Sprite(f, who);
    for (const char* s :
         {"parttime_backdrop", "parttime_counter", "order_bubble", "order_bubble_tail",
          "order_arrow", "vip_star", "icon_check", "close_x", "icon_timer", "icon_gear",
          "progress_back", "progress_fill", "speech_bubble"})
        ContentNeeds::Sprite(s, who);
    // The panel plays these by name: Idle while she waits, and one of the other two when her order
    // ends.
    for (const char* a : {"Idle", "Emoji_Happy", "Emoji_Sad"})
        ContentNeeds::Animation("streamer", a, who);
    for (const char* c :
         {"click", "serve-happy", "serve-sad", "readygo", "done", "print", "music-parttime"})
        ContentNeeds::Sound(c, who);
});

} // namespace

PartTimeJobPanel* PartTimeJobPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("PartTimeJobPanel", canvas);
    engine::RectOf(root)->Stretch();
    // The root is switched off before the panel component goes on. Wire connects the buttons just
    // once, so running it before the handles below are filled would leave the taps dead.
    root->SetActive(false);
    auto* panel = root->AddComponent<PartTimeJobPanel>();
    // This is the pool from which CreateDataOrders draws the foods of a shift.
    for (const char* f : kFoods)
        panel->_allFoodSprites.push_back(f);

    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40);
    auto* wall = kit::Picture(bg, "parttime_backdrop");
    // Nine smaller quads: the software renderer smears the far triangle of a screen-sized one.
    wall->SetType(engine::ImageType::Sliced);
    wall->SetBorder({270, 480, 270, 480});
    wall->SetRaycastTarget(false);

    // The customer, behind the counter.
    auto* who = kit::Node("Customer", root, {0.5f, 0.5f}, {-950, CustomerLowY}, {640, 780});
    // Without the skeleton data both controller handles stay empty. The panel checks them before
    // each use, so the shift still runs, with no visible customer.
    if (engine::AssetStore::Has<engine::SkeletonData>("streamer")) {
        auto* g = who->AddComponent<engine::SkeletonGraphic>();
        g->SetRaycastTarget(false);
        g->SetSkeletonData(std::string("streamer"));
        auto* ctrl = who->AddComponent<CharacterCtrl>();
        ctrl->_skeleton = g;
        panel->_characterCtrl = ctrl;
        who->AddComponent<KeepsOwnLook>(); // dressed by the shift, not by the wardrobe
        auto* look = who->AddComponent<CustomerCtrl>();
        look->skeleton = g;
        panel->_customerCtrl = look;
    }
    // The three moves meet at the point x = 0 at the low height: the walk in ends there, the rise
    // starts there, and the walk out starts there once the rise has been reverted. She starts at x
    // = -950 and is 640 wide, so her right edge is at -630, beyond the -540 edge of a 1080-wide
    // screen.
    panel->_charGoIn =
        Move(who, {-950, CustomerLowY}, {0, CustomerLowY}, 0.8f, engine::Ease::OutQuad);
    panel->_charGoUp = Move(who, {0, CustomerLowY}, {0, CustomerUpY}, 0.35f, engine::Ease::OutBack);
    panel->_charGoOut =
        Move(who, {0, CustomerLowY}, {950, CustomerLowY}, 0.8f, engine::Ease::InQuad);
    who->SetActive(false);

    auto* counter = kit::Node("Counter", root, {0.5f, 0}, {0, 150}, {1120, 747}, {0.5f, 0});
    // Here the picture must fill the whole 1120 by 747 box, so the aspect lock that Art sets is
    // taken off again.
    Art(counter, "parttime_counter")->SetPreserveAspect(false);

    // The order bubble over her head.
    auto* bubble = kit::Node("OrderPanel", root, {0.5f, 0.5f}, {40, 590}, {640, 230});
    auto* body = kit::Picture(bubble, "order_bubble");
    body->SetRaycastTarget(false);
    auto* tail = kit::Node("Tail", bubble, {0, 0}, {150, -66}, {110, 86}, {0.5f, 0});
    Art(tail, "order_bubble_tail");
    auto* row = kit::Node("Slots", bubble, {0.5f, 0.5f}, {0, -4}, {600, 120});
    // Five slots cover the longest entry in _customerOrders. Their centres run from -248 to 248,
    // and with slots 100 wide the outer edges reach 298, just inside the row's half width of 300.
    for (int i = 0; i < 5; ++i)
        panel->_orderSlots.push_back(OrderSlot(row, i, (i - 2) * SlotStep));
    panel->_orderPanel = Pop(bubble, 0.0f, 0.35f);
    bubble->SetActive(false);

    // The bottom band: the time bar and the three foods, on the counter.
    auto* bot = kit::Node("BottomBand", root, {0.5f, 0}, {0, 0}, {1080, 880}, {0.5f, 0});
    auto* timer = kit::Node("TimeBar", bot, {0.5f, 0}, {40, 640}, {760, 70});
    kit::Picture(timer, "progress_back")->SetRaycastTarget(false);
    auto* fillGo = kit::Node("Fill", timer, {0.5f, 0.5f}, {0, 0}, {760, 70});
    // The inset of 6 leaves the rim of the back picture visible around the fill.
    engine::RectOf(fillGo)->Stretch(6, 6, 6, 6);
    auto* fill = kit::Picture(fillGo, "progress_fill");
    // A filled image reveals part of its sprite, so the bar can shorten without squeezing the
    // artwork.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    auto* clock = kit::Node("Clock", timer, {0, 0.5f}, {-60, 4}, {110, 110});
    Art(clock, "icon_timer");
    auto* bar = timer->AddComponent<TimeBarCtrl>();
    bar->_fill = fill;
    panel->_timeProcess = bar;
    auto* choices = kit::Node("Choices", bot, {0.5f, 0}, {0, 380}, {1040, 300});
    for (int i = 0; i < NUMBER_CHOICE; ++i)
        panel->_answerChoices[static_cast<size_t>(i)] = Choice(choices, i);
    // An empty marker: PayCustomer starts the coin flight from its centre.
    auto* coinFrom = kit::Node("ShowCoinPos", root, {0.5f, 0.5f}, {0, 380}, {10, 10});
    panel->_showCoinPos = engine::RectOf(coinFrom);
    // The band is 880 tall and stands on the bottom edge, so at -900 its top is 20 units below the
    // screen.
    panel->_bot = Slide(bot, -900);

    // The top band.
    auto* top = kit::Node("TopBand", root, {0.5f, 1}, {0, 0}, {1080, 220}, {0.5f, 1});
    auto* count = kit::Node("CustomerCount", top, {0, 1}, {40, -50}, {330, 120}, {0, 1});
    kit::Picture(count, "button_pill_sky")->SetRaycastTarget(false);
    auto* face = kit::Node("Icon", count, {0, 0.5f}, {14, 4}, {90, 90}, {0, 0.5f});
    Art(face, "icon_hair0");
    // Shifted right of centre to clear the icon: the text box spans 106 to 316 of the pill's 330
    // units, and the icon ends at 104.
    auto* countTxt = kit::Node("Text", count, {0.5f, 0.5f}, {46, 4}, {210, 100});
    panel->_textCustomer =
        kit::Label(countTxt, "0/6", 56, engine::Color::White(), TextAnchor::MiddleCenter, true);
    panel->_textCustomer->SetOutline(kit::Ink, 5);
    panel->_coinBarCtrl = CoinBarCtrl::Build(top, {0.5f, 1}, {60, -110}, 330, true);
    auto* setting = kit::Node("SettingBtn", top, {1, 1}, {-36, -40}, {140, 147}, {1, 1});
    auto* gearFace = kit::Picture(setting, "button_round_sky");
    auto* gear = kit::Node("Gear", setting, {0.5f, 0.5f}, {0, 6}, {90, 90});
    Art(gear, "icon_gear");
    auto* sb = setting->AddComponent<engine::Button>();
    sb->SetTargetGraphic(gearFace);
    panel->_setting = sb;
    // The band hangs 220 down from the top edge, so raising it by 320 leaves its lower side 100
    // units above the screen.
    panel->_top = Slide(top, 320);

    panel->_ready = BannerNode(root, "Ready", "Ready?", "button_pill_sky");
    panel->_go = BannerNode(root, "Go", "Go!", "button_pill_mint");
    panel->_vIP = BannerNode(root, "VIP", "VIP!", "button_pill_yellow");
    // As a child of the banner, the star needs no handle of its own to be shown and hidden.
    if (auto* star = kit::Node("Star", panel->_vIP.Get(), {0, 0.5f}, {-40, 20}, {200, 200}))
        Art(star, "vip_star");
    panel->_finish = BannerNode(root, "Finish", "Finish!", "button_pill_pink");

    panel->_coinFlight = live_layout::BuildClaimCoin(root, 6);
    // _tutorial and _finishPopup are still empty here. With no tutorial the shift starts right
    // after the intro, and with no finish popup it ends on the last banner.
    return panel;
}

// The canteen's layouts: the door over the hall; the intro (the streamer walks in and picks up a
// tray); the filling screen with the tray over the counter and the row of bowls; the drink screen
// with the tray picture, the drink row and the basket; the live session with the tray on her
// table; the unlock popup and bar; the tutorial; the results.
#include "modes/canteen/CanteenLayout.h"

#include "core/ContentNeeds.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/LiveLayout.h"
#include "live/RandBonusBar.h"
#include "live/StateMachine.h"
#include "live/VirtualCommentCtrl.h"
#include "modes/canteen/CanteenLivePanel.h"
#include "modes/canteen/CanteenManager.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/CanteenProcessCtrl.h"
#include "modes/canteen/CanteenWaterChoose.h"
#include "modes/canteen/FoodController.h"
#include "modes/canteen/TrayController.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/CoinBarCtrl.h"
#include "ui/MoveFade.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

#include <fmt/format.h>

namespace SLunch::CanteenLayout {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectOf;
using engine::TextAnchor;
using engine::UIImage;
using engine::Vec2;

// Builds the canteen's object tree in code and connects its components by setting their fields.
// Build makes the hidden root with the manager, loads the catalogues, and then calls one function
// per screen, which creates the objects under a given parent and returns the component that the
// manager keeps. Small helpers shared by the screens place nodes, pictures and food slots.
// Creation order matters in two ways: a component must exist before another is given its pointer,
// and later siblings draw over earlier ones. The tray's compartment table is shared too, so the
// tray looks the same on the filling, drink, live and results screens.
const bool kNeeds = ContentNeeds::Register([] {
    // Registered from a static initialiser, ahead of any call to Build. The names are plain
    // strings that must match the ones passed to the builders below, so renaming a picture means
    // changing both places.
    for (const char* s : {"canteen_hall",
                          "canteen_door",
                          "canteen_counter",
                          "canteen_tray",
                          "canteen_basket",
                          "canteen_gift",
                          "canteen_rays",
                          "canteen_mat",
                          "canteen_well_small_glow",
                          "canteen_well_big_glow",
                          "canteen_well_small_mix",
                          "canteen_well_big_mix",
                          "room_stream",
                          "table_top",
                          "hand_pointer",
                          "lock",
                          "coin",
                          "progress_back",
                          "progress_fill",
                          "speech_bubble"})
        ContentNeeds::Sprite(s, "CanteenLayout");
    for (const char* c : {"music-canteen", "door-slide", "footsteps", "tray-take", "pick", "drop",
                          "mix-sparkle", "gift-open"})
        ContentNeeds::Sound(c, "CanteenLayout");
});

// Compartment centres on the tray picture (960 x 680, y up from the centre).
const Vec2 kWells[Tray::kSlotCount] = {
    {-310, 150}, {0, 150}, {310, 150}, {-220, -130}, {220, -130}};
// Element 0 is for small compartments, element 1 for big ones. With the centres above nothing
// overlaps: the small row spans y 45 to 255 and the big row -255 to -5, and the two big ones keep
// 40 between them (x -20 to 20).
const Vec2 kWellSize[2] = {{250, 210}, {400, 250}};

// Passes straight on to the kit and adds a centred pivot as the default, so a position normally
// means the node's middle. Callers that need an edge at a fixed place give their own pivot.
GameObject* Node(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                 Vec2 pivot = {0.5f, 0.5f}) {
    return kit::Node(name, parent, anchor, pos, size, pivot);
}

// With a sprite, the native size replaces the size passed in, so a caller who wants another size
// must set it afterwards. With an empty name the size stays and the picture is filled in later.
// Touches go through it, so a picture never hides a button or compartment beneath.
UIImage* Pic(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
             Vec2 size = {100, 100}, Vec2 anchor = {0.5f, 0.5f}) {
    auto* go = Node(name, parent, anchor, pos, size);
    auto* img = go->AddComponent<UIImage>();
    if (!sprite.empty()) {
        img->SetSprite(sprite);
        img->SetNativeSize();
    }
    img->SetRaycastTarget(false);
    return img;
}

UIImage* FullScreen(const std::string& name, GameObject* parent, const std::string& sprite) {
    auto* go = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Negative insets push the picture 40 past each edge of the parent: on a 1080 x 1920 parent it
    // covers 1160 x 2000. This replaces the fixed size given one line earlier.
    RectOf(go)->Stretch(-40, -40, -40, -40);
    auto* img = go->AddComponent<UIImage>();
    img->SetSprite(sprite);
    img->SetRaycastTarget(false);
    return img;
}

// A screen fills its parent and starts switched off, so its parts can be added and connected
// before it is shown. Whoever opens it has to switch it on, and its parents as well.
GameObject* Screen(const std::string& name, GameObject* parent) {
    auto* go = engine::NewUIObject(name, parent);
    RectOf(go)->Stretch();
    go->SetActive(false);
    return go;
}

// The node is a mere point of 10 x 10; the picture is centred on it and may be far larger. The
// picture starts off, so an empty slot shows nothing instead of a blank square.
Tray::FoodSlot* FoodSlotAt(const std::string& name, GameObject* parent, Vec2 pos) {
    auto* go = Node(name, parent, {0.5f, 0.5f}, pos, {10, 10});
    auto* slot = go->AddComponent<Tray::FoodSlot>();
    slot->_foodImage = Pic("Food", go, "", {0, 0});
    slot->_foodImage->gameObject()->SetActive(false);
    return slot;
}

// Hangs from the top edge, so y is negative and a larger drop moves the card down. The shift of 60
// to the right leaves more room on the side where the close button sits.
engine::Text* Title(GameObject* parent, const std::string& text, float y) {
    auto* card = kit::Panel("TitleCard", parent, {0.5f, 1}, {60, y}, {640, 130});
    auto* t = kit::Label(card, text, 56, kit::Pink, TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 5);
    return t;
}

// ---- door ------------------------------------------------------------------------------------

CanteenDoorPanel* Door(GameObject* parent) {
    auto* root = Screen("CanteenDoorPanel", parent);
    auto* panel = root->AddComponent<CanteenDoorPanel>();
    auto* ctrl = root->AddComponent<CanteenDoorCtrl>();
    // Not made with FullScreen, because that turns touches off and here the whole door is the
    // button. It has the same 40 of overhang past the edges.
    auto* doorGo = Node("Door", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    RectOf(doorGo)->Stretch(-40, -40, -40, -40);
    auto* img = doorGo->AddComponent<UIImage>();
    img->SetSprite("canteen_door");
    auto* btn = doorGo->AddComponent<engine::Button>();
    btn->SetTargetGraphic(img);
    // A press must not alter the door picture itself; the opening is the controller's work.
    btn->SetTransition(engine::Transition::None);
    // A child of the door and not of the screen, so the hint moves away together with the door.
    auto* hint = kit::Panel("TapHint", doorGo, {0.5f, 0}, {0, 360}, {620, 120});
    kit::Label(hint, "Tap the door!", 56, kit::Ink, TextAnchor::MiddleCenter, true);
    RectOf(hint)->SetLocalScale(1.0f);
    auto* pulse = hint->AddComponent<TransformTweenAnim>();
    // Repeats without end. As a yoyo it grows from 1 to 1.06 and shrinks back, 0.6 for each way,
    // so there is no jump where the loop restarts.
    pulse->_loopCount = -1;
    pulse->_loopType = engine::LoopType::Yoyo;
    pulse->_fromValue = {1, 1, 1};
    pulse->_toValue = {1.06f, 1.06f, 1};
    pulse->_duration = 0.6f;
    pulse->_playOnActive = true;
    ctrl->_door = RectOf(doorGo);
    panel->_doorCtrl = ctrl;
    panel->_doorBtn = btn;
    return panel;
}

// ---- intro -----------------------------------------------------------------------------------

CanteenIntro* Intro(GameObject* parent, CanteenManager* manager) {
    // Unlike the other screens this one is not switched off, so it is up as soon as the canteen
    // panel around it is.
    auto* root = engine::NewUIObject("CanteenIntro", parent);
    RectOf(root)->Stretch();
    FullScreen("Hall", root, "canteen_hall");
    // Added before the character and the tray, because their starting places are read from its
    // fields. Changing those fields moves the start of the walk here too.
    auto* intro = root->AddComponent<CanteenIntro>();
    auto* who = Node("Character", root, {0.5f, 0.5f}, intro->_fromValue, {700, 900}, {0.5f, 0.5f});
    who->AddComponent<engine::CanvasGroup>();
    RectOf(who)->SetLocalScale(0.8f);
    // Anchor and pivot are both at the bottom middle, so the skeleton stands on the lower edge of
    // the character's box.
    auto* sk = Node("Streamer", who, {0.5f, 0}, {0, 0}, {700, 900}, {0.5f, 0});
    if (auto* g = sk->AddComponent<engine::SkeletonGraphic>()) {
        g->SetRaycastTarget(false);
        // The data goes in before the animation is set, since the state can play only what the
        // skeleton data holds.
        g->SetSkeletonData(std::string("streamer"));
        g->State().SetAnimation(0, "Idle", true);
    }
    // She walks along behind the serving counter; the tray is put down on it.
    auto* counter = Pic("Counter", root, "canteen_counter", {0, 0}, {1080, 520}, {0.5f, 0});
    // Stretching is allowed so that the counter can be 1160 wide, the 1080 of the screen plus 40
    // on each side like the hall behind it. The pivot moves to the bottom so that its 500 of
    // height rise from the lower edge.
    counter->SetPreserveAspect(false);
    RectOf(counter->gameObject())->SetPivot({0.5f, 0});
    RectOf(counter->gameObject())->SetSizeDelta({1160, 500});
    auto* tray = Pic("Tray", root, "canteen_tray", intro->_fromValueTray);
    // Shrinks the 960 wide tray to about 346, a size she can carry.
    RectOf(tray->gameObject())->SetLocalScale(0.36f);
    intro->_characterRect = RectOf(who);
    intro->_characterCanvasGroup = who->GetComponent<engine::CanvasGroup>();
    intro->_trayRect = tray->Rect();
    intro->_manager = manager;
    return intro;
}

// ---- filling screen --------------------------------------------------------------------------

template <typename Slot>
Slot* Compartment(GameObject* tray, int id, Tray::IRecipeController* recipes) {
    // The id alone decides place, size and glow pictures, while the caller picks the matching slot
    // class. The two must agree, which TrayObject ensures by testing the same id.
    bool small = Tray::IsSmallSlotId(id);
    Vec2 size = kWellSize[small ? 0 : 1];
    auto* go = Node(fmt::format("Slot{0}", id), tray, {0.5f, 0.5f}, kWells[id], size);
    auto* slot = go->AddComponent<Slot>();
    slot->Initialize(id);
    slot->_recipeController = recipes;
    // Makes a highlight that lies centred under the food and starts off. The slot gets the object,
    // not the image, because it is switched on and off as a whole.
    auto glow = [&](const char* name, const char* sprite) {
        auto* img = Pic(name, go, sprite, {0, 0});
        img->gameObject()->SetActive(false);
        return img->gameObject();
    };
    slot->normalHighlight =
        glow("NormalHighlight", small ? "canteen_well_small_glow" : "canteen_well_big_glow");
    slot->mixedHighlight =
        glow("MixedHighlight", small ? "canteen_well_small_mix" : "canteen_well_big_mix");
    // Added after the glows and before the effects, so food covers the glow and the effects play
    // over the food.
    slot->foodSlot = FoodSlotAt("FoodSlot", go, {0, 0});
    // Where a finger holds a portion that lands here (the portion rides above the finger).
    Node("Aim", go, {0.5f, 0.5f}, {0, -Canteen::FoodController::kAboveFinger}, {10, 10});
    auto* full = Pic("FullEffect", go, "canteen_rays", {0, 0});
    // Pic has just set the native size; this fits the rays to the compartment. The bling below
    // keeps its native size.
    RectOf(full->gameObject())->SetSizeDelta(size);
    full->SetColor(Color::White().WithAlpha(0.8f));
    full->gameObject()->SetActive(false);
    slot->fullEffect = full->gameObject();
    auto* bling = Pic("BlingEffect", go, "canteen_rays", {0, 0});
    bling->SetColor(kit::Pink.WithAlpha(0.9f));
    bling->gameObject()->SetActive(false);
    slot->blingEffect = bling->gameObject();
    return slot;
}

// The picture takes no touches and the compartments are its children, placed in the picture's own
// units, so scaling the tray object scales them with it.
Tray::TrayController* TrayObject(GameObject* parent, Vec2 pos, Tray::IRecipeController* recipes) {
    auto* go = Node("TrayController", parent, {0.5f, 0.5f}, pos, {960, 680});
    auto* img = go->AddComponent<UIImage>();
    img->SetSprite("canteen_tray");
    img->SetRaycastTarget(false);
    auto* tray = go->AddComponent<Tray::TrayController>();
    for (int id = 0; id < Tray::kSlotCount; ++id) {
        // The two slot classes are siblings, so both branches are cast to the common base to give
        // the conditional one type.
        Tray::BaseSlot* s =
            Tray::IsSmallSlotId(id)
                ? static_cast<Tray::BaseSlot*>(Compartment<Tray::SmallSlot>(go, id, recipes))
                : static_cast<Tray::BaseSlot*>(Compartment<Tray::BigSlot>(go, id, recipes));
        // Added in id order, so element n is the compartment with id n.
        tray->_baseSlots.emplace_back(s);
    }
    return tray;
}

// Besides returning its own component, this hands the manager the tray, the drag controller and
// the bowls. The tray comes first because the controller is given a pointer to it, and the
// controller comes before the bowls for the same reason.
CanteenGameplay* Gameplay(GameObject* parent, CanteenManager* manager,
                          Tray::RecipeController* recipes) {
    auto* root = Screen("CanteenGameplay", parent);
    FullScreen("Hall", root, "canteen_hall");
    auto* counter = Pic("Counter", root, "canteen_counter", {0, 260}, {1080, 520}, {0.5f, 0});
    counter->SetPreserveAspect(false);
    // The pivot stays centred here, so at y 260 with a height of 560 the counter runs from 20
    // below the screen's edge up to 540. The bowl row at 330, 240 tall, spans 210 to 450 and so
    // lies on it.
    RectOf(counter->gameObject())->SetSizeDelta({1160, 560});
    auto* gameplay = root->AddComponent<CanteenGameplay>();
    gameplay->_manager = manager;
    Title(root, "Fill your lunch tray!", -140);
    auto* tray = TrayObject(root, {0, 160}, recipes);
    RectOf(tray->gameObject())->SetLocalScale(0.98f);
    manager->_trayController = tray;

    // The row of bowls on the counter, above the banner.
    auto* view = Node("BowlRow", root, {0.5f, 0}, {0, 330}, {1040, 240});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Cuts off bowls at the edge of the row, where a scrolled bowl would otherwise be drawn
    // outside it.
    view->AddComponent<engine::RectMask>();
    // Anchored and pivoted at the left, so the row's beginning is in view when the scroll position
    // is zero.
    auto* content = Node("Content", view, {0, 0.5f}, {0, 0}, {1040, 240}, {0, 0.5f});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(0);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // The layout group places the cells but must leave their size alone, since it is set by hand
    // below.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(view));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    gameplay->_scrollRect = scroll;

    auto* area = Node("DragArea", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Covers the whole screen because a portion can be dragged anywhere. The area has no graphic
    // and the piece takes no touches, so the bowls under it can still be pressed.
    RectOf(area)->Stretch();
    auto* controller = area->AddComponent<Canteen::FoodController>();
    controller->_rectTransform = RectOf(area);
    controller->_manager = manager;
    controller->_trayController = tray;
    controller->_gameplay = gameplay;
    controller->_recipeController = recipes;
    manager->_foodController = controller;

    for (int i = 0; i < 7; ++i) {
        // The cell is what the row lays out; the bowl is a child, so scaling it does not disturb
        // the spacing. Seven cells of 148 make 1036 of the 1040 available, and a bowl of 240 at
        // 0.6 is 144 wide, just inside its cell.
        auto* cell = engine::NewUIObject(fmt::format("Bowl{0}", i), content);
        RectOf(cell)->SetSizeDelta({148, 230}); // seven bowls fill the row
        auto* bowlGo = Node("Bowl", cell, {0.5f, 0.5f}, {0, 0}, {240, 214});
        RectOf(bowlGo)->SetLocalScale(0.6f);
        auto* img = bowlGo->AddComponent<UIImage>();
        auto* bowl = bowlGo->AddComponent<BowlFood>();
        bowl->_foodImage = img;
        bowl->_manager = manager;
        // The press handling is a component of its own, next to the bowl's data: it knows its bowl
        // and the shared drag controller, which is how a press on any bowl ends up in the same
        // place.
        auto* ctrl = bowlGo->AddComponent<BowlCtrl>();
        ctrl->_topping = bowl;
        ctrl->_controller = controller;
        // Kept in row order from left to right. The number is fixed here and does not depend on
        // how many bowls the catalogue has.
        manager->_bowlFoods.emplace_back(bowl);
    }
    // The piece under the finger draws above everything on the screen.
    auto* piece = Pic("DragFood", area, "", {0, 0});
    piece->gameObject()->SetActive(false);
    controller->_dragFoodImage = piece;
    RectOf(area)->gameObject()->SetAsLastSibling();

    auto* hint = Node("LockImage", root, {0.5f, 0}, {0, 600}, {700, 120});
    kit::Picture(hint, "panel");
    kit::Label(hint, "Drag food into the tray", 46, kit::Ink, TextAnchor::MiddleCenter, true);
    Pic("Hand", hint, "hand_pointer", {300, -40}, {90, 90});
    // Off until the gameplay screen calls for it through the field set below.
    hint->SetActive(false);
    gameplay->_lockImage = hint;

    auto* done =
        kit::PillButton("DoneBtn", root, "mint", {1, 1}, {-170, -300}, {260, 130}, "Done", 56);
    gameplay->_buttonDone = done;
    gameplay->_xBtn = kit::CloseButton(root, {0, 1}, {100, -140});
    // The recipe book is still to come.
    manager->_commingSoonBtn = kit::PillButton("CommingSoonBtn", root, "yellow", {0, 1},
                                               {170, -300}, {260, 110}, "Recipes", 44);
    return gameplay;
}

// ---- drinks ----------------------------------------------------------------------------------

Water::CanteenWaterChoose* WaterChoose(GameObject* parent, CanteenManager* manager) {
    auto* root = Screen("CanteenWaterChoose", parent);
    FullScreen("Hall", root, "canteen_hall");
    auto* choose = root->AddComponent<Water::CanteenWaterChoose>();
    choose->_manager = manager;
    Title(root, "Pick a drink", -140);
    auto* trayGo = Node("TrayView", root, {0.5f, 0.5f}, {-40, 330}, {960, 680});
    // A smaller copy of the tray for looking at: it uses the same compartment centres, but has
    // plain food pictures and no compartments to drop into.
    RectOf(trayGo)->SetLocalScale(0.72f);
    auto* trayImg = trayGo->AddComponent<UIImage>();
    trayImg->SetSprite("canteen_tray");
    trayImg->SetRaycastTarget(false);
    auto* view = trayGo->AddComponent<Water::TrayViewCtrl>();
    for (int id = 0; id < Tray::kSlotCount; ++id)
        view->_imageFoods.emplace_back(FoodSlotAt(fmt::format("Food{0}", id), trayGo, kWells[id]));
    choose->_trayViewCtrl = view;

    auto* basketGo = Node("Basket", root, {0.5f, 0.5f}, {250, -110}, {420, 300});
    auto* bImg = basketGo->AddComponent<UIImage>();
    bImg->SetSprite("canteen_basket");
    auto* basket = basketGo->AddComponent<Water::WaterBasketCtrl>();
    basket->_button = basketGo->AddComponent<engine::Button>();
    // The basket gets a single place, lifted 90 above its middle so the drink stands out of the
    // top. More drinks would need more places in this list.
    auto* place = Node("Place0", basketGo, {0.5f, 0.5f}, {0, 90}, {10, 10});
    auto* slotBasket = place->AddComponent<Water::WaterSlotBasket>();
    slotBasket->_foodSlot = FoodSlotAt("Drink", place, {0, 0});
    basket->_basketSlots.emplace_back(slotBasket);
    choose->_basketCtrl = basket;
    // The manager and the choosing screen share this one basket, so a drink put in by either is
    // seen by both.
    manager->_waterBasket = basket;

    auto* shelf = kit::Panel("DrinkShelf", root, {0.5f, 0}, {0, 470}, {1000, 330});
    auto* viewport = Node("DrinkRow", shelf, {0.5f, 0.5f}, {0, 0}, {960, 300});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    auto* content = Node("Content", viewport, {0, 0.5f}, {0, 0}, {960, 300}, {0, 0.5f});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(20);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(viewport));
    scroll->SetVertical(false);
    choose->_scrollRect = scroll;
    // Makes one cell per drink in catalogue order, so the catalogue must be loaded before this
    // runs; an empty one gives an empty shelf. Four cells fit the 960 wide row: 4 x 220 and 3 gaps
    // of 20 make 940.
    for (const auto& drink : manager->DrinkCatalogue()._foodItems) {
        auto* cell = engine::NewUIObject(drink->FoodName, content);
        RectOf(cell)->SetSizeDelta({220, 290});
        auto* back = cell->AddComponent<UIImage>();
        back->SetSprite("panel");
        back->SetColor(kit::Peach);
        auto* b = cell->AddComponent<engine::Button>();
        b->SetTargetGraphic(back);
        auto* slot = cell->AddComponent<Water::DrinkSlot>();
        auto* views = Node("Views", cell, {0.5f, 0.5f}, {0, 10}, {150, 250});
        slot->_viewItems.emplace_back(Pic("View", views, "", {0, 0}));
        // Placed after the picture so that it draws over the drink. It takes no touches, so a
        // press on a locked drink still reaches the cell's button.
        auto* lock = Pic("Lock", cell, "lock", {60, -90}, {80, 95});
        slot->_lock = lock->gameObject();
        slot->_itemSO = drink;
        slot->_manager = manager;
        choose->_drinkSlots.emplace_back(slot);
    }
    auto* done =
        kit::PillButton("DoneBtn", root, "mint", {1, 1}, {-170, -300}, {260, 130}, "Done", 56);
    choose->_doneBtn = done;
    choose->_xBtn = kit::CloseButton(root, {0, 1}, {100, -140});
    return choose;
}

// ---- live ------------------------------------------------------------------------------------

// The canteen's own eating machine on the frame's streamer, in place of the main one.
void CanteenMachine(CharacterCtrl* streamer) {
    GameObject* go = streamer->gameObject();
    // Switched off and not removed. The leading colons pick the main game's class, since the
    // canteen's machine has the same name in its own namespace; with both running, two machines
    // would drive one streamer.
    if (auto* main = go->GetComponent<::StateMachine>()) main->SetEnabled(false);
    // The states go on before the machine, so they are already on the object when it is added.
    // Their names come from the machine's own constants, which keeps the two in step.
    go->AddComponent<Livestream::IdleState>()->_stateName = Livestream::StateMachine::IdleState;
    go->AddComponent<Livestream::BeforeEatState>()->_stateName =
        Livestream::StateMachine::BeforeEatState;
    go->AddComponent<Livestream::EatingState>()->_stateName = Livestream::StateMachine::EatingState;
    go->AddComponent<Livestream::AfterEatState>()->_stateName =
        Livestream::StateMachine::AfterEatState;
    go->AddComponent<Livestream::StateMachine>();
    // Where a finger holds a spoon or the drink so it meets her lips (scripts and autoplay).
    if (auto* mouth = streamer->mPoint())
        Node("FeedSpot", mouth->gameObject(), {0.5f, 0.5f}, {0, -140}, {10, 10});
}

template <typename Item> Item* LiveCompartment(GameObject* tray, int id) {
    bool small = Tray::IsSmallSlotId(id);
    auto* go =
        Node(fmt::format("Slot{0}", id), tray, {0.5f, 0.5f}, kWells[id], kWellSize[small ? 0 : 1]);
    auto* hit = go->AddComponent<UIImage>();
    // Invisible but still a touch target, which makes the full compartment pressable and not just
    // the painted food.
    hit->SetColor(Color::Clear());
    auto* item = go->AddComponent<Item>();
    auto* parent = Node("IconParent", go, {0.5f, 0.5f}, {0, 0}, {10, 10});
    item->_iconParent = RectOf(parent);
    item->_icon = Pic("Icon", parent, "", {0, 0});
    // A child of the compartment and not of the icon's parent, so the utensil can move to her
    // mouth while the food stays in place.
    item->_tool = Pic("Tool", go, "", {0, 0});
    item->_tool->gameObject()->SetActive(false);
    // The same 140 as between FeedSpot and the mouth: a finger held at FeedSpot has the spoon at
    // her lips. Change one and the other has to follow.
    item->_heightOffset = 140;
    // Off until the session has food for it, so an empty compartment can't be pressed.
    go->SetActive(false);
    return item;
}

CanteenProcessCtrl* UnlockBar(GameObject* parent) {
    auto* go = Node("FoodUnlockBar", parent, {0.5f, 1}, {40, -330}, {620, 90});
    auto* back = go->AddComponent<UIImage>();
    back->SetSprite("progress_back");
    back->SetRaycastTarget(false);
    auto* bar = go->AddComponent<CanteenProcessCtrl>();
    auto* fill = Pic("Fill", go, "progress_fill", {0, 0}, {600, 70});
    // A filled image is uncovered from one side as its fill amount grows, so progress changes no
    // size and the rounded ends keep their shape.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    // Set after the native size so that it fits inside the 620 x 90 back, leaving 12 at each end
    // and at top and bottom.
    RectOf(fill->gameObject())->SetSizeDelta({596, 66});
    bar->_fill = fill;
    auto* text = Node("Text", go, {0.5f, 0.5f}, {0, 2}, {400, 70});
    bar->_textProcess = kit::Label(text, "0/0", 42, Color::White(), TextAnchor::MiddleCenter, true);
    bar->_textProcess->SetOutline(kit::Ink, 4);
    auto* gift = Pic("Gift", go, "canteen_gift", {340, 8});
    bar->giftIcon = gift->gameObject()->AddComponent<TransformTweenAnim>();
    bar->giftIcon->_fromValue = {1, 1, 1};
    bar->giftIcon->_toValue = {1.08f, 1.08f, 1};
    // Two yoyo loops make one bump: up to 1.08 in 0.2 and back to 1 in another 0.2. An odd number
    // would leave the gift enlarged.
    bar->giftIcon->_loopCount = 2;
    bar->giftIcon->_loopType = engine::LoopType::Yoyo;
    bar->giftIcon->_duration = 0.2f;
    auto* fly = Node("Fly", go, {0.5f, 0.5f}, {200, -70}, {200, 80});
    // The group lets the flying points fade by themselves, without touching the bar.
    bar->_canvasGroup = fly->AddComponent<engine::CanvasGroup>();
    auto* flyText = Node("Text", fly, {0.5f, 0.5f}, {0, 0}, {200, 80});
    bar->_textFly = kit::Label(flyText, "+1", 54, kit::Butter, TextAnchor::MiddleCenter, true);
    bar->_textFly->SetOutline(kit::Ink, 4);
    // Anchored to the bar's left end with the pivot on its own right, so the word ends 20 before
    // the bar and grows to the left.
    auto* title = Node("Next", go, {0, 0.5f}, {-20, 0}, {220, 70}, {1, 0.5f});
    kit::Label(title, "Unlock", 40, Color::White(), TextAnchor::MiddleRight, true)
        ->SetOutline(kit::Ink, 4);
    go->SetActive(false);
    return bar;
}

// Takes the common session frame and adds what is the canteen's own: the eating states, the coin
// counter, the tray, the drink and the unlock bar. The frame has to come first, since the rest is
// attached to its streamer, table and stage.
Livestream::CanteenLivePanel* Live(GameObject* parent, CanteenManager* manager) {
    live_layout::SessionFrameOptions options;
    options.coinBar = true;
    options.maxComments = 4;
    options.commentPos = {20, 760};
    live_layout::SessionFrame frame =
        live_layout::BuildSessionFrame(parent, "CanteenLivePanel", options);
    CanteenMachine(frame.streamer);
    // The frame leaves its holder empty: the counter the items pay into goes in it here.
    if (frame.coinBarHolder && !frame.coinBar) {
        frame.coinBar = CoinBarCtrl::Build(frame.coinBarHolder, {1, 0.5f}, {0, 0}, 300);
        // With the pivot at the right middle the counter lines up with the holder's right edge and
        // extends to the left.
        RectOf(frame.coinBar->gameObject())->SetPivot({1, 0.5f});
        frame.coinBar->_loadCoinFromData = true;
    }
    auto* panel = frame.root->AddComponent<Livestream::CanteenLivePanel>();
    // Comes after the coin bar is built, because the panel is connected from the frame and the
    // frame must already carry the bar.
    live_layout::WireSession(panel, frame);
    panel->_manager = manager;
    panel->_delayToNext = 1.4f;
    // Clear of the banner: the tray's lower row must stay pressable.
    auto* trayGo = Node("Tray", frame.table, {0.5f, 0}, {-90, 450}, {960, 680});
    // At 0.66 the tray reaches from about 226 to 674 above the table's lower edge, and the big
    // compartments start at about 281.
    RectOf(trayGo)->SetLocalScale(0.66f);
    auto* trayImg = trayGo->AddComponent<UIImage>();
    trayImg->SetSprite("canteen_tray");
    trayImg->SetRaycastTarget(false);
    for (int id = 0; id < Tray::kSlotCount; ++id) {
        Livestream::BaseSlotMukbang* item =
            Tray::IsSmallSlotId(id) ? static_cast<Livestream::BaseSlotMukbang*>(
                                          LiveCompartment<Livestream::SmallSlotMukbang>(trayGo, id))
                                    : static_cast<Livestream::BaseSlotMukbang*>(
                                          LiveCompartment<Livestream::BigSlotMukbang>(trayGo, id));
        // Also in id order, so the entry for a compartment on the filling tray is found here under
        // the same index.
        panel->_slotMukbangs.emplace_back(item);
    }
    // At x 400 and 160 wide the drink starts at 320, while the tray ends at about 227, so a press
    // can't be meant for both.
    auto* drinkGo = Node("Drink", frame.table, {0.5f, 0}, {400, 420}, {160, 260});
    auto* hit = drinkGo->AddComponent<UIImage>();
    hit->SetColor(Color::Clear());
    auto* drink = drinkGo->AddComponent<Livestream::CanteenDrinkMukbang>();
    auto* iconParent = Node("IconParent", drinkGo, {0.5f, 0.5f}, {0, 0}, {10, 10});
    drink->_iconParent = RectOf(iconParent);
    drink->_icon = Pic("Icon", iconParent, "", {0, 0});
    drink->_tool = Pic("Tool", drinkGo, "", {0, 0});
    drink->_tool->gameObject()->SetActive(false);
    // Hangs on the top edge of the held drink's picture and 30 to the right, so the point moves
    // with the drink and stays at its top whatever the picture's height.
    auto* straw = Node("DrinkPoint", drink->_tool->gameObject(), {0.5f, 1}, {30, 0}, {10, 10});
    drink->_drinkPoint = RectOf(straw);
    drink->_heightOffset = 13; // the straw tip rides as high over the finger as a spoon does
    drinkGo->SetActive(false);
    panel->_drinkMukbang = drink;
    // Goes on the stage and not on the table, as it belongs to the session's display and not to
    // the food.
    panel->_foodUnlockCtrl = UnlockBar(frame.stage);
    return panel;
}

// ---- popups ----------------------------------------------------------------------------------

GameObject* PopupFrame(const std::string& name, GameObject* parent, Popup*& popupOut,
                       engine::GameObject** card, bool unlock) {
    // The shared shell of both popups: screen, dimmed overlay and card. The flag picks the
    // component, and callers cast the result back to that class, so flag and cast must be changed
    // together.
    auto* root = Screen(name, parent);
    auto* overlay = engine::NewUIObject("Overlay", root);
    RectOf(overlay)->Stretch(-40, -40, -40, -40);
    // The dimming also catches touches, so nothing behind an open popup can be pressed.
    auto* dim = overlay->AddComponent<engine::SolidRect>();
    dim->SetColor(kit::Ink.WithAlpha(0.55f));
    auto* overlayBtn = overlay->AddComponent<engine::Button>();
    overlayBtn->SetTransition(engine::Transition::None);
    Popup* popup = unlock ? static_cast<Popup*>(root->AddComponent<CanteenUnlockFoodPopup>())
                          : static_cast<Popup*>(root->AddComponent<TutorialCanteenPopup>());
    // One button fills both roles: there is no separate close button, and a tap on the overlay is
    // what hides the popup.
    popup->_overlayBtn = overlayBtn;
    popup->_hideBtn = overlayBtn;
    *card = kit::Panel("Card", root, {0.5f, 0.5f}, {0, 60}, {900, 1000});
    // A tap anywhere, the card too, reaches the overlay.
    (*card)->GetComponent<UIImage>()->SetRaycastTarget(false);
    popupOut = popup;
    return root;
}

CanteenUnlockFoodPopup* UnlockPopup(GameObject* parent) {
    Popup* p = nullptr;
    GameObject* card = nullptr;
    PopupFrame("CanteenUnlockFoodPopup", parent, p, &card, true);
    // Sound because true was passed just above, which makes the component this very class.
    auto* popup = static_cast<CanteenUnlockFoodPopup*>(p);
    auto* title = Node("Title", card, {0.5f, 1}, {0, -90}, {820, 110});
    kit::Label(title, "New food unlocked!", 64, kit::Pink, TextAnchor::MiddleCenter, true)
        ->SetOutline(kit::Ink, 5);
    // Added before the food so that the rays stay behind it. The popup gets the transform, so they
    // can be moved without affecting the food.
    auto* rays = Pic("Highlight", card, "canteen_rays", {0, 20});
    RectOf(rays->gameObject())->SetLocalScale(0.8f);
    popup->_highlight = rays->Rect();
    auto* holder = Node("FoodRect", card, {0.5f, 0.5f}, {0, 20}, {10, 10});
    // The scale sits on the holder, so the icon can take the native size of whatever food is shown
    // and still come out 1.6 times as large.
    RectOf(holder)->SetLocalScale(1.6f);
    popup->_foodRect = RectOf(holder);
    popup->_foodIcon = Pic("FoodIcon", holder, "", {0, 0});
    auto* name = Node("FoodName", card, {0.5f, 0}, {0, 200}, {820, 90});
    popup->_foodName = kit::Label(name, "", 56, kit::Ink, TextAnchor::MiddleCenter, true);
    auto* tap = Node("TapToContinue", card, {0.5f, 0}, {0, 90}, {820, 70});
    kit::Label(tap, "Tap to continue", 40, kit::SoftInk, TextAnchor::MiddleCenter, false);
    return popup;
}

TutorialCanteenPopup* Tutorial(GameObject* parent) {
    Popup* p = nullptr;
    GameObject* card = nullptr;
    PopupFrame("TutorialCanteenPopup", parent, p, &card, false);
    auto* title = Node("Title", card, {0.5f, 1}, {0, -80}, {820, 110});
    kit::Label(title, "School lunch!", 66, kit::Pink, TextAnchor::MiddleCenter, true)
        ->SetOutline(kit::Ink, 5);
    // Bowl, arrow and tray form one row at the same height and show the drag from left to right;
    // they are plain pictures and react to nothing.
    Pic("Bowl", card, "canteen_bowl_rice_full", {-250, 180});
    auto* arrow = Node("Arrow", card, {0.5f, 0.5f}, {-40, 180}, {160, 110});
    kit::Label(arrow, ">>", 80, kit::Pink, TextAnchor::MiddleCenter, true);
    auto* tray = Pic("Tray", card, "canteen_tray", {200, 180});
    RectOf(tray->gameObject())->SetLocalScale(0.36f);
    Pic("Hand", card, "hand_pointer", {-200, 90}, {110, 110});
    auto* lines = Node("Lines", card, {0.5f, 0.5f}, {0, -170}, {800, 360});
    kit::Label(lines,
               "Drag food from the bowls into the tray.\nDrop the same food again for a bigger "
               "portion.\nMix two foods in one place to cook something new!",
               42, kit::Ink, TextAnchor::MiddleCenter, false)
        ->SetWrap(engine::HorizontalWrap::Wrap);
    // The words stand on the card, but the tap is taken by the overlay, which fills the screen.
    auto* tap = Node("TapToContinue", card, {0.5f, 0}, {0, 70}, {820, 70});
    kit::Label(tap, "Tap to start", 40, kit::SoftInk, TextAnchor::MiddleCenter, false);
    return static_cast<TutorialCanteenPopup*>(p);
}

// ---- results ---------------------------------------------------------------------------------

CanteenFinishedPanel* Finished(GameObject* parent) {
    auto* root = Screen("CanteenFinishedPanel", parent);
    FullScreen("Hall", root, "canteen_hall");
    auto* veil = engine::NewUIObject("Veil", root);
    RectOf(veil)->Stretch(-40, -40, -40, -40);
    // Darkens the hall by 30 percent. It is added before the title and the tray, so those stay
    // bright.
    veil->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.3f));
    auto* panel = root->AddComponent<CanteenFinishedPanel>();
    Title(root, "Lunch complete!", -220);
    auto* trayGo = Node("Tray", root, {0.5f, 0.5f}, {-80, 260}, {960, 680});
    RectOf(trayGo)->SetLocalScale(0.78f);
    auto* trayImg = trayGo->AddComponent<UIImage>();
    trayImg->SetSprite("canteen_tray");
    trayImg->SetRaycastTarget(false);
    for (int id = 0; id < Tray::kSlotCount; ++id)
        panel->_foodSlots.emplace_back(FoodSlotAt(fmt::format("Food{0}", id), trayGo, kWells[id]));
    panel->_finishedDrink = FoodSlotAt("FinishedDrink", root, {400, 220});
    // An empty holder, pinned to the top right corner by anchor and pivot. No counter is built in
    // it here.
    panel->_coinBarHolder = Node("CoinBarHolder", root, {1, 1}, {-40, -60}, {320, 110}, {1, 1});

    // The resting height of the lower block. Both movements are worked out from it, so it can be
    // changed in this one place.
    constexpr float BottomY = 170;
    auto* bottom = Node("Bottom", root, {0.5f, 0}, {0, BottomY}, {1080, 660}, {0.5f, 0});
    bottom->AddComponent<engine::CanvasGroup>();
    auto* move = bottom->AddComponent<MoveFade>();
    // Comes up from y 10 to 170 and overshoots a little through its easing. The way out starts at
    // the same 170 and sinks to 50, so there is no jump between the two.
    move->_moveFadeIntro = MoveFadeSO{0.4f, false, 0, 1, false, 0, 0, true, BottomY - 160, BottomY};
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro =
        MoveFadeSO{0.25f, false, 1, 0, false, 0, 0, true, BottomY, BottomY - 120};
    panel->_bottom = bottom->AddComponent<UIAnim>();

    auto* barGo = Node("RandBonus", bottom, {0.5f, 0}, {0, 470}, {860, 150}, {0.5f, 0});
    auto* bar = barGo->AddComponent<RandBonusBar>();
    auto* slider = Node("SliderBar", barGo, {0.5f, 0.5f}, {0, 0}, {860, 120});
    bar->_sliderBar = kit::Picture(slider, "progress_back");
    // Mirrored around the middle, with the best bonus in the centre. Colours go by the same index,
    // so equal bonuses look equal.
    const float bonuses[] = {1.5f, 2, 3, 2, 1.5f};
    const Color tints[] = {kit::Sky, kit::Mint, kit::Pink, kit::Mint, kit::Sky};
    for (int i = 0; i < 5; ++i) {
        // Centres fall at -336, -168, 0, 168 and 336. Boxes of 156 leave gaps of 12, and the outer
        // edges at 414 stay inside the bar's half width of 430.
        auto* box = Node(fmt::format("Bonus{0}", i), slider, {0.5f, 0.5f}, {-336.0f + 168 * i, 0},
                         {156, 96});
        kit::Picture(box, "progress_back", tints[i])->SetRaycastTarget(false);
        kit::Label(box, fmt::format("x{0}", bonuses[i]), 44, Color::White(),
                   TextAnchor::MiddleCenter, true)
            ->SetOutline(kit::Ink, 4);
        // Rectangle and value are two lists with one index: the box the pointer is over gives the
        // bonus at the same position, so both must be added together.
        bar->_bonusRects.emplace_back(RectOf(box));
        bar->_bonuses.push_back(bonuses[i]);
    }
    bar->_offset = 40;
    auto* point = Node("Point", slider, {0.5f, 0.5f}, {0, 78}, {90, 90});
    bar->_point = kit::Picture(point, "hand_pointer");
    bar->_point->SetPreserveAspect(true);
    // The hand sits above the bar's middle, so the picture is given half a turn.
    RectOf(point)->SetLocalRotation(180);
    panel->_randBonus = bar;

    auto* claim =
        kit::PillButton("ClaimBtn", bottom, "mint", {0.5f, 0}, {0, 200}, {760, 200}, "", 60);
    // With the pivot at the bottom the button spans 200 to 400 in the block, between the refusal
    // button at 40 to 160 and the bonus bar at 470 to 620.
    RectOf(claim->gameObject())->SetPivot({0.5f, 0});
    // The button is created with an empty caption, but its text object exists and is found by
    // name. It is moved aside for the coin and enlarged, then given to the panel, which writes the
    // amount.
    auto* label = claim->gameObject()->FindChild("Text");
    RectOf(label)->Stretch(250, 10, 40, 0);
    auto* txt = label->GetComponent<engine::Text>();
    txt->SetFontSize(76);
    txt->SetAlignment(TextAnchor::MiddleLeft);
    panel->_coinBonusTxt = txt;
    Pic("Coin", claim->gameObject(), "coin", {-190, 6}, {110, 110});
    auto* ad = Node("AdBadge", claim->gameObject(), {0, 1}, {20, -14}, {120, 72}, {0, 1});
    kit::Picture(ad, "ad_badge")->SetRaycastTarget(false);
    panel->_claimBtn = claim;

    auto* noThanks = Node("NoThankBtn", bottom, {0.5f, 0}, {0, 40}, {560, 120}, {0.5f, 0});
    // Clear, yet it takes touches, so the whole 560 x 120 answers and not just the letters.
    noThanks->AddComponent<engine::SolidRect>()->SetColor(Color::Clear());
    auto* nb = noThanks->AddComponent<engine::Button>();
    nb->SetTransition(engine::Transition::Scale);
    auto* words = Node("Words", noThanks, {0.5f, 0.5f}, {-70, 0}, {360, 90});
    kit::Label(words, "No thanks, take", 44, Color::White(), TextAnchor::MiddleRight, true)
        ->SetOutline(kit::Ink, 4);
    // The amount has its own label, so it can change without the words beside it.
    auto* amount = Node("Amount", noThanks, {0.5f, 0.5f}, {200, 0}, {140, 90});
    panel->_coinTxt = kit::Label(amount, "200", 48, kit::Butter, TextAnchor::MiddleLeft, true);
    panel->_coinTxt->SetOutline(kit::Ink, 4);
    panel->_noThankBtn = nb;
    return panel;
}

} // namespace

// Returns the manager with everything connected and nothing visible. The root is switched off, and
// so are the canteen panel and the other screens directly under it, so showing one means switching
// on the root as well.
CanteenManager* Build(GameObject* canvas) {
    (void)kNeeds;
    auto* root = engine::NewUIObject("CanteenManager", canvas);
    RectOf(root)->Stretch();
    root->SetActive(false);
    auto* manager = root->AddComponent<CanteenManager>();
    // Must come before the screens: the drink shelf is built from the drink catalogue.
    manager->LoadCatalogues();
    // Made before the filling screen, whose compartments and drag controller are given this
    // pointer.
    auto* recipes = root->AddComponent<Tray::RecipeController>();
    recipes->_manager = manager;

    auto* container = Screen("CanteenPanel", root);
    // Put on the object ahead of the fade, which changes the opacity of the whole panel at once.
    container->AddComponent<engine::CanvasGroup>();
    auto* fade = container->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.3f;
    auto* panel = container->AddComponent<CanteenPanel>();
    panel->_alphaTweenAnim = fade;
    panel->canteenIntro = Intro(container, manager);
    panel->canteenGameplay = Gameplay(container, manager, recipes);
    panel->canteenWaterChoose = WaterChoose(container, manager);
    manager->canteenPanel = panel;
    // The manager holds the same three screens as the panel does, so a replaced screen has to be
    // set in both.
    manager->canteenIntro = panel->canteenIntro;
    manager->canteenGameplay = panel->canteenGameplay;
    manager->canteenWaterChoose = panel->canteenWaterChoose;
    // Created after the canteen panel, so the door covers the hall until it opens. The same order
    // puts the popups over the results and the live session.
    manager->doorPanel = Door(root);
    manager->canteenLivePanel = Live(root, manager);
    manager->canteenFinishedPanel = Finished(root);
    manager->canteenUnlockFoodPopup = UnlockPopup(root);
    manager->tutorialCanteenPopup = Tutorial(root);
    return manager;
}

} // namespace SLunch::CanteenLayout

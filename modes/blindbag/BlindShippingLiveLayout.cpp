// The blind-bag live stream's layout on the shared live frame: five table places, each with its
// surprise box and the torn bag it came from; the delivery box on the stage with its button and
// the open-all button; the overlay with the tear-open bag and its two close controls; the rat
// that pops up and the rat that runs across.
#include "core/ContentNeeds.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/LiveLayout.h"
#include "modes/blindbag/BlindBag.h"
#include "modes/blindbag/BlindBagItemCtrl.h"
#include "modes/blindbag/BlindItemMukbang.h"
#include "modes/blindbag/BlindShippingLivePanel.h"
#include "shell/ScenesKit.h"
#include "ui/CoinBarCtrl.h"
#include "ui/SpringCtrl.h"

#include <string>

using engine::GameObject;
using engine::Vec2;

namespace {

// Initialising this constant hands the list to ContentNeeds during static initialisation. Nothing
// reads the value itself, hence maybe_unused; it exists so that the call is made.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    for (const char* a : {"default", "open", "income", "click"})
        ContentNeeds::Animation(BlindBagItemCtrl::Skeleton, a, "BlindShippingLivePanel");
    ContentNeeds::Animation("blindbag/rat", BlindShippingLivePanel::RUN, "BlindShippingLivePanel");
    ContentNeeds::Animation("streamer", "Emoji_Shock", "BlindShippingLivePanel");
    for (const char* s : {"rat-squeak", "Take-Item", "music-live"})
        ContentNeeds::Sound(s, "BlindShippingLivePanel");
    for (const char* s : {"rat_pop", "bag_glow", "button_pill_yellow"})
        ContentNeeds::Sprite(s, "BlindShippingLiveLayout");
});

// Must stay within the five rows of PlaceAt, which clamps beyond that: a sixth place would get the
// position of the fifth and lie on top of it.
constexpr int Places = 5;

// Adds a skeleton graphic that ignores taps, so whatever needs tapping gets its own hit area. When
// the store lacks the skeleton the graphic is still returned, just without data, and the caller
// can go on wiring it.
engine::SkeletonGraphic* Skel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                              const std::string& skeleton, float scale) {
    auto* go = kit::Node(name, parent, anchor, pos, {10, 10});
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    g->SetFit(engine::SkeletonFit::None);
    g->SetScale(scale);
    g->SetRaycastTarget(false);
    if (engine::AssetStore::Has<engine::SkeletonData>(skeleton)) g->SetSkeletonData(skeleton);
    return g;
}

// Builds table place `i` from the bottom centre up: the icon, the surprise box over it, then the
// tool. The position set here is the one for a full table; ShowPanel moves the places once the
// number of items is known.
BlindItemMukbang* Place(GameObject* table, int i) {
    const Vec2 size{180, 230};
    GameObject* go = engine::NewUIObject("BlindItem" + std::to_string(i), table);
    engine::RectOf(go)->Place({0.5f, 0}, BlindShippingLivePanel::PlaceAt(i, Places), size,
                              {0.5f, 0});
    // Fully transparent, so it draws nothing, but it gives the place a 180 by 230 image of its
    // own. The icon and the tool have their raycasts turned off and leave taps to others.
    go->AddComponent<engine::UIImage>()->SetColor(engine::Color::Clear());
    auto* place = go->AddComponent<BlindItemMukbang>();
    GameObject* holder = engine::NewUIObject("IconParent", go);
    engine::RectOf(holder)->Place({0.5f, 0}, {0, 0}, size, {0.5f, 0});
    place->_iconParent = engine::RectOf(holder);
    GameObject* icon = engine::NewUIObject("Icon", holder);
    engine::RectOf(icon)->Place({0.5f, 0}, {0, 0}, size, {0.5f, 0});
    place->_icon = icon->AddComponent<engine::UIImage>();
    place->_icon->SetPreserveAspect(true);
    place->_icon->SetRaycastTarget(false);

    GameObject* boxRoot = kit::Node("Box", go, {0.5f, 0}, {0, 0}, size, {0.5f, 0});
    auto* box = boxRoot->AddComponent<BlindBagItemCtrl>();
    auto* glow = kit::Node("Glow", boxRoot, {0.5f, 0}, {10, 110}, {330, 330});
    kit::Picture(glow, "bag_glow")->SetRaycastTarget(false);
    box->_blindEffect = glow;
    auto* skel = Skel("BlindBox", boxRoot, {0.5f, 0}, {20, 0}, BlindBagItemCtrl::Skeleton, 0.85f);
    // The torn bag it came out of leans on the box and goes with it.
    auto* bag =
        Skel("BagLook", skel->gameObject(), {0.5f, 0}, {-112, 4}, BlindBag::Skeleton, 0.38f);
    // Jumps to the last moment of the opening animation and stops the clock there, so the bag
    // shows as already torn and does not play the tearing on the table.
    if (auto* e = bag->State().SetAnimation(0, BlindBag::AnimOpen, false)) {
        e->SetTrackTime(e->Duration());
        e->TimeScale = 0;
    }
    place->_blindBagSkel = bag;
    skel->gameObject()->AddComponent<SpringCtrl>();
    box->_blindBox = skel;
    box->_numTapToOpen = 2;
    place->_blindBox = box;

    GameObject* tool = engine::NewUIObject("Tool", go);
    engine::RectOf(tool)->Place({0.5f, 0}, {0, size.y * 0.5f}, size);
    place->_tool = tool->AddComponent<engine::UIImage>();
    place->_tool->SetPreserveAspect(true);
    place->_tool->SetRaycastTarget(false);
    tool->SetActive(false);
    place->_heightOffset = 120;
    // A place stays out of sight until a product is laid on it, so a haul of three leaves the
    // other two hidden.
    go->SetActive(false);
    return place;
}

// Builds the overlay hidden and stores its controls in the panel. The dim sheet is made first so
// that the bag and the cross lie over it, and it doubles as the second close control.
void BagOverlay(BlindShippingLivePanel* panel, GameObject* root) {
    auto* overlay = engine::NewUIObject("BlindBagPanel", root);
    panel->_blindBagPanel = overlay;
    engine::RectOf(overlay)->Stretch();
    auto* dim = engine::NewUIObject("Dim", overlay);
    engine::RectOf(dim)->Stretch(-60, -60, -60, -60);
    dim->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.55f));
    panel->_closeBagPanelButton = dim->AddComponent<engine::Button>();
    panel->_blindBag = BuildBlindBag(overlay);
    engine::RectOf(panel->_blindBag->gameObject())->SetAnchoredPosition({0, 60});
    panel->_closeBagBtn_1 = kit::CloseButton(overlay, {1, 1}, {-110, -330}, 130);
    overlay->SetActive(false);
}

} // namespace

BlindShippingLivePanel* BuildBlindShippingLivePanel(GameObject* canvas) {
    live_layout::SessionFrameOptions options;
    options.coinBar = true;
    auto frame = live_layout::BuildSessionFrame(canvas, "BlindShippingLivePanel", options);
    // The component is added before its fields are filled. Its Awake reads the button handles and
    // the rat's position, so it has to run after the assignments below: a button still empty at
    // that moment gets no handler.
    auto* panel = frame.root->AddComponent<BlindShippingLivePanel>();
    if (frame.coinBarHolder && !frame.coinBar) {
        // The shared frame leaves its holder empty: the counter of the saved coins goes in here.
        frame.coinBar = CoinBarCtrl::Build(frame.coinBarHolder, {1, 0.5f}, {0, 0}, 300);
        engine::RectOf(frame.coinBar->gameObject())->SetPivot({1, 0.5f});
        frame.coinBar->_loadCoinFromData = true;
    }
    // The frame is handed over whole, so the coin bar made above has to be stored in it by now.
    live_layout::WireSession(panel, frame);
    // The order matters: entry `i` of _itemMukbangs is the place that takes item `i` of the haul.
    for (int i = 0; i < Places; ++i)
        panel->_itemMukbangs.emplace_back(Place(frame.table, i));

    auto* boxNode =
        kit::Node("DeliveryBox", frame.stage, {0.5f, 0}, {0, 330}, {420, 420}, {0.5f, 0});
    auto* boxSkel =
        Skel("BoxSkeleton", boxNode, {0.5f, 0}, {0, 0}, BlindBagItemCtrl::Skeleton, 1.1f);
    panel->_boxSkeleton = boxSkel;
    // The skeleton itself takes no taps and its node is just 10 by 10, so this clear 300 by 300
    // child catches them. As a child of the skeleton it also disappears with it when the panel
    // hides the box.
    auto* hit =
        kit::Node("BoxBtn", boxSkel->gameObject(), {0.5f, 0}, {0, 0}, {300, 300}, {0.5f, 0});
    hit->AddComponent<engine::UIImage>()->SetColor(engine::Color::Clear());
    panel->_boxButton = hit->AddComponent<engine::Button>();
    // Sits on the stage and not under the box, so hiding the box does not hide it; the panel has
    // to switch the two separately.
    panel->_openAllButton = kit::PillButton("OpenAllBtn", frame.stage, "yellow", {0.5f, 0},
                                            {330, 620}, {340, 110}, "Open All", 50);

    BagOverlay(panel, frame.root);
    // The surprise shows over everything, the bag overlay included.
    auto* ratIcon = kit::Node("RatIcon", frame.root, {0.5f, 0.5f}, {250, -120}, {300, 296});
    auto* ri = kit::Picture(ratIcon, "rat_pop");
    ri->SetRaycastTarget(false);
    panel->_ratIcon = ri;
    ratIcon->SetActive(false);
    // This position is where the run begins. The panel reads it in Awake and puts the rat back
    // there after a run, so moving the rat here moves the whole run.
    auto* rat = Skel("Rat", frame.root, {0.5f, 0}, {-760, 430}, "blindbag/rat", 1.2f);
    panel->_ratSkeleton = rat;
    panel->_ratRectTransform = engine::RectOf(rat->gameObject());
    // The active state doubles as the running flag that IsRatRunning reads, so the rat must start
    // inactive.
    rat->gameObject()->SetActive(false);

    return panel;
}

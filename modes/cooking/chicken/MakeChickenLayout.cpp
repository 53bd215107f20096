// The fried-chicken screen's layout: the kitchen, the board with the piece, the frying pan on
// its stove, the sauce pan, the serving plate, the bars, the hint hands and the steps wired to
// all of them.
#include "core/ContentNeeds.h"
#include "modes/common/StepBarCtrl.h"
#include "modes/cooking/CookFx.h"
#include "modes/cooking/CookLayoutKit.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/KitchenCtrl.h"
#include "modes/cooking/chicken/ChooseChickenStep.h"
#include "modes/cooking/chicken/ChooseFlourStep.h"
#include "modes/cooking/chicken/ChooseSauceStep.h"
#include "modes/cooking/chicken/DragChickenStep.h"
#include "modes/cooking/chicken/MakeChickenPanel.h"
#include "modes/cooking/chicken/OilDragCtrl.h"
#include "modes/cooking/chicken/ShakeChickenStep.h"
#include "modes/cooking/chicken/ShakeCtrl.h"
#include "modes/cooking/chicken/StirChickenStep.h"
#include "ui/DragCtrl.h"
#include "ui/HintHand.h"
#include "ui/UIAnim.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// These are offsets inside the 1080 x 1920 Work node that Build creates, apart from
// kPanPieceScale.
constexpr Vec2 kBoard{0, -60};
constexpr Vec2 kPiece{0, 20};
constexpr Vec2 kFryPan{0, 40};
constexpr Vec2 kFryDrag{-300, -560};
constexpr Vec2 kSaucePan{0, 140};
// The sauce step's draggable piece starts at this same spot. ChooseSauceStep sends the pieces to
// that drag's home position, so moving the plate alone would make them land beside it.
constexpr Vec2 kPlate{0, -520};
constexpr float kPanPieceScale = 0.62f;

// The pieces in a pan, spread around its middle, each with its sauce coat as a child.
void PanPieces(KitchenCtrl* kitchen, GameObject* container) {
    // One entry makes one piece with its coat, so this table sets how many pieces a pan holds.
    const Vec2 spots[] = {{-120, 10}, {115, 25}, {0, -55}};
    for (const Vec2& at : spots) {
        auto* piece = cookkit::Picture("Piece", container, "", at, {300, 300});
        // The coat is a child and shrinks along with its piece: both are 300 wide and show at 300
        // * 0.62 = 186.
        engine::RectOf(piece->gameObject())->SetLocalScale(kPanPieceScale);
        piece->gameObject()->SetActive(false);
        auto* coat = cookkit::Picture("Sauce", piece->gameObject(), "", {0, 0}, {300, 300});
        coat->gameObject()->SetActive(false);
        // Both lists grow together, so the same index gives a piece and its own coat.
        kitchen->_images.emplace_back(piece);
        kitchen->_imageSauces.emplace_back(coat);
    }
}

// A pan on its stove: the stove's fire, the pan body (the drop target) and the pieces.
KitchenCtrl* Pan(const std::string& name, GameObject* work, Vec2 at, const std::string& body) {
    auto* root = cookkit::Node(name, work, {0.5f, 0.5f}, at, {700, 460});
    auto* kitchen = root->AddComponent<KitchenCtrl>();
    kitchen->_kitchen = cookkit::Skeleton("Stove", root, cookfx::Stove, {0, -175});
    auto* pan = cookkit::Picture("Pan", root, body, {0, 0}, {660, 420});
    kitchen->_pan = pan->gameObject();
    return kitchen;
}

// Kept apart from Pan so that Build can add the oil or the sauce in between. The children then
// come in the order stove, pan body, liquid, pieces.
void FinishPan(KitchenCtrl* kitchen) {
    auto* container =
        cookkit::Node("Container", kitchen->gameObject(), {0.5f, 0.5f}, {0, 0}, {700, 460});
    kitchen->_container = container;
    PanPieces(kitchen, container);
    container->SetActive(false);
}

ChickenDragCtrl* DragPiece(const std::string& name, GameObject* work, Vec2 at) {
    auto* root = cookkit::Node(name, work, {0.5f, 0.5f}, at, {260, 260});
    // The clear rectangle gives the drag a 260 x 260 area to touch without drawing anything. The
    // piece shown in it is 300 * 0.8 = 240 wide.
    auto* hit = root->AddComponent<engine::SolidRect>();
    hit->SetColor(engine::Color::Clear());
    auto* drag = root->AddComponent<ChickenDragCtrl>();
    auto* piece = cookkit::Picture("Piece", root, "", {0, 0}, {300, 300});
    engine::RectOf(piece->gameObject())->SetLocalScale(0.8f);
    drag->_chickens.emplace_back(piece);
    drag->offset = {0, 40}; // the piece shows above the fingertip
    // The piece stays hidden until its step shows it: after the oil for frying, after Done for the
    // sauce.
    root->SetActive(false);
    return drag;
}

engine::Animator* Spatula(GameObject* pan) {
    auto* img = cookkit::Picture("Spatula", pan, "spatula", {170, 120}, {140, 340});
    auto* rt = engine::RectOf(img->gameObject());
    // The pivot sits near the lower end of the picture, so the rotation keys swing the spatula
    // around that point instead of its middle.
    rt->SetPivot({0.5f, 0.15f});
    auto* animator = img->gameObject()->AddComponent<engine::Animator>();
    engine::AnimationClip stir;
    stir.name = StirChickenStep::STIR_ANIM;
    stir.loop = true;
    const int n = 8;
    // Nine keys trace one full ellipse in 0.9 seconds. For k = 0 the position is {130, 40}, for k
    // = 2 it is {0, 95}, for k = 4 {-130, 40}, and k = 8 falls back on k = 0, so the loop has no
    // jump. The tilt swings between -30 and 2 degrees along the way.
    for (int k = 0; k <= n; ++k) {
        float t = static_cast<float>(k) / n;
        float a = t * 6.2831853f;
        stir.position.push_back({t * 0.9f, Vec2{std::cos(a) * 130, 40 + std::sin(a) * 55}});
        stir.rotation.push_back({t * 0.9f, -14 + std::sin(a) * 16});
    }
    stir.alpha = {{0, 1}, {0.9f, 1}};
    animator->AddClip(stir);
    // The rest clip has a single key per track: the spatula goes back to its starting place,
    // upright and with zero alpha, so playing it also hides the spatula.
    engine::AnimationClip rest;
    rest.name = StirChickenStep::DEFAULT;
    rest.position = {{0, Vec2{170, 120}}};
    rest.rotation = {{0, 0}};
    rest.alpha = {{0, 0}};
    animator->AddClip(rest);
    // Matches the rest clip, so the spatula is invisible before any clip has played.
    img->SetAlpha(0);
    return animator;
}

// Returns the controller for the layers of the piece and hands the board picture back through
// holder. The two are siblings under work, so hiding the picture leaves the piece visible.
DecorCtrl* Board(GameObject* work, GameObject** holder) {
    auto* board = cookkit::Picture("Board", work, "cutting_board", kBoard, {760, 470});
    *holder = board->gameObject();
    auto* root = cookkit::Node("ChickenCtrl", work, {0.5f, 0.5f}, kPiece, {300, 300});
    auto* ctrl = root->AddComponent<DecorCtrl>();
    // Each type gets one picture of the same size at the same place, so flour and sauce lie
    // exactly over the chicken.
    for (DecorType type : {DecorType::Chicken, DecorType::Flour, DecorType::Sauce}) {
        auto* img = cookkit::Picture(std::string(ToString(type)), root, "", {0, 0}, {300, 300});
        img->gameObject()->SetActive(false);
        ctrl->_slots[type].emplace_back(img);
    }
    return ctrl;
}

GameObject* Plate(GameObject* work, KitchenCtrl* saucePan) {
    auto* plate = cookkit::Picture("Plate", work, "serving_plate", kPlate, cookkit::PlateSize);
    for (const Vec2& at : cookkit::PlatePieces) {
        auto* piece = cookkit::Picture("Piece", plate->gameObject(), "", at, {300, 300});
        engine::RectOf(piece->gameObject())->SetLocalScale(cookkit::PlatePieceScale);
        piece->gameObject()->SetActive(false);
        auto* coat = cookkit::Picture("Sauce", piece->gameObject(), "", {0, 0}, {300, 300});
        // The plate's pieces are listed in the sauce pan's controller because ChooseSauceStep
        // fills them through SetChickenInPlate on that controller.
        saucePan->_chickensPlate.emplace_back(piece);
        saucePan->_saucesPlate.emplace_back(coat);
    }
    // ChooseSauceStep shows the plate once the piece has been dropped in the pan.
    plate->gameObject()->SetActive(false);
    return plate->gameObject();
}

} // namespace

// Builds the whole object tree first and then wires the steps to it, since each step needs
// pointers to finished objects. The root is switched off at the start and nothing here switches it
// on again, so the caller gets a hidden panel.
MakeChickenPanel* MakeChickenPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("MakeChickenPanel", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    cookkit::Backdrop(root);
    auto* work = cookkit::Node("Work", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});

    GameObject* boardHolder = nullptr;
    DecorCtrl* board = Board(work, &boardHolder);
    // Both flour effects share kPiece with the board's piece, so they play right on top of it.
    auto* pour = cookkit::Skeleton("FlourPour", work, cookfx::FlourPour, kPiece);
    auto* dust = cookkit::Skeleton("FlourDust", work, cookfx::FlourDust, kPiece);
    auto* shakeGo = cookkit::Node("ShakeArea", work, {0.5f, 0.5f}, {0, 160}, {1080, 1000});
    // The shake area is also a clear rectangle, there for input only, and is off until needed.
    shakeGo->AddComponent<engine::SolidRect>()->SetColor(engine::Color::Clear());
    auto* shake = shakeGo->AddComponent<ShakeCtrl>();
    shakeGo->SetActive(false);

    KitchenCtrl* fryPan = Pan("FryPan", work, kFryPan, "pan_fry");
    // The oil has to be added before FinishPan so that it comes ahead of the pieces among the
    // pan's children; the spatula follows last. The sauce below keeps to the same order.
    auto* oilGo = cookkit::Skeleton("Oil", fryPan->gameObject(), cookfx::Oil, {0, 0});
    auto* oil = oilGo->gameObject()->AddComponent<OilDragCtrl>();
    oil->_oil = oilGo;
    FinishPan(fryPan);
    engine::Animator* stir = Spatula(fryPan->gameObject());
    ChickenDragCtrl* fryDrag = DragPiece("ChickenDrag", work, kFryDrag);

    KitchenCtrl* saucePan = Pan("SaucePan", work, kSaucePan, "pot_sauce");
    auto* sauce = cookkit::Skeleton("Sauce", saucePan->gameObject(), cookfx::Sauce, {0, 0});
    FinishPan(saucePan);
    GameObject* plate = Plate(work, saucePan);
    ChickenDragCtrl* sauceDrag = DragPiece("SauceDrag", work, kPlate);

    StepBarCtrl* stepBar = nullptr;
    engine::Button* settings = nullptr;
    // Five icons serve six steps. Dragging the piece in and stirring it share the fry icon, which
    // is why DragChickenStep leaves it at Process.
    UIAnim* top = cookkit::TopBar(root,
                                  {"piece_drumstick_raw", "flour_bag_classic", "icon_shake",
                                   "icon_fry", "sauce_bottle_honey"},
                                  &stepBar, &settings);
    GameObject* bar = nullptr;
    UIAnim* bottom = cookkit::BottomBar(root, &bar);
    // Both pickers sit in the same bar, so a single SlideBottom moves whichever one is active.
    auto* pickChicken = cookkit::Picker("ChickenPicker", bar);
    auto* pickIngredient = cookkit::Picker("IngredientPicker", bar);
    engine::Button* done = cookkit::DoneButton(root);
    // The chicken and flour steps share one hand; shaking, frying and saucing have their own.
    HintHand* handPick = cookkit::Hand("HandPick", root);
    HintHand* handShake = cookkit::Hand("HandShake", root);
    HintHand* handFry = cookkit::Hand("HandFry", root);
    HintHand* handSauce = cookkit::Hand("HandSauce", root);

    auto* panel = root->AddComponent<MakeChickenPanel>();
    panel->_stepBar = stepBar;
    panel->_doneBtn = done;
    panel->_soundBGM = "music-cook";
    panel->_decorSelection = pickIngredient;
    panel->_decorSelectionChicken = pickChicken;
    panel->_bottom = bottom;
    panel->_top = top;
    panel->_chickenCtrl = board;
    panel->_settingBtn = settings;
    engine::Handle<MakeChickenPanel> hp(panel);
    // The handler finds the panel through a handle on every tap, so it does nothing once the panel
    // is gone.
    settings->onClick.Add([hp] {
        if (auto* p = hp.Get()) p->OnSetting();
    });

    // The steps go on the root beside the panel, because CollectSteps looks them up with
    // GetComponent on the panel's own object.
    auto* s1 = root->AddComponent<ChooseChickenStep>();
    s1->_chickenHolder = boardHolder;
    s1->_hand = handPick;
    auto* s2 = root->AddComponent<ChooseFlourStep>();
    s2->_flourAnim = pour;
    s2->_flourEffect = dust;
    s2->_hand = handPick;
    auto* s3 = root->AddComponent<ShakeChickenStep>();
    s3->_shakeCtrl = shake;
    s3->_hand = handShake;
    auto* s4 = root->AddComponent<DragChickenStep>();
    s4->_kitchenCtrl = fryPan;
    s4->_chickenDrag = fryDrag;
    s4->_oilDrag = oil;
    s4->_hand = handFry;
    // The first step and the frying step hold the same board picture; the frying step hides it on
    // entry and shows it again when disabled.
    s4->_board = boardHolder;
    auto* s5 = root->AddComponent<StirChickenStep>();
    // Stirring works on the same pan that DragChickenStep leaves on screen.
    s5->_kitchenFireCtrl = fryPan;
    s5->_animator = stir;
    auto* s6 = root->AddComponent<ChooseSauceStep>();
    s6->_kitchenCtrl = saucePan;
    s6->_sauce = sauce;
    s6->_chickenDrag = sauceDrag;
    s6->_pan = saucePan->PanRect();
    s6->_plate = plate;
    s6->_hand = handSauce;
    return panel;
}

namespace {
// The bool exists only to make Register run during static initialization; its value is not read.
// The lambda names the content this screen needs.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "MakeChickenPanel";
    // Animation names come from the constants the steps play, so changing a constant changes the
    // requirement with it.
    ContentNeeds::Animation(cookfx::FlourPour, ChooseFlourStep::POUR, who);
    ContentNeeds::Animation(cookfx::FlourDust, ChooseFlourStep::FLOUR_EFFECT, who);
    ContentNeeds::IngredientSkins(cookfx::FlourPour, DecorType::Flour, true, who);
    ContentNeeds::IngredientSkins(cookfx::FlourDust, DecorType::Flour, true, who);
    ContentNeeds::Animation(cookfx::Oil, OilDragCtrl::POUR_OIL, who);
    ContentNeeds::Animation(cookfx::Oil, OilDragCtrl::OIL_BOIL, who);
    ContentNeeds::Animation(cookfx::Stove, KitchenCtrl::FIRE_ON, who);
    ContentNeeds::Animation(cookfx::Sauce, ChooseSauceStep::POUR, who);
    ContentNeeds::Animation(cookfx::Sauce, ChooseSauceStep::BOIL, who);
    ContentNeeds::IngredientSkins(cookfx::Sauce, DecorType::Sauce, false, who);
    // Sounds are plain strings here and in the steps, so a renamed sound has to be changed in both
    // places.
    for (const char* s : {"colorwater", "shake-flour", "pouring-oil", "boiling-oil",
                          "pouring-sault", "boiling-sault", "music-cook"})
        ContentNeeds::Sound(s, who);
    for (const char* s : {"hand_pointer",
                          "cook_backdrop",
                          "cutting_board",
                          "pan_fry",
                          "pot_sauce",
                          "serving_plate",
                          "spatula",
                          "step_wait",
                          "step_process",
                          "step_done",
                          "icon_shake",
                          "icon_fry",
                          "icon_check",
                          "icon_gear",
                          "slot_frame",
                          "slot_highlight",
                          "slot_lock",
                          "picker_shelf",
                          "coin",
                          "ad_badge",
                          "lock",
                          "button_pill_yellow",
                          "button_pill_mint",
                          "button_round_yellow",
                          "progress_back"})
        ContentNeeds::Sprite(s, who);
});
} // namespace

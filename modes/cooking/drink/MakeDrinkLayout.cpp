// The drink screen's layout: the kitchen, the cup (glass back, drink column, cubes, fizz, straw,
// bottle, glass front), the ice bucket and where the cubes fall from, the bars, the hint hand
// and the steps wired to all of them.
#include "core/ContentNeeds.h"
#include "modes/common/StepBarCtrl.h"
#include "modes/cooking/CookLayoutKit.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/drink/ChooseWaterStep.h"
#include "modes/cooking/drink/DrinkDecorItem.h"
#include "modes/cooking/drink/DropIceStep.h"
#include "modes/cooking/drink/DropStrawStep.h"
#include "modes/cooking/drink/IceCtrl.h"
#include "modes/cooking/drink/MakeDrinkPanel.h"
#include "ui/HintHand.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kCup{0, -40};
constexpr Vec2 kCupSize{460, 740};
constexpr float kRim = 350; // the cup's rim, from its centre
// The full column reaches from -290 to 280, which leaves 70 below the rim.
constexpr float kColumnBottom = -290;
constexpr Vec2 kColumn{360, 570}; // the drink column at its fullest
constexpr Vec2 kCube{120, 112};
constexpr Vec2 kBucket{330, 470};
// Adding kCup gives (240, 480) in the work area, a little left of the bucket at (330, 470).
constexpr Vec2 kDrop{240, 520}; // in the cup's space, at the tipped bucket's mouth

// The drink column: a mask growing upward over the drink picture, its surface on top.
void Column(DrinkDecorItem* cup, GameObject* root) {
    // With the pivot on the bottom edge, a change of height leaves the base at -290 and moves only
    // the top.
    auto* col =
        cookkit::Node("SodaRect", root, {0.5f, 0.5f}, {0, kColumnBottom}, kColumn, {0.5f, 0});
    // The mask clips the picture, which keeps its full height, so a rising column uncovers the
    // drink instead of stretching it.
    col->AddComponent<engine::RectMask>();
    auto* drink = cookkit::Picture("Soda", col, "", {0, 0}, kColumn, {0.5f, 0});
    // The picture stands on the column's base as well, so it stays still while the top rises.
    engine::RectOf(drink->gameObject())->SetPivot({0.5f, 0});
    drink->SetPreserveAspect(false);
    auto* fizz = cookkit::Skeleton("Fizz", col, DrinkDecorItem::FizzSkeleton, {0, 0});
    engine::RectOf(fizz->gameObject())->Place({0.5f, 0}, {0, 0}, {10, 10});
    // Anchored to the column's top edge, so it rides up with the level.
    auto* surface =
        cookkit::Picture("Surface", col, "soda_surface", {0, 0}, {kColumn.x, 44}, {0.5f, 1});
    surface->SetPreserveAspect(false);
    cup->_sodaRect = engine::RectOf(col);
    cup->_sodaImage = drink;
    cup->_bubble = fizz;
    col->SetActive(false);
}

DrinkDecorItem* Cup(GameObject* work, engine::RectTransform** dropAt) {
    auto* root = cookkit::Node("DrinkCup", work, {0.5f, 0.5f}, kCup, kCupSize);
    auto* cup = root->AddComponent<DrinkDecorItem>();
    // Siblings are drawn in the order they are created, so the order of these calls is the
    // layering: glass back, drink, cubes, straw, bottle, glass front.
    cookkit::Picture("Back", root, "soda_cup_back", {0, 0}, kCupSize);
    Column(cup, root);
    const Vec2 cubes[] = {{-95, -228}, {78, -232}, {-12, -150}, {100, -138}};
    // The spots lie under the full column's top at 280. The highest, at 236, bobs up to 286, about
    // level with the surface. Both tables hold four entries to match FloatingCubes; with fewer,
    // GrowRoutine logs a warning and floats only the complete pairs.
    const Vec2 floats[] = {{-112, 222}, {6, 236}, {116, 218}, {-40, 176}};
    for (size_t i = 0; i < 4; ++i) {
        auto* cube = cookkit::Picture("Ice" + std::to_string(i), root, "ice_cube", cubes[i], kCube);
        engine::RectOf(cube->gameObject())->SetLocalRotation(i % 2 ? 12.0f : -10.0f);
        cube->gameObject()->SetActive(false);
        // Cube and spot are added in the same pass, because GrowRoutine pairs them by index.
        cup->_ice.emplace_back(engine::RectOf(cube->gameObject()));
        auto* spot =
            cookkit::Node("IceFloat" + std::to_string(i), root, {0.5f, 0.5f}, floats[i], {10, 10});
        cup->_icefloat.emplace_back(engine::RectOf(spot));
    }
    auto* straw = cookkit::Picture("Straw", root, "straw_blue", {52, -300}, {80, 860});
    straw->SetPreserveAspect(false);
    // The lean turns about a point 4% up the straw, some 34 of its 860 units, so the foot stays
    // nearly in place while the top swings.
    engine::RectOf(straw->gameObject())->SetPivot({0.5f, 0.04f});
    straw->gameObject()->SetActive(false);
    cup->_straw = engine::RectOf(straw->gameObject());
    auto* slot = cookkit::Picture("Water", root, "", {0, 0}, {300, 300});
    slot->gameObject()->SetActive(false);
    // ResetItem hides the pictures registered in _slots along with the rest of the cup.
    cup->_slots[DecorType::Water] = slot;
    cup->_soda = cookkit::Skeleton("Bottle", root, DrinkDecorItem::BottleSkeleton, {0, kRim});
    cup->_soda->gameObject()->SetActive(false);
    cookkit::Picture("Front", root, "soda_cup_front", {0, 0}, kCupSize);
    *dropAt = engine::RectOf(cookkit::Node("DropPosition", root, {0.5f, 0.5f}, kDrop, {10, 10}));
    root->SetActive(false);
    return cup;
}

// The bucket tips toward the cup once it has slid in.
IceCtrl* Bucket(GameObject* work) {
    auto* img = cookkit::Picture("IceBucket", work, "ice_bucket", kBucket, {280, 260});
    auto* go = img->gameObject();
    // The bucket turns about a point below its middle when it tips.
    engine::RectOf(go)->SetPivot({0.5f, 0.3f});
    auto* tip = go->AddComponent<TransformTweenAnim>();
    tip->_type = TweenType::LocalRotate;
    tip->_fromValue = {0, 0, 0};
    tip->_toValue = {0, 0, 38};
    // The tip lasts 0.45 s and starts together with the drop, so the first three cubes (0, 0.2 and
    // 0.4 s) start falling during it.
    tip->_duration = 0.45f;
    tip->_ease = engine::Ease::OutBack;
    auto* bucket = go->AddComponent<IceCtrl>();
    // Only the motion is wired; IceCtrl finds its own rectangle when it wakes.
    bucket->_anim = tip;
    go->SetActive(false);
    return bucket;
}

} // namespace

MakeDrinkPanel* MakeDrinkPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("MakeDrinkPanel", canvas);
    engine::RectOf(root)->Stretch();
    // Hidden before the components are added, so that none is enabled while the handles are still
    // unset. DropStrawStep, for one, reads the cup through the panel in OnEnable.
    root->SetActive(false);
    cookkit::Backdrop(root);
    auto* work = cookkit::Node("Work", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectTransform* dropAt = nullptr;
    DrinkDecorItem* cup = Cup(work, &dropAt);
    IceCtrl* bucket = Bucket(work);

    StepBarCtrl* stepBar = nullptr;
    engine::Button* settings = nullptr;
    // The icons follow the order of MakeDrinkPanel::BarIcon, since the steps address them by that
    // index.
    UIAnim* top =
        cookkit::TopBar(root, {"ice_cube", "drink_can_cola", "straw_blue"}, &stepBar, &settings);
    // This recipe has no settings; the step bar takes the middle.
    settings->gameObject()->SetActive(false);
    engine::RectOf(stepBar->gameObject())->SetAnchoredPosition({0, -150});
    GameObject* bar = nullptr;
    UIAnim* bottom = cookkit::BottomBar(root, &bar);
    auto* picker = cookkit::Picker("DrinkPicker", bar);
    engine::Button* done = cookkit::DoneButton(root);
    HintHand* hand = cookkit::Hand("HandPick", root);

    auto* panel = root->AddComponent<MakeDrinkPanel>();
    panel->_stepBar = stepBar;
    panel->_doneBtn = done;
    panel->_soundBGM = "music-cook";
    panel->_selection = picker;
    panel->_drinkDecor = cup;
    panel->_ice = bucket;
    panel->_rectDropPosition = dropAt;
    panel->_top = top;
    panel->_bot = bottom;

    // The steps sit on the panel's own object, where CollectSteps looks for them. The playing
    // order is set there, not by the order of these lines.
    root->AddComponent<DropIceStep>();
    root->AddComponent<ChooseWaterStep>()->_hand = hand;
    root->AddComponent<DropStrawStep>();
    return panel;
}

namespace {
// The constant exists for its initializer, which registers the list at program start. The names
// repeat those used by the layout, the cup and the panel, so a renamed sprite or sound has to
// change here as well.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "MakeDrinkPanel";
    ContentNeeds::Animation(DrinkDecorItem::BottleSkeleton, DrinkDecorItem::POUR, who);
    ContentNeeds::Animation(DrinkDecorItem::FizzSkeleton, DrinkDecorItem::BUBBLY, who);
    // SetWater picks the bottle's skin by the drink's name, so the skeleton needs skins for the
    // Water ingredients.
    ContentNeeds::IngredientSkins(DrinkDecorItem::BottleSkeleton, DecorType::Water, false, who);
    for (const char* s : {"ice-in-cup", "open-bottle-cap", "pour-in-gas-sfx", "music-cook"})
        ContentNeeds::Sound(s, who);
    for (const char* s : {"hand_pointer",    "cook_backdrop", "soda_cup_back",
                          "soda_cup_front",  "soda_surface",  "ice_cube",
                          "ice_bucket",      "straw_blue",    "drink_can_cola",
                          "step_wait",       "step_process",  "step_done",
                          "icon_check",      "slot_frame",    "slot_highlight",
                          "slot_lock",       "picker_shelf",  "coin",
                          "ad_badge",        "lock",          "button_pill_yellow",
                          "button_pill_mint"})
        ContentNeeds::Sprite(s, who);
});
} // namespace

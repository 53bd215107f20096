// The noodle screen's layout: the kitchen, the two plates, the pot on its stove with the water,
// the three portions to tap, the cooking timer, the bars with a second picker row for the
// meats, the hint hands and the steps wired to all of them.
#include "core/ContentNeeds.h"
#include "modes/common/StepBarCtrl.h"
#include "modes/cooking/CookFx.h"
#include "modes/cooking/CookLayoutKit.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/KitchenCtrl.h"
#include "modes/cooking/noodle/ChooseNoodleStep.h"
#include "modes/cooking/noodle/ChooseToppingStep.h"
#include "modes/cooking/noodle/CookNoodleStep.h"
#include "modes/cooking/noodle/MakeNoodlePanel.h"
#include "modes/cooking/noodle/NoodleButton.h"
#include "modes/cooking/noodle/NoodleDecorItem.h"
#include "modes/cooking/noodle/PlateCtrl.h"
#include "ui/HintHand.h"
#include "ui/MoveFade.h"
#include "ui/TimeBarCtrl.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kPlate{0, 190};
constexpr float kPlateScale = 1.25f;
constexpr Vec2 kPot{0, 70};
constexpr Vec2 kMouth{0, 110}; // the pot's water surface, from the pot's centre
constexpr float kPortionY = -540;
constexpr Vec2 kTimer{30, -330};
constexpr float kDoneY = 880;         // above the meat row
constexpr float kMeatRowHeight = 380; // the second picker row, above the bar
// How much further left the meat row's picker starts than the bar's (-20 against +24).
constexpr float kRowOverhang = 44;
constexpr float kBarHidden = -(cookkit::BottomBarHeight + kMeatRowHeight + 60);

// The plate slides in from the left when shown and back out when hidden.
PlateCtrl* Plate(const std::string& name, GameObject* work, const std::vector<Vec2>& spots) {
    auto* root = cookkit::Node(name, work, {0.5f, 0.5f}, kPlate, {700, 420});
    auto* plate = root->AddComponent<PlateCtrl>();
    auto* dish = cookkit::Picture("Dish", root, "serving_plate", {0, -10}, {520, 300});
    engine::RectOf(dish->gameObject())->SetLocalScale(kPlateScale);
    for (size_t i = 0; i < spots.size(); ++i) {
        auto* img = cookkit::Picture("Topping" + std::to_string(i), root, "", spots[i], {300, 300});
        img->gameObject()->SetActive(false);
        plate->_topping.emplace_back(img);
    }
    auto* move = root->AddComponent<TransformTweenAnim>();
    move->_type = TweenType::Move;
    move->_fromValue = {kPlate.x - 1100, kPlate.y, 0};
    move->_toValue = {kPlate.x, kPlate.y, 0};
    move->_duration = 0.6f;
    move->_ease = engine::Ease::OutBack;
    move->_playOnActive = true;
    plate->_anims.emplace_back(move);
    root->SetActive(false);
    return plate;
}

// The pot: its back, the water, a picture per kind where the portions land, the cooked noodle,
// and its front rim over all of them.
NoodleDecorItem* Pot(GameObject* work) {
    auto* root = cookkit::Node("NoodlePot", work, {0.5f, 0.5f}, kPot, {760, 520});
    auto* pot = root->AddComponent<NoodleDecorItem>();
    cookkit::Picture("Back", root, "pot_noodle_back", {0, 0}, {760, 520});
    pot->_water = cookkit::Skeleton("Water", root, NoodleDecorItem::Skeleton, kMouth);
    auto slot = [&](DecorType type, Vec2 at, float scale) {
        auto* img =
            cookkit::Picture(std::string(ToString(type)), root, "", kMouth + at, {300, 300});
        engine::RectOf(img->gameObject())->SetLocalScale(scale);
        img->gameObject()->SetActive(false);
        pot->_slots[type].emplace_back(img);
        return img;
    };
    slot(DecorType::Noodle, {0, 10}, 1.15f);
    auto* cooked = cookkit::Picture("CookedNoodle", root, "", kMouth + Vec2{0, 10}, {300, 300});
    engine::RectOf(cooked->gameObject())->SetLocalScale(1.15f);
    cooked->gameObject()->SetActive(false);
    pot->cookedNoodle = cooked;
    slot(DecorType::Vegetable, {-150, 30}, 0.8f);
    slot(DecorType::Meat, {150, 30}, 0.8f);
    cookkit::Picture("Front", root, "pot_noodle_front", {0, 0}, {760, 520});
    pot->_mPoint = cookkit::Node("MPoint", root, {0.5f, 0.5f}, kMouth, {10, 10});
    root->SetActive(false);
    return pot;
}

// A portion on a little plate, tapped to drop it into the pot.
NoodleButton* Portion(const std::string& name, GameObject* work, float x) {
    auto* root = cookkit::Node(name, work, {0.5f, 0.5f}, {x, kPortionY}, {300, 260});
    auto* dish = cookkit::Picture("Dish", root, "serving_plate", {0, -40}, {520, 300});
    engine::RectOf(dish->gameObject())->SetLocalScale(0.56f);
    auto* hit = root->AddComponent<engine::SolidRect>();
    hit->SetColor(engine::Color::Clear());
    auto* b = root->AddComponent<engine::Button>();
    b->SetTargetGraphic(hit);
    b->SetTransition(engine::Transition::Scale);
    auto* button = root->AddComponent<NoodleButton>();
    auto* food = cookkit::Picture("Portion", root, "", {0, 10}, {300, 300});
    engine::RectOf(food->gameObject())->SetLocalScale(0.72f);
    button->noodles.emplace_back(food);
    root->SetActive(false);
    return button;
}

TimeBarCtrl* Timer(GameObject* work) {
    // On the counter between the stove and the portions' plates, clear of the utensils that
    // hang on the wall above the counter.
    auto* root = cookkit::Node("TimeBar", work, {0.5f, 0.5f}, kTimer, {600, 70});
    cookkit::Picture("Back", root, "progress_back", {0, 0}, {600, 70});
    auto* fill = cookkit::Picture("Fill", root, "progress_fill", {0, 0}, {580, 52});
    fill->SetPreserveAspect(false);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    cookkit::Picture("Clock", root, "icon_timer", {-320, 4}, {110, 110});
    auto* bar = root->AddComponent<TimeBarCtrl>();
    bar->_fill = fill;
    root->SetActive(false);
    return bar;
}

// The bottom bar hides further down, so the meat row above it leaves the screen too.
void HideLower(UIAnim* bottom) {
    auto* go = bottom->gameObject();
    if (auto* move = go->GetComponent<MoveNoFade>()) {
        if (move->_moveFadeIntro) move->_moveFadeIntro->FromY = kBarHidden;
        if (move->_moveFadeOuttro) move->_moveFadeOuttro->ToY = kBarHidden;
    }
    engine::RectOf(go)->SetAnchoredPosition({0, kBarHidden});
}

// The meat picker on a shelf of its own above the bar; the shelf shows with the picker.
DecorItemSelectionLayout* MeatRow(GameObject* bar) {
    auto* row = cookkit::Node("MeatRow", bar, {0.5f, 0}, {0, cookkit::BottomBarHeight - 30},
                              {1080, kMeatRowHeight}, {0.5f, 0});
    engine::RectOf(row)->SetAnchors({0, 0}, {1, 0});
    engine::RectOf(row)->SetSizeDelta({0, kMeatRowHeight});
    auto* picker = cookkit::Picker("MeatPicker", row);
    engine::RectOf(picker->gameObject())->Stretch(-20, 0, -20, 0);
    // The row's mask is wider than the bar's picker (its board runs to the screen's edges), so
    // its slots start further in: both rows line up.
    if (auto* holder = picker->_holder.Get())
        if (auto* layout = holder->GetComponent<engine::HorizontalLayoutGroup>())
            layout->SetPadding({30 + kRowOverhang, 30 + kRowOverhang, 10, 10});
    auto* shelf = engine::NewUIObject("Shelf", picker->gameObject());
    engine::RectOf(shelf)->Stretch();
    auto* img = cookkit::Picture("Board", shelf, "picker_shelf", {0, 0}, {1120, kMeatRowHeight});
    engine::RectOf(img->gameObject())->Stretch();
    img->SetPreserveAspect(false);
    shelf->SetSiblingIndex(0);
    return picker;
}

} // namespace

MakeNoodlePanel* MakeNoodlePanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("MakeNoodlePanel", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    cookkit::Backdrop(root);
    auto* work = cookkit::Node("Work", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});

    PlateCtrl* noodlePlate = Plate("NoodlePlate", work, {{0, 30}});
    PlateCtrl* toppingPlate = Plate("ToppingPlate", work, {{-135, 25}, {135, 25}});
    auto* kitchen = cookkit::Node("Kitchen", work, {0.5f, 0.5f}, {0, 0}, {1080, 1200});
    cookkit::Skeleton("Stove", kitchen, cookfx::Stove, kPot + Vec2{0, -215})
        ->State()
        .SetAnimation(0, KitchenCtrl::FIRE_ON, true);
    kitchen->SetActive(false);
    NoodleDecorItem* pot = Pot(work);
    NoodleButton* noodle = Portion("NoodleDrag", work, -330);
    NoodleButton* meat = Portion("MeatDrag", work, 0);
    NoodleButton* vegetable = Portion("VegetableDrag", work, 330);
    TimeBarCtrl* timer = Timer(work);

    StepBarCtrl* stepBar = nullptr;
    engine::Button* settings = nullptr;
    UIAnim* top = cookkit::TopBar(root, {"noodle_pack_ramen", "topping_chashu_whole", "icon_pot"},
                                  &stepBar, &settings);
    // This recipe has no settings; the step bar takes the middle.
    settings->gameObject()->SetActive(false);
    engine::RectOf(stepBar->gameObject())->SetAnchoredPosition({0, -150});
    GameObject* bar = nullptr;
    UIAnim* bottom = cookkit::BottomBar(root, &bar);
    HideLower(bottom);
    auto* pickMain = cookkit::Picker("NoodlePicker", bar);
    auto* pickMeat = MeatRow(bar);
    engine::Button* done = cookkit::DoneButton(root);
    engine::RectOf(done->gameObject())->SetAnchoredPosition({0, kDoneY});
    HintHand* hand = cookkit::Hand("HandPick", root);
    HintHand* handCook = cookkit::Hand("HandCook", root);

    auto* panel = root->AddComponent<MakeNoodlePanel>();
    panel->_stepBar = stepBar;
    panel->_doneBtn = done;
    panel->_soundBGM = "music-cook";
    panel->_timeBar = timer;
    panel->_selection = pickMain;
    panel->_selection_1 = pickMeat;
    panel->_noodleDecor = pot;
    panel->_noodlePlate = noodlePlate;
    panel->_toppingPlate = toppingPlate;
    panel->_top = top;
    panel->_bottom = bottom;

    root->AddComponent<ChooseNoodleStep>()->_hand = hand;
    root->AddComponent<ChooseToppingStep>()->_hand = hand;
    auto* cook = root->AddComponent<CookNoodleStep>();
    cook->_kitchenHolder = kitchen;
    cook->_noodleDrag = noodle;
    cook->_meatDrag = meat;
    cook->_vegetableDrag = vegetable;
    cook->_hand = handCook;
    return panel;
}

namespace {
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "MakeNoodlePanel";
    ContentNeeds::Animation(NoodleDecorItem::Skeleton, NoodleDecorItem::POUR, who);
    ContentNeeds::Animation(NoodleDecorItem::Skeleton, NoodleDecorItem::WATER, who);
    ContentNeeds::Animation(cookfx::Stove, KitchenCtrl::FIRE_ON, who);
    for (const char* s : {"pouring-sault", "boiling-sault", "drop", "music-cook"})
        ContentNeeds::Sound(s, who);
    for (const char* s : {"hand_pointer",
                          "cook_backdrop",
                          "serving_plate",
                          "pot_noodle_back",
                          "pot_noodle_front",
                          "icon_pot",
                          "icon_timer",
                          "progress_back",
                          "progress_fill",
                          "noodle_pack_ramen",
                          "topping_chashu_whole",
                          "step_wait",
                          "step_process",
                          "step_done",
                          "icon_check",
                          "slot_frame",
                          "slot_highlight",
                          "slot_lock",
                          "picker_shelf",
                          "coin",
                          "ad_badge",
                          "lock",
                          "button_pill_yellow",
                          "button_pill_mint"})
        ContentNeeds::Sprite(s, who);
});
} // namespace

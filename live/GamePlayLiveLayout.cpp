/*
 * Builds the object tree of the cooking live screen and hands the parts to the components that
 * drive it. Each dish builder makes a hidden root that takes touches, adds its pictures from back
 * to front, and fills the dish's lists in the order of its states. BuildGamePlayLivePanel puts the
 * shared session frame first, then the placement points and the three dishes on its table. Sibling
 * order is drawing order throughout, so moving a creation step changes what covers what.
 */
#include "live/GamePlayLiveLayout.h"

#include "core/ContentNeeds.h"
#include "engine/core/Platform.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/UIImage.h"
#include "live/ChickenMukbang.h"
#include "live/DrinkGlass.h"
#include "live/GamePlayLivePanel.h"
#include "live/LiveLayout.h"
#include "live/NoodleMukbang.h"
#include "live/WaterMukbang.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::RectOf;
using engine::RectTransform;
using engine::UIImage;
using engine::Vec2;

namespace cooking_live {
namespace {

// Runs during static initialization, before any screen is built. The list includes the glass, ice
// and straw sprites that the drink_glass helpers use, so a sprite added to a dish belongs here as
// well.
const bool kNeeds = ContentNeeds::Register([] {
    for (const char* s :
         {"room_stream", "table_top", "dish_chicken_99", "dish_noodle_4", "dish_noodle_3",
          "dish_noodle_2", "dish_noodle_1", "dish_noodle_99", "chopsticks_noodles", "soda_cup_back",
          "soda_cup_front", "soda_surface", "straw_blue", "ice_cube", "button_pill_pink",
          "button_round_sky", "button_round_pink", "heart", "panel"})
        ContentNeeds::Sprite(s, "GamePlayLiveLayout");
    ContentNeeds::Sound("music-live", "GamePlayLivePanel");
});

constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};

// Positions count from the parent's bottom centre unless another anchor is given. With the pivot
// at kBottom as well, a position of {0, 0} stands the node on the parent's lower edge.
GameObject* Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                 Vec2 pivot = kCentre, Vec2 anchor = kBottom) {
    GameObject* go = engine::NewUIObject(name, parent);
    RectOf(go)->Place(anchor, pos, size, pivot);
    return go;
}

UIImage* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                 Vec2 size, Vec2 pivot = kCentre, float degrees = 0) {
    GameObject* go = Node(name, parent, pos, size, pivot);
    RectOf(go)->SetLocalRotation(degrees);
    auto* img = go->AddComponent<UIImage>();
    // An empty name leaves the picture without a sprite, as for the chicken pieces and the noodle
    // toppings, whose look depends on what was cooked.
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    // Pictures let touches through, so the dish root's own rect is what gets pressed.
    img->SetRaycastTarget(false);
    return img;
}

// A pressable dish: its root takes the touches over its whole rect (an invisible picture).
GameObject* DishRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* go = Node(name, parent, {0, 0}, size, kBottom);
    auto* hit = go->AddComponent<UIImage>();
    // Unlike the pictures, this one keeps its raycast setting; only its colour is made invisible.
    hit->SetColor(Color::Clear());
    // A dish waiting on the table is still until it is picked up or bitten.
    go->AddComponent<engine::StaticLayer>();
    // Stays hidden until the panel places and initializes the dish for a run.
    go->SetActive(false);
    return go;
}

// ---- fried chicken ----------------------------------------------------------------------------

struct PiecePlace {
    // The centre of the piece, measured from the bottom centre of its parent.
    Vec2 pos;
    float degrees;
};
// Eating order: the front piece first; drawn back to front.
constexpr PiecePlace kPieces[kChickenPieces] = {
    {{4, 104}, -6}, {{84, 136}, 18}, {{-86, 134}, -16}, {{-2, 168}, 6}};

} // namespace

ChickenMukbang* BuildChicken(GameObject* parent) {
    GameObject* go = DishRoot("ChickenMukbang", parent, {380, 320});
    auto* dish = go->AddComponent<ChickenMukbang>();
    dish->_delayHideTool = 0.3f;
    dish->_heightOffset = 120;
    dish->_icon = Picture("Plate", go, "dish_chicken_99", {0, 0}, {370, 267}, kBottom);
    std::vector<GameObject*> pieces(kChickenPieces);
    // Built from the last piece to the first, so piece 0, the first to be eaten, is drawn over the
    // others.
    for (int i = kChickenPieces - 1; i >= 0; --i) {
        const PiecePlace& p = kPieces[i];
        GameObject* piece = Node("Piece" + std::to_string(i), go, p.pos, {176, 176});
        RectOf(piece)->SetLocalRotation(p.degrees);
        UIImage* cooked = Picture("Chicken", piece, "", {0, 0}, {176, 176});
        RectOf(cooked->gameObject())->Stretch();
        UIImage* sauce = Picture("Sauce", piece, "", {0, 0}, {176, 176});
        RectOf(sauce->gameObject())->Stretch();
        // These lists follow the building order, so entry 0 belongs to piece 3 and entry 3 to
        // piece 0. Chicken and sauce stay paired because both are added in the same pass.
        dish->_slots[DecorType::Chicken].emplace_back(cooked);
        dish->_slots[DecorType::Sauce].emplace_back(sauce);
        pieces[static_cast<size_t>(i)] = piece;
    }
    // The eating list runs the other way from the slots: entry 0 is the front piece. That is why
    // the pieces were first collected by index.
    for (GameObject* piece : pieces)
        dish->_chickenCooked.emplace_back(piece);
    // The held piece: its meaty end is what meets her lips.
    UIImage* tool = Picture("Tool", go, "", {0, 0}, {220, 220}, {0.42f, 0.62f}, -8);
    // A child of the held piece, so the sauce moves, turns and hides together with it.
    UIImage* sauce = Picture("Sauce", tool->gameObject(), "", {0, 0}, {220, 220});
    RectOf(sauce->gameObject())->Stretch();
    dish->_tool = tool;
    dish->_otherTool = sauce;
    tool->gameObject()->SetActive(false);
    return dish;
}

// ---- noodles ----------------------------------------------------------------------------------

namespace {

// The bowl states, full to empty: the noodle sinks a little with every bite and the toppings
// thin out (meat pieces, vegetable pieces per state).
const char* const kBowls[kBowlStates] = {"dish_noodle_4", "dish_noodle_3", "dish_noodle_2",
                                         "dish_noodle_1", "dish_noodle_99"};
// A count takes places from the start of the table, so the last place empties first. State 2 has
// two meat pieces, at kMeat[0] and kMeat[1], and one vegetable piece, at kVeget[0].
constexpr int kMeatPerState[kBowlStates] = {3, 3, 2, 1, 0};
constexpr int kVegetPerState[kBowlStates] = {3, 2, 1, 0, 0};
// How far the noodle's surface has sunk in each state's picture.
constexpr float kSink[kBowlStates] = {0, 26, 52, 64, 70};
// Places for the full bowl; Toppings lowers them by the state's sink.
constexpr PiecePlace kMeat[3] = {{{-62, 206}, -12}, {{4, 218}, 8}, {{66, 202}, 20}};
constexpr PiecePlace kVeget[3] = {{{-104, 186}, 10}, {{34, 186}, -14}, {{104, 194}, 24}};

CookedDishMukbang::Images Toppings(GameObject* bowl, const char* name, const PiecePlace* places,
                                   int count, float sink) {
    CookedDishMukbang::Images images;
    for (int i = 0; i < count; ++i) {
        // The sink only lowers y: the first meat piece at {-62, 206} sits at {-62, 180} in state
        // 1, where the sink is 26.
        const PiecePlace& p = places[i];
        images.emplace_back(Picture(std::string(name) + std::to_string(i), bowl, "",
                                    p.pos - Vec2{0, sink}, {80, 80}, kCentre, p.degrees));
    }
    return images;
}

} // namespace

NoodleMukbang* BuildNoodle(GameObject* parent) {
    GameObject* go = DishRoot("NoodleMukbang", parent, {360, 320});
    auto* dish = go->AddComponent<NoodleMukbang>();
    dish->_heightOffset = 120;
    // Four meat lists and three vegetable lists cover the states that have such toppings; the
    // counts for the remaining states are zero. The bounds tested in the loop must match these
    // array sizes.
    CookedDishMukbang::Images* meat[] = {&dish->_stepMeat_1, &dish->_stepMeat_2, &dish->_stepMeat_3,
                                         &dish->_stepMeat_4};
    CookedDishMukbang::Images* veget[] = {&dish->_stepVeget_1, &dish->_stepVeget_2,
                                          &dish->_stepVeget_3};
    for (int s = 0; s < kBowlStates; ++s) {
        UIImage* bowl =
            Picture("Bowl" + std::to_string(s), go, kBowls[s], {0, 0}, {340, 300}, kBottom);
        float sink = kSink[s];
        if (s < 4) *meat[s] = Toppings(bowl->gameObject(), "Meat", kMeat, kMeatPerState[s], sink);
        if (s < 3)
            *veget[s] = Toppings(bowl->gameObject(), "Veget", kVeget, kVegetPerState[s], sink);
        // The bowls share one spot, and a bowl's index in _steps is its state number, from full to
        // empty. Its toppings are its children, so they show and hide with it.
        dish->_steps.emplace_back(bowl->gameObject());
        if (s == 0) dish->_icon = bowl;
    }
    // The chopsticks lift the noodles by their tips; the noodles' ends meet her lips.
    UIImage* tool = Picture("Tool", go, "chopsticks_noodles", {0, 0}, {140, 317}, {0.5f, 0.16f}, 6);
    // Added after the bowls, so the chopsticks are drawn over whichever one is showing.
    dish->_tool = tool;
    tool->gameObject()->SetActive(false);
    return dish;
}

// ---- drink ------------------------------------------------------------------------------------

namespace {

// The glass the drink recipe filled, 360 tall on the table; the drink falls a quarter of the
// glass with each sip and the last sip leaves it empty.
constexpr float kGlassHeight = 360;
// One level fewer than there are states, because the last state is the empty glass and needs no
// drink column.
constexpr float kLevels[kCupStates - 1] = {1.0f, 0.75f, 0.5f, 0.25f};
constexpr float kIceUnderSurface = 64; // glass units: the cubes bob just under the surface

} // namespace

WaterMukbang* BuildWater(GameObject* parent) {
    GameObject* go = DishRoot("WaterMukbang", parent, {240, 400});
    auto* dish = go->AddComponent<WaterMukbang>();
    dish->_heightOffset = 40;
    // Half the height puts the centre at 180, so the 360 tall glass stands exactly on the dish's
    // lower edge.
    const Vec2 at{0, kGlassHeight / 2};
    // An empty rect of the glass's size at its resting place: 360 / 740 is about 0.486, which
    // makes it roughly 224 by 360.
    GameObject* rest =
        Node("RectIcon", go, at, drink_glass::kSize * (kGlassHeight / drink_glass::kSize.y));
    dish->_rectIcon = RectOf(rest);

    drink_glass::Glass glass = drink_glass::Build("Cup", go, at, kGlassHeight);
    // The whole glass hangs under this root, so moving it carries drink, ice and straw along. The
    // lookup below relies on the child names that drink_glass::Build gives.
    GameObject* cup = glass.root;
    dish->_rectTool = RectOf(cup);
    // The glass's back stands for the whole glass where a single picture is asked for.
    auto* back = cup->FindChild("Glass")->FindChild("Back")->GetComponent<UIImage>();
    dish->_tool = back;
    dish->_icon = back;

    for (int s = 0; s < kCupStates; ++s) {
        std::string name = "Level" + std::to_string(s);
        if (s < kCupStates - 1) {
            dish->_slots[DecorType::Water].emplace_back(
                drink_glass::AddDrink(glass.inside, name, kLevels[s]));
            // AddDrink returns the picture inside the mask, but a step has to be the whole column
            // with its surface shine, so the column is found by name.
            dish->_steps.emplace_back(glass.inside->FindChild(name));
        } else {
            // An empty object stands in for the last state, so _steps still has one entry for
            // every cup state.
            GameObject* empty = engine::NewUIObject(name, glass.inside);
            RectOf(empty)->Stretch();
            dish->_steps.emplace_back(empty);
        }
    }
    // Two cubes that bob just under the surface and settle on the floor once it is empty.
    GameObject* ice = engine::NewUIObject("Ice", glass.inside);
    // Added after the drink columns, so the cubes are drawn over the drink. Both cubes hang on
    // this one holder, and changing its height moves them together.
    RectOf(ice)->Place(kCentre, {0, 0}, {drink_glass::kWidth, 10});
    dish->_iceHolder = RectOf(ice);
    // One height per cup state, in glass units from the centre. Full gives -290 + 570 - 64 = 216,
    // half gives -5 - 64 = -69, and the empty glass gives -290 + 60 = -230.
    for (int s = 0; s < kCupStates; ++s)
        dish->_iceHeights.push_back(s < kCupStates - 1
                                        ? drink_glass::Surface(kLevels[s]) - kIceUnderSurface
                                        : drink_glass::kFloor + 60);
    for (auto [name, pos, degrees] : {std::tuple{"IceCube0", Vec2{-70, 0}, -12.0f},
                                      std::tuple{"IceCube1", Vec2{62, -20}, 16.0f}})
        dish->_ices.emplace_back(drink_glass::AddIce(ice, name, pos, degrees)->Rect());
    // The glass starts full, so the ice starts at the first height.
    RectOf(ice)->SetAnchoredPosition({0, dish->_iceHeights[0]});

    // The straw comes after the ice and so covers it, yet it stays behind the glass's front, which
    // Build added after the inside object.
    UIImage* straw = drink_glass::AddStraw(glass.inside);
    GameObject* tip = engine::NewUIObject("MPoint", straw->gameObject());
    // Anchored 20 units below the straw's top end. As a child of the straw it follows the lean and
    // every move of the glass.
    RectOf(tip)->Place({0.5f, 1}, {0, -20}, {30, 30});
    dish->_mPoint = RectOf(tip);
    return dish;
}

// ---- the screen -------------------------------------------------------------------------------

namespace {

// Where the dishes stand on the table (table space, bottom centre), for 1, 2 and 3 dishes.
void Placements(GameObject* table, GamePlayLivePanel* panel) {
    // Set s serves s + 1 dishes, and points run from left to right. With three dishes the middle
    // one stands at y 226, slightly lower than its neighbours at 232.
    const std::vector<std::vector<Vec2>> sets = {
        {{0, 232}}, {{-236, 232}, {236, 232}}, {{-338, 232}, {18, 226}, {356, 232}}};
    const char* names[] = {"AttachOneFood", "AttachTwoFood", "AttachThreeFood"};
    std::vector<Handle<RectTransform>>* lists[] = {&panel->_attachOneFood, &panel->_attachTwoFood,
                                                   &panel->_attachThreeFood};
    // The points for all three counts are built up front; the panel picks one list when it knows
    // how many dishes the run has.
    for (size_t s = 0; s < sets.size(); ++s) {
        GameObject* group = Node(names[s], table, {0, 0}, {10, 10});
        for (size_t i = 0; i < sets[s].size(); ++i)
            lists[s]->emplace_back(RectOf(
                Node("Point" + std::to_string(i), group, sets[s][i] - Vec2{0, 0}, {10, 10})));
        RectOf(group)->SetAnchoredPosition({0, 0});
    }
}

} // namespace

GamePlayLivePanel* BuildGamePlayLivePanel(GameObject* canvas) {
    (void)kNeeds;
    live_layout::SessionFrame frame = live_layout::BuildSessionFrame(canvas, "GamePlayLivePanel");
    auto* panel = frame.root->AddComponent<GamePlayLivePanel>();
    live_layout::WireSession(panel, frame);
    Placements(frame.table, panel);
    // The index is the dish's CookMode value, which GamePlayLivePanel::DishOf uses directly, so
    // these three must keep their order. They must also be filled in before the panel's Awake,
    // which reads them once.
    panel->_attachments[0] = BuildChicken(frame.table)->gameObject();
    panel->_attachments[1] = BuildNoodle(frame.table)->gameObject();
    panel->_attachments[2] = BuildWater(frame.table)->gameObject();
    panel->_delayToNext = 1.6f;
    return panel;
}

} // namespace cooking_live

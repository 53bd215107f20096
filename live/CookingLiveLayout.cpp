/*
 * Builds the cooking session's screen and its three dishes as UI objects, and hands each component
 * the handles, lists and numbers it works from. BuildGamePlayLivePanel makes the room, streamer,
 * comment column and table, then calls the three dish builders with the table as parent. Dish
 * roots start inactive, and images for ingredients get no sprite here, since those depend on what
 * the player chose. Creation order matters, because later siblings draw over earlier ones. The
 * per-state tables for bowls and cup levels have to stay in step with the state counts.
 */
#include "live/CookingLiveLayout.h"

#include "core/ContentNeeds.h"
#include "engine/core/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/FrameCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/CookingLiveChicken.h"
#include "live/CookingLiveNoodle.h"
#include "live/CookingLivePanel.h"
#include "live/CookingLiveWater.h"
#include "live/LiveLayout.h"
#include "live/VirtualCommentCtrl.h"
#include "shell/ScenesKit.h"

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::RectOf;
using engine::RectTransform;
using engine::UIImage;
using engine::Vec2;

namespace cooking_live {
namespace {

// Registering is a side effect of initialising this constant. The list holds the sprites the
// builders below ask for by a fixed name, so a new fixed name belongs here too; ingredient
// pictures are not in it.
const bool kNeeds = ContentNeeds::Register([] {
    for (const char* s :
         {"room_stream", "table_top", "dish_chicken_99", "dish_noodle_4", "dish_noodle_3",
          "dish_noodle_2", "dish_noodle_1", "dish_noodle_99", "chopsticks_noodles", "cup_glass",
          "straw_blue", "ice_cube", "button_pill_pink", "button_round_sky", "button_round_pink",
          "heart", "panel"})
        ContentNeeds::Sprite(s, "CookingLiveLayout");
    ContentNeeds::Sound("music-live", "GamePlayLivePanel");
});

// Fractions of a rect, used both as anchors and as pivots.
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};
const Color kInk = Color::Hex(0x4A2F2A);

// Positions count from the parent's bottom centre unless another anchor is given, with y upwards.
GameObject* Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                 Vec2 pivot = kCentre, Vec2 anchor = kBottom) {
    GameObject* go = engine::NewUIObject(name, parent);
    RectOf(go)->Place(anchor, pos, size, pivot);
    return go;
}

// Takes no anchor, so the picture hangs from the parent's bottom centre; callers that need another
// frame call SetAnchors or Stretch afterwards. An empty sprite name leaves the image without a
// picture, to be filled from an ingredient.
UIImage* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                 Vec2 size, Vec2 pivot = kCentre, float degrees = 0) {
    GameObject* go = Node(name, parent, pos, size, pivot);
    RectOf(go)->SetLocalRotation(degrees);
    auto* img = go->AddComponent<UIImage>();
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    // Pictures let touches through, so a press on a piece or a topping reaches the dish root's own
    // rect.
    img->SetRaycastTarget(false);
    return img;
}

// A pressable dish: its root takes the touches over its whole rect (an invisible picture).
GameObject* DishRoot(const std::string& name, GameObject* parent, Vec2 size) {
    // The bottom pivot makes the root's position the point where the dish stands on the table.
    GameObject* go = Node(name, parent, {0, 0}, size, kBottom);
    auto* hit = go->AddComponent<UIImage>();
    hit->SetColor(Color::Clear());
    // Hidden until the dish is served; Init can run before that.
    go->SetActive(false);
    return go;
}

// ---- fried chicken ----------------------------------------------------------------------------

struct PiecePlace {
    // Centre of the piece, measured from the bottom centre of its parent.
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
    // Twice the default pop-in time of a cooked dish.
    dish->_delayHideTool = 0.3f;
    dish->_heightOffset = 120;
    dish->_icon = Picture("Plate", go, "dish_chicken_99", {0, 0}, {370, 267}, kBottom);
    // Sized up front because the loop fills it from the back.
    std::vector<GameObject*> pieces(kChickenPieces);
    // Runs from the last piece to the first so that piece 0, which is eaten first, is created last
    // and lies on top.
    for (int i = kChickenPieces - 1; i >= 0; --i) {
        const PiecePlace& p = kPieces[i];
        GameObject* piece = Node("Piece" + std::to_string(i), go, p.pos, {176, 176});
        RectOf(piece)->SetLocalRotation(p.degrees);
        UIImage* cooked = Picture("Chicken", piece, "", {0, 0}, {176, 176});
        RectOf(cooked->gameObject())->Stretch();
        UIImage* sauce = Picture("Sauce", piece, "", {0, 0}, {176, 176});
        RectOf(sauce->gameObject())->Stretch();
        // Both slot lists grow together, so the same index in each means the same piece. They
        // follow creation order, though: entry 0 is the last piece to be eaten, not Piece0.
        dish->_slots[DecorType::Chicken].emplace_back(cooked);
        dish->_slots[DecorType::Sauce].emplace_back(sauce);
        pieces[static_cast<size_t>(i)] = piece;
    }
    // This list is in eating order, the reverse of the slot lists: entry 0 is Piece0.
    for (GameObject* piece : pieces)
        dish->_chickenCooked.emplace_back(piece);
    // The held piece: its meaty end is what meets her lips.
    UIImage* tool = Picture("Tool", go, "", {0, 0}, {220, 220}, {0.42f, 0.62f}, -8);
    // A child of the held piece, so the sauce moves, scales and hides with it and needs no
    // handling of its own.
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
// No count may exceed the three places in the kMeat and kVeget tables, which Toppings reads from
// the front: a count of 2 uses places 0 and 1.
constexpr int kMeatPerState[kBowlStates] = {3, 3, 2, 1, 0};
constexpr int kVegetPerState[kBowlStates] = {3, 2, 1, 0, 0};
// How far the noodle's surface has sunk in each state's picture.
constexpr float kSink[kBowlStates] = {0, 26, 52, 64, 70};
// Places for a full bowl, before any sinking. In state 2 the surface is 52 lower, so the first
// meat piece drops from 206 to 154.
constexpr PiecePlace kMeat[3] = {{{-62, 206}, -12}, {{4, 218}, 8}, {{66, 202}, 20}};
constexpr PiecePlace kVeget[3] = {{{-104, 186}, 10}, {{34, 186}, -14}, {{104, 194}, 24}};

// Makes the topping images for one bowl state, without sprites, as children of that bowl so they
// show and hide with it. A count of 0 gives an empty list.
CookedDishMukbang::Images Toppings(GameObject* bowl, const char* name, const PiecePlace* places,
                                   int count, float sink) {
    CookedDishMukbang::Images images;
    for (int i = 0; i < count; ++i) {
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
    // The dish keeps its toppings in separate members per state; these arrays of pointers let the
    // loop below reach them by state number.
    CookedDishMukbang::Images* meat[] = {&dish->_stepMeat_1, &dish->_stepMeat_2, &dish->_stepMeat_3,
                                         &dish->_stepMeat_4};
    // One shorter than the meat array: vegetables run out a state earlier, as the zero at index 3
    // of kVegetPerState says.
    CookedDishMukbang::Images* veget[] = {&dish->_stepVeget_1, &dish->_stepVeget_2,
                                          &dish->_stepVeget_3};
    for (int s = 0; s < kBowlStates; ++s) {
        // The bowls lie exactly on top of one another, so a change of state looks like one bowl
        // emptying.
        UIImage* bowl =
            Picture("Bowl" + std::to_string(s), go, kBowls[s], {0, 0}, {340, 300}, kBottom);
        float sink = kSink[s];
        // The bounds match the lengths of the two pointer arrays; states beyond them have no
        // topping list to fill.
        if (s < 4) *meat[s] = Toppings(bowl->gameObject(), "Meat", kMeat, kMeatPerState[s], sink);
        if (s < 3)
            *veget[s] = Toppings(bowl->gameObject(), "Veget", kVeget, kVegetPerState[s], sink);
        // The index in `_steps` is the number of bites taken: entry 0 is the full bowl.
        dish->_steps.emplace_back(bowl->gameObject());
        if (s == 0) dish->_icon = bowl;
    }
    // The chopsticks lift the noodles by their tips; the noodles' ends meet her lips.
    UIImage* tool = Picture("Tool", go, "chopsticks_noodles", {0, 0}, {140, 317}, {0.5f, 0.16f}, 6);
    dish->_tool = tool;
    tool->gameObject()->SetActive(false);
    return dish;
}

// ---- drink ------------------------------------------------------------------------------------

namespace {

// The glass (220 x 336): its inside runs from 143 below its centre up to 123 above it.
constexpr float kCupFloor = -143, kCupInside = 266;
// How full the inside is in each state that still has drink. The empty state has no entry, hence
// one fewer than the states.
constexpr float kLevels[kCupStates - 1] = {0.86f, 0.64f, 0.43f, 0.22f};

float Surface(float level) {
    return kCupFloor + level * kCupInside;
}

} // namespace

WaterMukbang* BuildWater(GameObject* parent) {
    GameObject* go = DishRoot("WaterMukbang", parent, {240, 400});
    auto* dish = go->AddComponent<WaterMukbang>();
    dish->_heightOffset = 40;
    // An empty marker with the glass's own place and size. It does not move with the glass and so
    // remembers where to put it down.
    GameObject* rest = Node("RectIcon", go, {0, 172}, {220, 336});
    dish->_rectIcon = RectOf(rest);

    UIImage* glass = Picture("Cup", go, "cup_glass", {0, 172}, {220, 336});
    GameObject* cup = glass->gameObject();
    // The one glass serves as the moving rect, the held tool and the dish's icon, so unlike the
    // other two dishes it is not hidden here.
    dish->_rectTool = RectOf(cup);
    dish->_tool = glass;
    dish->_icon = glass;

    UIImage* straw = Picture("Straw", cup, "straw_blue", {24, 96}, {40, 300}, kCentre, -7);
    // Picture anchors to the bottom; centre anchors make the straw's offset count from the glass's
    // centre.
    RectOf(straw->gameObject())->SetAnchors(kCentre, kCentre);
    // A child of the straw, near its upper end, so the point follows both the movement of the
    // glass and the tilt of the straw.
    GameObject* tip = engine::NewUIObject("MPoint", straw->gameObject());
    RectOf(tip)->Place({0.5f, 1}, {0, -10}, {16, 16});
    dish->_mPoint = RectOf(tip);

    for (int s = 0; s < kCupStates; ++s) {
        GameObject* state = engine::NewUIObject("Level" + std::to_string(s), cup);
        RectOf(state)->Stretch();
        // The last state is the empty glass: it gets an object in `_steps` but no liquid, so the
        // liquid and level lists are one shorter.
        if (s < kCupStates - 1) {
            UIImage* liquid = Picture("Liquid", state, "", {0, 0}, {220, 336});
            RectOf(liquid->gameObject())->Stretch();
            // The liquid has to fill its whole rect, whatever the proportions of the ingredient's
            // picture.
            liquid->SetPreserveAspect(false);
            dish->_slots[DecorType::Water].emplace_back(liquid);
            dish->_liquidLevels.push_back(kLevels[s]);
        }
        dish->_steps.emplace_back(state);
    }
    // Two cubes that bob just under the surface and settle on the floor once it is empty.
    GameObject* ice = Node("Ice", cup, {0, 0}, {220, 10}, kCentre, kCentre);
    // Both cubes hang from this one holder, so moving it sets their common height and leaves each
    // cube free to move by itself.
    dish->_iceHolder = RectOf(ice);
    // One height per state, from the glass's centre: 62 below the surface while there is drink,
    // about 24 for the full glass, and -143 + 30 = -113 when it is empty.
    for (int s = 0; s < kCupStates; ++s)
        dish->_iceHeights.push_back(s < kCupStates - 1 ? Surface(kLevels[s]) - 62 : kCupFloor + 30);
    UIImage* a = Picture("IceCube0", ice, "ice_cube", {-34, 0}, {60, 57}, kCentre, -12);
    UIImage* b = Picture("IceCube1", ice, "ice_cube", {30, -10}, {56, 53}, kCentre, 16);
    for (UIImage* cube : {a, b}) {
        RectOf(cube->gameObject())->SetAnchors(kCentre, kCentre);
        dish->_ices.emplace_back(cube->Rect());
    }
    // Starts the ice at the full glass's height, to match state 0.
    RectOf(ice)->SetAnchoredPosition({0, dish->_iceHeights[0]});
    return dish;
}

// ---- the screen -------------------------------------------------------------------------------

namespace {

// A small picture drawn in code (no atlas holds one): `inside(x, y)` in -1..1, y up, returns a
// signed distance in pixels (positive inside) for the white shape; a dark outline rings it.
std::shared_ptr<const engine::Sprite> DrawIcon(const std::string& name, int n,
                                               const std::function<float(float, float)>& inside,
                                               bool outlined = true) {
    engine::Image img;
    img.width = img.height = n;
    // All zero means fully transparent, so pixels the loop skips need no writing.
    img.rgba.assign(static_cast<size_t>(n) * n * 4, 0);
    const float half = static_cast<float>(n) / 2;
    // The outline lies outside the white shape, so a shape needs some room to the edge: at 96
    // pixels it is about 6.7 wide.
    const float outline = outlined ? static_cast<float>(n) * 0.07f : 0.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples the middle of the pixel: for n = 96, column 0 gives (0.5 - 48) / 48, about
            // -0.99.
            float u = (static_cast<float>(x) + 0.5f - half) / half;
            // Rows count downwards while the shapes are described with y up, hence the flipped
            // sign.
            float v = (half - static_cast<float>(y) - 0.5f) / half;
            float d = inside(u, v) * half; // pixels
            // Adding half a pixel spreads the edge over one pixel: a distance of 0 gives half
            // cover, and half a pixel inside gives full cover.
            float body = engine::Clamp01(d + 0.5f);
            float ring = engine::Clamp01(d + outline + 0.5f);
            if (ring <= 0) continue;
            // Outside the white body the cover is 0, which leaves pure ink for the ring; inside it
            // is 1 and the ink is gone.
            Color c = Color::Lerp(kInk, Color::White(), body);
            auto* px = &img.rgba[(static_cast<size_t>(y) * n + x) * 4];
            px[0] = static_cast<uint8_t>(c.r * 255);
            px[1] = static_cast<uint8_t>(c.g * 255);
            px[2] = static_cast<uint8_t>(c.b * 255);
            px[3] = static_cast<uint8_t>(ring * 255);
        }
    return engine::FrameCapture::SpriteFromImage(img, name);
}

// Signed distance to a rounded box, positive inside, with half width `hw`, half height `hh` and
// corner radius `r`. At the centre of a 0.84 by 0.56 box with r = 0.2, qx is -0.64 and qy is
// -0.36, so the result is -(0 - 0.36 - 0.2) = 0.56, the distance to the nearest side.
float RoundBox(float u, float v, float hw, float hh, float r) {
    float qx = std::abs(u) - hw + r, qy = std::abs(v) - hh + r;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return -(outside + std::min(std::max(qx, qy), 0.0f) - r);
}

std::shared_ptr<const engine::Sprite> GearIcon() {
    return DrawIcon("icon_gear", 96, [](float u, float v) {
        float r = std::hypot(u, v), a = std::atan2(v, u);
        // The cosine of eight times the angle makes eight teeth, and scaling then clamping it
        // turns the wave into flat tops with steep sides. The rim swings between 0.66 and 0.86.
        float tooth = 0.66f + 0.2f * engine::Clamp01(std::cos(a * 8) * 2.5f + 0.4f);
        // The smaller of two distances keeps only what is inside both: within the rim and outside
        // the hole of radius 0.24.
        return std::min(tooth - r, r - 0.24f);
    });
}

std::shared_ptr<const engine::Sprite> CameraIcon() {
    return DrawIcon("icon_camera", 96, [](float u, float v) {
        // The larger of two distances joins shapes, here the body and the small bump at its upper
        // left.
        float body = std::max(RoundBox(u, v + 0.08f, 0.84f, 0.56f, 0.2f),
                              RoundBox(u + 0.3f, v - 0.5f, 0.24f, 0.14f, 0.08f));
        float lens = std::hypot(u, v + 0.08f);
        // Cuts a ring between radius 0.2 and 0.36 out of the body, leaving a white disc in its
        // middle as the lens.
        return std::min(body, std::max(lens - 0.36f, 0.2f - lens));
    });
}

engine::Button* IconButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                           const char* back, std::shared_ptr<const engine::Sprite> icon) {
    GameObject* go = kit::Node(name, parent, anchor, pos, {132, 132});
    kit::Picture(go, back);
    auto* btn = go->AddComponent<engine::Button>();
    GameObject* ic = kit::Node("Icon", go, kCentre, {0, 4}, {72, 72});
    auto* img = ic->AddComponent<UIImage>();
    img->SetSprite(icon);
    // The icon lies over the button, so it has to let the press through.
    img->SetRaycastTarget(false);
    return btn;
}

void LiveBadge(GameObject* panel) {
    // Anchor and pivot are both the top left corner, so the offset is the margin from that corner.
    // The badge ends at 36 + 178 = 214, which leaves 16 before the viewers box at 230.
    GameObject* badge = kit::Node("LiveBadge", panel, {0, 1}, {36, -56}, {178, 74}, {0, 1});
    kit::Picture(badge, "panel", Color::Hex(0xFF5F73));
    GameObject* dot = kit::Node("Dot", badge, {0, 0.5f}, {38, 2}, {22, 22});
    auto* dotImg = dot->AddComponent<UIImage>();
    // Drawn without an outline, because a dark ring would crowd a dot this small.
    dotImg->SetSprite(DrawIcon(
        "icon_dot", 32, [](float u, float v) { return 0.8f - std::hypot(u, v); }, false));
    dotImg->SetRaycastTarget(false);
    GameObject* label = kit::Node("Label", badge, {0, 0.5f}, {60, 2}, {110, 60}, {0, 0.5f});
    kit::Label(label, "LIVE", 40, Color::White(), engine::TextAnchor::MiddleLeft, true);

    GameObject* viewers = kit::Node("Viewers", panel, {0, 1}, {230, -56}, {206, 74}, {0, 1});
    kit::Picture(viewers, "panel", kInk.WithAlpha(0.55f));
    GameObject* heart = kit::Node("Heart", viewers, {0, 0.5f}, {44, 0}, {44, 44});
    kit::Picture(heart, "heart")->SetPreserveAspect(true);
    GameObject* count = kit::Node("Count", viewers, {0, 0.5f}, {76, 2}, {124, 60}, {0, 0.5f});
    kit::Label(count, "12.4K", 38, Color::White(), engine::TextAnchor::MiddleLeft, true);
}

// Where the dishes stand on the table (table space, bottom centre), for 1, 2 and 3 dishes.
void Placements(GameObject* table, GamePlayLivePanel* panel) {
    // Set s holds s + 1 points, so the names and lists below must keep the same order: one, two,
    // three dishes.
    const std::vector<std::vector<Vec2>> sets = {
        {{0, 232}}, {{-236, 232}, {236, 232}}, {{-338, 232}, {18, 226}, {356, 232}}};
    const char* names[] = {"AttachOneFood", "AttachTwoFood", "AttachThreeFood"};
    std::vector<Handle<RectTransform>>* lists[] = {&panel->_attachOneFood, &panel->_attachTwoFood,
                                                   &panel->_attachThreeFood};
    for (size_t s = 0; s < sets.size(); ++s) {
        // The groups sit at the table's bottom centre, so the points inside them can be read as
        // table positions.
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
    GameObject* root = engine::NewUIObject("GamePlayLivePanel", canvas);
    root->SetActive(false); // built hidden: it sets itself up each time it is shown
    RectOf(root)->Stretch();
    Picture("Room", root, "room_stream", {0, 960}, {1080, 1920});

    // She sits a little right of centre so the comment column on the left stays off her face.
    CharacterCtrl* streamer = live_layout::BuildStreamer(root, {70, 520}, {820, 995});
    VirtualCommentCtrl* comments = live_layout::BuildCommentColumn(root, {20, 690}, 410);
    comments->_maxShow = 5;

    UIImage* table = Picture("Table", root, "table_top", {0, 0}, {1080, 640}, kBottom);
    // The table top must cover its full width and height, even if its picture has other
    // proportions.
    table->SetPreserveAspect(false);
    auto* panel = root->AddComponent<GamePlayLivePanel>();
    Placements(table->gameObject(), panel);
    // The slot order is fixed: 0 chicken, 1 noodles, 2 drink. All three hang from the table, the
    // same space the placement points use.
    panel->_attachments[0] = BuildChicken(table->gameObject())->gameObject();
    panel->_attachments[1] = BuildNoodle(table->gameObject())->gameObject();
    panel->_attachments[2] = BuildWater(table->gameObject())->gameObject();

    LiveBadge(root);
    panel->_setting =
        IconButton("SettingBtn", root, {1, 1}, {-96, -92}, "button_round_sky", GearIcon());
    panel->_phoneBtn =
        IconButton("PhoneBtn", root, {1, 0}, {-96, 760}, "button_round_pink", CameraIcon());

    // Created last, so that it covers everything else on the screen; it takes no touches and stays
    // inactive until it is needed.
    GameObject* flash = engine::NewUIObject("Flash", root);
    RectOf(flash)->Stretch(-100, -100, -100, -100);
    auto* white = flash->AddComponent<UIImage>();
    white->SetColor(Color::White());
    white->SetRaycastTarget(false);
    flash->SetActive(false);

    // The root is still inactive, so these fields can be filled in last, before the panel is first
    // shown.
    panel->_character = streamer;
    panel->_virtualCommentCtrl = comments;
    panel->_flash = white;
    panel->_bgm = "music-live";
    panel->_delayToNext = 1.6f;
    return panel;
}

} // namespace cooking_live

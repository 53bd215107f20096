// The results screen's layout: the room behind a soft veil, a "Stream complete!" card with the
// stream's hearts and comments, the table with the eaten food (cooked dishes or bought items),
// and at the bottom the bonus bar over the claim button and the plain "no thanks" choice.
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/DrinkGlass.h"
#include "live/RandBonusBar.h"
#include "live/results/FinishedDish.h"
#include "live/results/FinishedPanel.h"
#include "live/results/FinishedSupermarket.h"
#include "shell/ScenesKit.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Two rows of four: SupermarketTable derives column and row from i % 4 and i / 4, so a larger
// count adds rows further down the table.
constexpr int SupermarketPlaces = 8;
constexpr float BottomY = 170; // the bottom block's resting height, clear of the banner

// Without a sprite the node gets a bare image, for a dish or a shop slot to fill later. Raycasts
// are off so that a picture lying on a button, like the coin on the claim button, doesn't take the
// press.
engine::UIImage* Img(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                     const char* sprite = nullptr) {
    auto* go = kit::Node(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = sprite ? kit::Picture(go, sprite) : go->AddComponent<engine::UIImage>();
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    return img;
}

// Builds the shared part of a dish: a centred node, its component and the rect that SetPosition
// moves. It starts hidden, and SetupFinishedCookFood switches it on once Init has drawn it.
template <typename Dish> Dish* DishNode(const char* name, GameObject* table, Vec2 pos, Vec2 size) {
    auto* go = kit::Node(name, table, {0.5f, 0.5f}, pos, size);
    auto* dish = go->AddComponent<Dish>();
    dish->_rect = engine::RectOf(go);
    go->SetActive(false);
    return dish;
}

// Three pieces in a little heap on a plate, each the fried piece under its glaze.
void Chicken(FinishedPanel* panel, GameObject* table) {
    auto* dish = DishNode<FinishedChicken>("FinishedChicken", table, {0, 60}, {560, 340});
    // Scales plate, pieces and glazes together, so the offsets below are in unscaled units: the
    // 560 wide plate comes out about 347 wide on the table.
    engine::RectOf(dish->gameObject())->SetLocalScale(0.62f);
    Img("Plate", dish->gameObject(), {0, -40}, {560, 323}, "serving_plate");
    const Vec2 at[] = {{-80, -20}, {80, -20}, {0, 50}};
    for (int i = 0; i < 3; ++i) {
        // Piece and glaze are added in turn, not in two loops, so that each glaze lies over its
        // own piece but under the next one in the heap. Both start without a sprite;
        // FinishedChicken::Draw gives all pieces one sprite and all glazes another.
        dish->_slots[DecorType::Chicken].emplace_back(
            Img(fmt::format("Piece{0}", i), dish->gameObject(), at[i], {300, 300}));
        dish->_slots[DecorType::Sauce].emplace_back(
            Img(fmt::format("Glaze{0}", i), dish->gameObject(), at[i], {300, 300}));
    }
    panel->_chicken = dish;
}

// The bowl of noodles, the toppings spread over it.
void Noodle(FinishedPanel* panel, GameObject* table) {
    auto* dish = DishNode<FinishedNoodle>("FinishedNoodle", table, {0, 60}, {400, 340});
    // Bowl and noodles go into no slot, so Draw leaves them alone and they show even when no
    // topping was chosen.
    Img("Bowl", dish->gameObject(), {0, 0}, {340, 300}, "dish_noodle_99");
    Img("Noodles", dish->gameObject(), {0, 50}, {250, 164}, "noodle_cooked_ramen");
    const Vec2 veg[] = {{-80, 70}, {-40, 100}, {-100, 40}};
    const Vec2 meat[] = {{70, 80}, {30, 40}, {100, 50}};
    for (int i = 0; i < 3; ++i) {
        // The order of adding matters here: SetImage pairs image i with sprite i of the topping. A
        // topping with two sprites fills places 0 and 1 and leaves place 2 hidden.
        dish->_slots[DecorType::Vegetable].emplace_back(
            Img(fmt::format("Vegetable{0}", i), dish->gameObject(), veg[i], {96, 96}));
        dish->_slots[DecorType::Meat].emplace_back(
            Img(fmt::format("Meat{0}", i), dish->gameObject(), meat[i], {96, 96}));
    }
    panel->_noodle = dish;
}

// The drink in the glass it was poured into and sipped from.
void Soda(FinishedPanel* panel, GameObject* table) {
    // SetupFinishedCookFood moves the drink only when exactly two dishes are shown, so this
    // position is also the one a drink on its own starts from.
    auto* dish = DishNode<FinishedSoda>("FinishedSoda", table, {250, 90}, {240, 360});
    drink_glass::Glass glass = drink_glass::Build("Cup", dish->gameObject(), {0, 180}, 350);
    // The drink level is the only image in the Water slot, so Draw changes or hides the drink
    // while glass and straw stay as built.
    dish->_slots[DecorType::Water].emplace_back(drink_glass::AddDrink(glass.inside, "Level", 1));
    drink_glass::AddStraw(glass.inside);
    panel->_soda = dish;
}

void CookTable(FinishedPanel* panel, GameObject* table) {
    auto* cook = kit::Node("TableCook", table, {0.5f, 0.5f}, {0, 0}, {1080, 640});
    engine::RectOf(cook)->Stretch();
    panel->_tableCook = cook;
    // The markers are read only for their anchored position, so their size has no effect. They
    // share parent and centre anchor with the dishes, which is why a marker's position can be
    // given to a dish unchanged.
    auto* single = kit::Node("SingleRect", cook, {0.5f, 0.5f}, {0, 80}, {10, 10});
    panel->singleRects = engine::RectOf(single);
    // A dish and a drink side by side on the runner (it spans about x -240..250): the plate
    // over its left half, the glass standing at its right edge.
    auto* left = kit::Node("DoubleRect0", cook, {0.5f, 0.5f}, {-110, 80}, {10, 10});
    auto* right = kit::Node("DoubleRect1", cook, {0.5f, 0.5f}, {210, 110}, {10, 10});
    panel->doubleRects[0] = engine::RectOf(left);
    panel->doubleRects[1] = engine::RectOf(right);
    Chicken(panel, cook);
    Noodle(panel, cook);
    Soda(panel, cook);
}

void SupermarketTable(FinishedPanel* panel, GameObject* table) {
    auto* shop = kit::Node("TableSupermarket", table, {0.5f, 0.5f}, {0, 0}, {1080, 640});
    engine::RectOf(shop)->Stretch();
    panel->_tableSupermarket = shop;
    for (int i = 0; i < SupermarketPlaces; ++i) {
        int col = i % 4, row = i / 4;
        // Places run left to right, upper row first. Place 5 is column 1, row 1: x = -345 + 230 =
        // -115, y = 170 - 190 = -20. The columns end at x = 345, so the grid is centred.
        Vec2 pos{-345.0f + 230 * col, 170.0f - 190 * row};
        auto* place = kit::Node(fmt::format("Item{0}", i), shop, {0.5f, 0.5f}, pos, {220, 220});
        auto* slot = place->AddComponent<FinishedSupermarket>();
        auto* parent = kit::Node("IconParent", place, {0.5f, 0.5f}, {0, 0}, {220, 220});
        // The 220 icon shrinks to 154, which leaves 76 between neighbours in a row (230 apart) and
        // 36 between the rows (190 apart).
        engine::RectOf(parent)->SetLocalScale(0.7f);
        slot->_iconParent = engine::RectOf(parent);
        slot->_icon = Img("Icon", parent, {0, 0}, {220, 220});
        place->SetActive(false);
        // The index in this list is the place on the table: SetupFinishedSupermarketFood puts item
        // i into slot i.
        panel->_finishedSupermarkets.emplace_back(slot);
    }
}

GameObject* Card(FinishedPanel* panel, GameObject* root) {
    auto* card = kit::Panel("TitleCard", root, {0.5f, 1}, {0, -210}, {900, 330});
    // With the pivot on the top edge the card hangs from 210 below the top of the screen, and a
    // change of its height moves only the lower edge.
    engine::RectOf(card)->SetPivot({0.5f, 1});
    auto* title = kit::Node("Title", card, {0.5f, 1}, {0, -40}, {840, 110}, {0.5f, 1});
    auto* t = kit::Label(title, "Stream complete!", 76, kit::Pink, TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 5);
    // Builds one icon with its figure and returns the figure's label for the panel to keep. The
    // icon ends at -110 + 48 = -62 and the text box starts at 50 - 110 = -60, so a left-aligned
    // figure begins right beside the icon.
    auto stat = [&](const char* name, const char* sprite, const char* value, float x) {
        auto* go = kit::Node(name, card, {0.5f, 0}, {x, 60}, {330, 110}, {0.5f, 0});
        Img("Icon", go, {-110, 0}, {96, 96}, sprite);
        auto* v = kit::Node("Value", go, {0.5f, 0.5f}, {50, 0}, {220, 90});
        return kit::Label(v, value, 54, kit::Ink, TextAnchor::MiddleLeft, true);
    };
    panel->_heartTxt = stat("Hearts", "heart", "2.4K", -200);
    panel->_cmtTxt = stat("Comments", "speech_bubble", "318", 200);
    return card;
}

RandBonusBar* BonusBar(GameObject* bottom) {
    auto* go = kit::Node("RandBonus", bottom, {0.5f, 0}, {0, 470}, {860, 150}, {0.5f, 0});
    auto* bar = go->AddComponent<RandBonusBar>();
    auto* slider = kit::Node("SliderBar", go, {0.5f, 0.5f}, {0, 0}, {860, 120});
    bar->_sliderBar = kit::Picture(slider, "progress_back");
    // Bonuses and tints are matched by index and mirror each other around the middle, where the
    // highest bonus sits in pink. Both arrays need an entry for each pass of the loop below.
    const float bonuses[] = {1.5f, 2, 3, 2, 1.5f};
    const engine::Color tints[] = {kit::Sky, kit::Mint, kit::Pink, kit::Mint, kit::Sky};
    for (int i = 0; i < 5; ++i) {
        // Centres lie 168 apart, from -336 to 336; boxes 156 wide leave gaps of 12. The row spans
        // -414 to 414, inside the 860 wide bar.
        auto* box = kit::Node(fmt::format("Bonus{0}", i), slider, {0.5f, 0.5f},
                              {-336.0f + 168 * i, 0}, {156, 96});
        kit::Picture(box, "progress_back", tints[i])->SetRaycastTarget(false);
        auto* t = kit::Label(box, fmt::format("x{0}", bonuses[i]), 44, engine::Color::White(),
                             TextAnchor::MiddleCenter, true);
        t->SetOutline(kit::Ink, 4);
        // Rect and bonus are appended together so that the same index means the same box in both
        // lists; otherwise the bonus paid could differ from the box under the pointer.
        bar->_bonusRects.emplace_back(engine::RectOf(box));
        bar->_bonuses.push_back(bonuses[i]);
    }
    bar->_offset = 40;
    auto* point = kit::Node("Point", slider, {0.5f, 0.5f}, {0, 78}, {90, 90});
    bar->_point = kit::Picture(point, "hand_pointer");
    bar->_point->SetPreserveAspect(true);
    engine::RectOf(point)->SetLocalRotation(180); // pointing down at the boxes
    return bar;
}

void Bottom(FinishedPanel* panel, GameObject* root) {
    auto* bottom = kit::Node("Bottom", root, {0.5f, 0}, {0, BottomY}, {1080, 660}, {0.5f, 0});
    bottom->AddComponent<engine::CanvasGroup>();
    auto* move = bottom->AddComponent<MoveFade>();
    // The block rises from 10 to 170 on the way in and sinks from 170 to 50 on the way out. The
    // intro has to end and the outro to start at BottomY, the height the block is built at, or it
    // would jump.
    move->_moveFadeIntro = MoveFadeSO{0.4f, false, 0, 1, false, 0, 0, true, BottomY - 160, BottomY};
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro =
        MoveFadeSO{0.25f, false, 1, 0, false, 0, 0, true, BottomY, BottomY - 120};
    // FinishedPanel::Awake builds its animation control from this handle, so it has to be set
    // before the panel is first activated.
    panel->_bottom = bottom->AddComponent<UIAnim>();
    panel->_randBonus = BonusBar(bottom);

    auto* claim =
        kit::PillButton("ClaimBtn", bottom, "mint", {0.5f, 0}, {0, 200}, {760, 200}, "", 60);
    engine::RectOf(claim->gameObject())->SetPivot({0.5f, 0});
    // Relies on PillButton naming its label child "Text". The label is made without words because
    // LateUpdate writes the offered amount into it.
    auto* label = claim->gameObject()->FindChild("Text");
    // The coin's right edge is 380 - 190 + 55 = 245 from the button's left side, so text inset by
    // 250 starts just past it.
    engine::RectOf(label)->Stretch(250, 10, 40, 0);
    auto* txt = label->GetComponent<engine::Text>();
    txt->SetFontSize(76);
    txt->SetAlignment(TextAnchor::MiddleLeft);
    panel->_coinBonusTxt = txt;
    Img("Coin", claim->gameObject(), {-190, 6}, {110, 110}, "coin");
    auto* ad = kit::Node("AdBadge", claim->gameObject(), {0, 1}, {20, -14}, {120, 72}, {0, 1});
    kit::Picture(ad, "ad_badge")->SetRaycastTarget(false);
    panel->_claimBtn = claim;

    auto* noThanks = kit::Node("NoThankBtn", bottom, {0.5f, 0}, {0, 40}, {560, 120}, {0.5f, 0});
    // A fully clear rectangle gives the button a surface to hit, so the whole 560 x 120 area takes
    // the press and not just the words.
    auto* hit = noThanks->AddComponent<engine::SolidRect>();
    hit->SetColor(engine::Color::Clear());
    auto* nb = noThanks->AddComponent<engine::Button>();
    nb->SetTransition(engine::Transition::Scale);
    // The words are right-aligned up to x = 110 and the amount is left-aligned from x = 130, so a
    // longer amount grows to the right and the gap of 20 stays.
    auto* words = kit::Node("Words", noThanks, {0.5f, 0.5f}, {-70, 0}, {360, 90});
    auto* w = kit::Label(words, "No thanks, take", 44, engine::Color::White(),
                         TextAnchor::MiddleRight, true);
    w->SetOutline(kit::Ink, 4);
    auto* amount = kit::Node("Amount", noThanks, {0.5f, 0.5f}, {200, 0}, {140, 90});
    panel->_coinTxt = kit::Label(amount, "200", 48, kit::Butter, TextAnchor::MiddleLeft, true);
    panel->_coinTxt->SetOutline(kit::Ink, 4);
    panel->_noThankBtn = nb;
}

} // namespace

FinishedPanel* FinishedPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("FinishedPanel", canvas);
    // Hidden before the component is added: Awake reads the buttons and the bottom block, which
    // are filled in only further down, so it must not run before the first activation.
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<FinishedPanel>();
    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40);
    auto* room = kit::Picture(bg, "room_stream");
    room->SetType(engine::ImageType::Sliced); // nine quads draw cleaner than one this large
    room->SetBorder({270, 480, 270, 480});
    panel->_background = room;
    auto* veil = kit::Node("Veil", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(veil)->Stretch(-40, -40, -40, -40);
    veil->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.35f));
    auto* table = kit::Node("Table", root, {0.5f, 0.5f}, {0, 100}, {1080, 640});
    // Undoes the aspect setting made by Img, so that the table top fills its whole rectangle.
    Img("TableTop", table, {0, -60}, {1080, 640}, "table_top")->SetPreserveAspect(false);
    // Both tables are built once and overlap; ShowPanel shows the one that fits the stream's mode.
    CookTable(panel, table);
    SupermarketTable(panel, table);
    Card(panel, root);
    auto* holder = kit::Node("CoinBarHolder", root, {1, 1}, {-40, -60}, {320, 110}, {1, 1});
    panel->_coinBarHolder = holder;
    Bottom(panel, root);
    return panel;
}

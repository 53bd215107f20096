// The wardrobe's layout: the sheet, its kind tabs, the item cell and the list.
#include "core/ContentNeeds.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/DecorItem.h"
#include "meta/wardrobe/ConfirmBuyPopup.h"
#include "meta/wardrobe/DecorPanel.h"
#include "meta/wardrobe/ItemDecor.h"
#include "meta/wardrobe/ListItemDecorController.h"
#include "shell/ScenesKit.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Also sets how far the sheet slides out and where the preview stage stands, so both follow a
// change here.
constexpr float SheetHeight = 1060;
// Three columns of 300 with two gaps of 30 make 960, which fits the list's width of 1020. A wider
// cell has to keep within that.
constexpr Vec2 CellSize{300, 340};

// For pictures that decorate a control. They let presses through, so a tap on an icon still
// reaches the button or frame behind it.
engine::UIImage* Art(GameObject* go, const std::string& sprite) {
    auto* img = kit::Picture(go, sprite);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text,
                      int size, Vec2 anchor, Vec2 pos, Vec2 box, engine::Color colour = kit::Ink) {
    auto* go = kit::Node(name, parent, anchor, pos, box);
    auto* t = kit::Label(go, text, size, colour, TextAnchor::MiddleCenter, true);
    // The given size is the upper limit; longer text shrinks down to 18 to stay in its box.
    t->SetBestFit(true, 18, size);
    t->SetRaycastTarget(false);
    return t;
}

// A small pill inside a cell with an optional icon left of its text.
engine::Button* CellButton(const std::string& name, GameObject* cell, const std::string& colour,
                           const std::string& icon, const std::string& text,
                           engine::Text** label = nullptr, engine::UIImage** iconOut = nullptr) {
    // All the pills of a cell get this same place at its bottom, so the cell has to show one at a
    // time, as its DecorButtonState says.
    auto* b = kit::PillButton(name, cell, colour, {0.5f, 0}, {0, 48}, {250, 96}, text, 40);
    auto* t = b->gameObject()->FindChild("Text");
    // The label keeps to the pill's face, off the outer half of its round ends.
    engine::RectOf(t)->Stretch(28, 10, 28, 0); // half of a round end and the outline
    if (!icon.empty()) {
        auto* ic = kit::Node("Icon", b->gameObject(), {0, 0.5f}, {16, 4}, {70, 70}, {0, 0.5f});
        auto* img = Art(ic, icon);
        // Written only when there is an icon, so a caller should start its pointer at null.
        if (iconOut) *iconOut = img;
        // The icon begins 16 from the left edge and is 70 wide, so the text starts at 86. Moving
        // or resizing the icon means changing this inset too.
        engine::RectOf(t)->Stretch(86, 10, 28, 0);
    }
    // One line, shrunk to fit: two lines would not sit on a pill this thin.
    t->GetComponent<engine::Text>()->SetWrap(engine::HorizontalWrap::Overflow);
    t->GetComponent<engine::Text>()->SetBestFit(true, 20, 40);
    if (label) *label = t->GetComponent<engine::Text>();
    return b;
}

// Makes a cell with all its parts but no item; the list calls SetData on it next. The parts are
// handed over through the view's handles, so a part added here also needs a handle there to be
// reached.
ItemDecor* BuildCell(GameObject* parent) {
    auto* root = engine::NewUIObject("ItemDecor", parent);
    engine::RectOf(root)->SetSizeDelta(CellSize);
    // Kept inactive while the parts are joined, so that nothing in the cell runs on handles that
    // are not set yet.
    root->SetActive(false);
    auto* view = root->AddComponent<ItemDecor>();
    auto* frame = kit::Picture(root, "slot_frame");
    auto* press = root->AddComponent<engine::Button>();
    // The whole cell is pressable, and the frame on the same object is the graphic that answers
    // the press.
    press->SetTargetGraphic(frame);
    view->buttonFrame = press;

    auto* glow = kit::Node("EquipFrame", root, {0.5f, 0.5f}, {0, 0}, CellSize + Vec2{16, 16});
    // Art keeps a sprite's proportions; this is undone here so the highlight stretches to the
    // cell's shape, 8 past it on each side.
    Art(glow, "slot_highlight")->SetPreserveAspect(false);
    view->equipFrame = glow;

    // The item, room and table pictures share this window, which cuts off whatever reaches past
    // its 248 by 196. The badge and the buttons hang on the root instead and are not cut.
    auto* mask = kit::Node("Mask", root, {0.5f, 1}, {0, -22}, {248, 196}, {0.5f, 1});
    mask->AddComponent<engine::RectMask>();
    view->maskImage = mask;
    auto* skin = kit::Node("ImageSkin", mask, {0.5f, 0.5f}, {0, 0}, {210, 200});
    view->imageSkin = Art(skin, "icon_hair0");
    // A tall room can't fit the window, so it is filled to the width and cropped. The picture is
    // 440 high and sits 40 below the centre, so the part from 82 to 278 under its top edge shows.
    auto* bg = kit::Node("ImageBG", mask, {0.5f, 0.5f}, {0, -40}, {248, 440});
    view->imageBG = Art(bg, "room_stream");
    auto* table = kit::Node("ImageTable", mask, {0.5f, 0.5f}, {0, 0}, {248, 150});
    view->imageTable = Art(table, "table_top");

    auto* fresh = kit::Node("NewImage", root, {0, 1}, {10, -10}, {110, 52}, {0, 1});
    kit::Picture(fresh, "button_pill_pink")->SetRaycastTarget(false);
    Caption(fresh, "Label", "NEW", 30, {0.5f, 0.5f}, {0, 2}, {100, 44}, engine::Color::White())
        ->SetOutline(kit::Ink, 3);
    view->newImage = fresh;

    engine::Text* price = nullptr;
    engine::UIImage* coin = nullptr;
    view->buttonBuy = CellButton("BuyBtn", root, "yellow", "coin", "0", &price, &coin);
    view->textPrice = price;
    view->priceTag = coin;
    view->buttonAds = CellButton("AdsBtn", root, "mint", "ad_badge", "Free");
    view->buttonEquip = CellButton("EquipBtn", root, "sky", "", "Equip");
    engine::Text* reward = nullptr;
    view->buttonReward =
        CellButton("RewardBtn", root, "pink", "", ItemDecor::LoginRewardText, &reward);
    view->textTypeReward = reward;

    // Shares the bottom row with the pills. It is moved 30 to the right to make room for the tick,
    // whose right edge hangs 6 to the left of this box.
    auto* worn = kit::Node("TextEquip", root, {0.5f, 0}, {30, 48}, {190, 80});
    view->textEquip =
        kit::Label(worn, ItemDecor::EquippedText, 38, kit::Ink, TextAnchor::MiddleCenter, true);
    view->textEquip->SetBestFit(true, 20, 38);
    auto* tick =
        kit::Node("Tick", view->textEquip->gameObject(), {0, 0.5f}, {-6, 0}, {66, 66}, {1, 0.5f});
    Art(tick, "icon_check");
    // Switched on last, when the handles above are all filled.
    root->SetActive(true);
    return view;
}

// One kind tab. The colour is the ending of a "button_round_" sprite name, so it must be one that
// such a sprite exists for.
struct Tab {
    TypeItemDecor type;
    const char* name;
    const char* label;
    const char* icon;
    const char* colour;
};

// Rows run from left to right on screen. The building loop and the tab width both count on six
// rows, so adding one means changing them as well.
const Tab kTabs[] = {
    {TypeItemDecor::hair, "HairTab", "Hair", "icon_hair0", "pink"},
    {TypeItemDecor::body, "BodyTab", "Outfit", "icon_body0", "sky"},
    {TypeItemDecor::hat, "HatTab", "Hat", "icon_hat1", "yellow"},
    {TypeItemDecor::table, "TableTab", "Table", "table_top", "mint"},
    {TypeItemDecor::bg, "BgTab", "Room", "room_stream", "pink"},
    {TypeItemDecor::pet, "PetTab", "Pet", "pet_icon_cat", "sky"},
};

// The variable exists for the call's side effect while the program's static data is set up, which
// is why it may go unused. Tab icons are taken from the table, so a new tab's icon is registered
// without another edit here.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "DecorPanel";
    for (const char* s : {"panel", "slot_frame", "slot_highlight", "coin", "ad_badge", "icon_check",
                          "button_pill_pink", "button_pill_yellow", "button_pill_mint",
                          "button_pill_sky", "close_x"})
        ContentNeeds::Sprite(s, who);
    for (const Tab& t : kTabs)
        ContentNeeds::Sprite(t.icon, who);
    ContentNeeds::Animation("streamer", "Idle", who);
});

} // namespace

DecorPanel* DecorPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("DecorPanel", canvas);
    engine::RectOf(root)->Stretch();
    // Unlike a cell, the panel is returned still inactive; whoever opens the wardrobe switches it
    // on.
    root->SetActive(false);
    auto* panel = root->AddComponent<DecorPanel>();
    // Holds the home screen's buttons back while the wardrobe is open.
    root->AddComponent<engine::SolidRect>()->SetColor(engine::Color::Clear());

    auto* sheet = kit::Node("Sheet", root, {0.5f, 0}, {0, 0}, {1080, SheetHeight}, {0.5f, 0});
    auto* back = kit::Node("Back", sheet, {0.5f, 0.5f}, {0, 0}, {1080, SheetHeight});
    // Negative insets push the panel art out, 12 past the sheet's sides and 80 past it vertically.
    engine::RectOf(back)->Stretch(-12, -80, -12, 0);
    kit::Picture(back, "panel");
    auto* move = sheet->AddComponent<MoveNoFade>();
    MoveFadeSO in;
    in.Duration = 0.4f;
    in.UseY = true;
    // The sheet hangs from its bottom edge and is 1060 high, so at -1100 its top edge lies 40
    // below the bottom of the screen.
    in.FromY = -SheetHeight - 40;
    in.ToY = 0;
    // Equal fades leave the movement alone to bring the sheet in.
    in.FromFade = in.ToFade = 1;
    // Copied once the intro is filled in, then given its own time and the two ends swapped. A
    // field set on the intro after this line would not reach the outro.
    MoveFadeSO out = in;
    out.Duration = 0.3f;
    out.FromY = 0;
    out.ToY = -SheetHeight - 40;
    move->_moveFadeIntro = in;
    // OutBack runs a little past the end position and settles back; the way out has no such swing.
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = out;
    move->_outtroEase = engine::Ease::InQuad;
    auto* anim = sheet->AddComponent<UIAnim>();
    // The buttons concerned are gathered in _buttons further down: the close button and the six
    // tabs. A new button on the sheet has to be added there too.
    anim->_blockButtonOnPlay = true;
    panel->_animPanel = anim;

    // Her own stage above the sheet, head to toe, while the home's streamer makes way.
    auto* spot =
        kit::Node("PreviewSpot", root, {0.5f, 0}, {0, SheetHeight + 30}, {660, 640}, {0.5f, 0});
    // The stage sits in a spot of its own because its animation moves it between 80 and 0. Those
    // heights count from the spot, so the slide needs no knowledge of the sheet's height.
    auto* stage = kit::Node("Preview", spot, {0.5f, 0.5f}, {0, 0}, {660, 640});
    // Without the skeleton the stage stays empty, and the rest of the wardrobe is still built and
    // usable.
    if (engine::AssetStore::Has<engine::SkeletonData>("streamer")) {
        auto* who = kit::Node("Streamer", stage, {0.5f, 0.5f}, {0, 0}, {660, 640});
        auto* g = who->AddComponent<engine::SkeletonGraphic>();
        g->SetRaycastTarget(false);
        // The animation and the outfit need a loaded skeleton, so both wait for this to succeed.
        if (g->SetSkeletonData(std::string("streamer"))) {
            g->State().SetAnimation(0, "Idle", true);
            DecorItem::AddTo(who, TypeItemDecor::body);
        }
    }
    // Gives the fade one opacity for the whole stage instead of one per picture.
    stage->AddComponent<engine::CanvasGroup>();
    auto* fadeIn = stage->AddComponent<MoveFade>();
    MoveFadeSO pin;
    pin.Duration = 0.35f;
    pin.UseY = true;
    pin.FromY = 80;
    pin.ToY = 0;
    pin.FromFade = 0;
    pin.ToFade = 1;
    // The way in played backwards and a little faster: from 0 up to 80 while fading out.
    MoveFadeSO pout = pin;
    pout.Duration = 0.25f;
    pout.FromY = 0;
    pout.ToY = 80;
    pout.FromFade = 1;
    pout.ToFade = 0;
    fadeIn->_moveFadeIntro = pin;
    fadeIn->_moveFadeOuttro = pout;
    auto* stageAnim = stage->AddComponent<UIAnim>();
    // The stage starts its own intro when it is switched on, while the sheet's animation is handed
    // to the panel.
    stageAnim->_playOnEnable = true;

    auto* ribbon = kit::Node("Title", sheet, {0.5f, 1}, {0, 10}, {460, 120});
    kit::Picture(ribbon, "button_pill_pink")->SetRaycastTarget(false);
    Caption(ribbon, "Text", "Wardrobe", 60, {0.5f, 0.5f}, {0, 6}, {420, 100},
            engine::Color::White())
        ->SetOutline(kit::Ink, 5);
    auto* close = kit::CloseButton(sheet, {1, 1}, {-40, -30}, 110);
    panel->buttonX = close;
    anim->_buttons.push_back(close);

    // The list: a vertical grid of cells in a masked viewport above the banner strip.
    auto* view = kit::Node("ListView", sheet, {0.5f, 0}, {0, 180}, {1020, 560}, {0.5f, 0});
    // A row takes 368 with its gap, so this 560 high view shows one row and part of the next, and
    // cells scrolled past its edges are cut off.
    view->AddComponent<engine::RectMask>();
    // An invisible graphic, so that a drag starting in a gap between cells is still caught by the
    // list.
    view->AddComponent<engine::SolidRect>()->SetColor(engine::Color::Clear());
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::MovementType::Clamped);
    // Hangs from its top edge so that it grows downward as rows are added. The height of 100 is a
    // start value that the fitter below replaces.
    auto* content = kit::Node("Content", view, {0.5f, 1}, {0, 0}, {1020, 100}, {0.5f, 1});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(CellSize);
    grid->SetSpacing({30, 28});
    grid->SetConstraint(engine::GridConstraint::FixedColumnCount, 3);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    grid->SetPadding({0, 0, 14, 20});
    // Without this the scroll range would not follow the number of cells. Seven cells make three
    // rows, 3 x 340 + 2 x 28 = 1076 plus the padding.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::FitMode::PreferredSize);
    scroll->SetContent(engine::RectOf(content));
    scroll->SetViewport(engine::RectOf(view));
    auto* list = view->AddComponent<ListItemDecorController>();
    list->content = content;
    list->scroll = scroll;
    // The list calls this for each catalogue item, with the content as parent.
    list->itemDecorTemplate = BuildCell;
    panel->_list = list;

    // The kind tabs, in layout order.
    auto* tabs = kit::Node("Tabs", sheet, {0.5f, 1}, {0, -90}, {1040, 220}, {0.5f, 1});
    // Each tab gets about 173 of the strip's width and is centred in its share, so the first
    // stands at about 87 and the last at about 953.
    const float step = 1040.0f / 6;
    for (int i = 0; i < 6; ++i) {
        const Tab& t = kTabs[i];
        auto* go = kit::Node(t.name, tabs, {0, 1}, {step * (i + 0.5f), 0}, {150, 210}, {0.5f, 1});
        // Made before the face so that it is drawn behind it. At 166 against the face's 140 it
        // shows as a rim, 13 wide at the sides.
        auto* selected = kit::Node("Active", go, {0.5f, 1}, {0, 8}, {166, 166}, {0.5f, 1});
        Art(selected, "slot_highlight")->SetPreserveAspect(false);
        selected->SetActive(false);
        auto* face = kit::Node("Face", go, {0.5f, 1}, {0, 0}, {140, 146}, {0.5f, 1});
        auto* bgImg = kit::Picture(face, std::string("button_round_") + t.colour);
        auto* icon = kit::Node("Icon", face, {0.5f, 0.5f}, {0, 4}, {100, 100});
        Art(icon, t.icon);
        auto* b = go->AddComponent<engine::Button>();
        b->SetTargetGraphic(bgImg);
        Caption(go, "Label", t.label, 34, {0.5f, 0}, {0, 10}, {170, 46});
        auto* tab = go->AddComponent<ButtonTypeDecor>();
        tab->type = t.type;
        // The tab drives the list directly, so the list has to be built before the tabs.
        tab->controller = list;
        tab->button = b;
        tab->active = selected;
        anim->_buttons.push_back(b);
    }
    return panel;
}

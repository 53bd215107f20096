// Layout of room decoration: the room (RoomDecor::BuildRoom) with the streamer at her desk, the
// top bar (title, coins, close) sliding in from above, and the store drawer sliding up from the
// bottom, kept clear of the banner, with its toggle at the drawer's top right.
#include "core/ContentNeeds.h"
#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/DecorItem.h"
#include "live/room/RoomLayout.h"
#include "meta/room/ListRoomDecorController.h"
#include "meta/room/RoomDecorPanel.h"
#include "meta/room/RoomItemSlot.h"
#include "shell/DataManagerComponent.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"
#include "ui/ImageState.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace RoomDecor {

namespace {

// Used twice: it lifts the store above the banner, and it is part of the distance the drawer
// travels to leave the screen.
constexpr float kBannerClear = 190; // the bottom banner's height and a margin
constexpr float kDrawerHeight = 430;
constexpr float kCell = 240;

// The initialiser runs for its effect at program start, registering sprites this layout asks for
// by name. The constant itself is never read. A sprite added to the layout belongs in this list
// too.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    const std::string who = "RoomDecorLayout";
    for (const char* s :
         {"room_cell", "room_cell_equipped", "room_check", "room_new_tag", "room_drawer",
          "room_drawer_up", "room_drawer_down", "button_pill_yellow", "coin", "ad_badge"})
        ContentNeeds::Sprite(s, who);
});

// Touches pass through these pictures, so an icon or badge laid over a cell does not take the
// press from the button below.
engine::UIImage* Sprite(GameObject* parent, const char* name, const char* sprite, Vec2 pos,
                        Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    auto* go = kit::Node(name, parent, anchor, pos, size);
    auto* img = kit::Picture(go, sprite);
    img->SetRaycastTarget(false);
    return img;
}

// Describes a vertical move between two offsets. With the default fades of 1 the opacity does not
// change, and equal offsets give a pure fade, as the scroll area uses.
MoveFadeSO SlideY(float from, float to, float duration, float fadeFrom = 1, float fadeTo = 1) {
    MoveFadeSO so;
    so.Duration = duration;
    so.UseY = true;
    so.FromY = from;
    so.ToY = to;
    so.FromFade = fadeFrom;
    so.ToFade = fadeTo;
    return so;
}

// The streamer at her desk in the outfit of the wardrobe.
engine::SkeletonGraphic* Streamer(GameObject* stage) {
    // Without the skeleton the room is built with no streamer, and the panel's _streamer stays
    // empty.
    if (!engine::AssetStore::Has<engine::SkeletonData>("streamer")) return nullptr;
    auto* go = engine::NewUIObject("Streamer", stage);
    engine::RectOf(go)->Stretch();
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    g->SetRaycastTarget(false);
    if (!g->SetSkeletonData(std::string("streamer"))) return nullptr;
    g->State().SetAnimation(0, "Idle", true);
    DecorItem::AddTo(go, TypeItemDecor::body);
    return g;
}

// The holder fixes the place on screen and the bar moves inside it, so the slide offsets are
// relative to the resting position.
void TopBar(GameObject* root, RoomDecorPanel* panel) {
    auto* holder = kit::Node("Top", root, {0.5f, 1}, {0, -40}, {1020, 170}, {0.5f, 1});
    auto* bar = kit::Panel("TopBar", holder, {0.5f, 0.5f}, {0, 0}, {1020, 170});
    engine::RectOf(bar)->Stretch();
    bar->AddComponent<engine::CanvasGroup>();
    auto* move = bar->AddComponent<MoveFade>();
    // The bar's lower edge rests 40 + 170 = 210 below the top of the screen, so an offset of 220
    // starts it 10 above the edge, fully out of view.
    move->_moveFadeIntro = SlideY(220, 0, 0.4f, 0, 1);
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = SlideY(0, 220, 0.25f, 1, 0);
    auto* anim = bar->AddComponent<UIAnim>();
    panel->_top = anim;
    auto* title = kit::Node("Title", bar, {0, 0.5f}, {40, 0}, {420, 110}, {0, 0.5f});
    kit::Label(title, "My Room", 64, kit::Ink, TextAnchor::MiddleLeft, true);
    auto* coins = CoinBarCtrl::Build(bar, {1, 0.5f}, {-170, 0}, 300, true);
    // With the pivot on the right, the coin bar ends 170 from the bar's edge and extends to the
    // left, away from the close button.
    engine::RectOf(coins->gameObject())->SetPivot({1, 0.5f});
    panel->_coinBarCtrl = coins;
    auto* close = kit::CloseButton(bar, {1, 0.5f}, {-80, 0}, 120);
    close->gameObject()->SetName("XBtn");
    panel->_xBtn = close;
}

// Builds the one cell that ListRoomDecorController::Init copies per item. Icon, price and frame
// states are placeholders here; the handles on the RoomItemSlot are how a copy is filled later.
RoomItemSlot* CellTemplate(GameObject* parent) {
    auto* root = kit::Node("Cell", parent, {0, 0.5f}, {0, 0}, {kCell, 280});
    auto* frame = kit::Picture(root, "room_cell");
    auto* cell = root->AddComponent<RoomItemSlot>();
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    button->SetTransition(engine::Transition::Scale);
    cell->buttonFrame = button;
    cell->_imageSkin = Sprite(root, "Icon", "room_bg_0_icon", {0, 28}, {170, 170});
    // The equipped frame has the cell's full size and carries the check mark as a child, so
    // showing or hiding the frame takes the mark along.
    auto* equipped = Sprite(root, "EquipFrame", "room_cell_equipped", {0, 0}, {kCell, 280});
    Sprite(equipped->gameObject(), "Check", "room_check", {90, 112}, {84, 84});
    cell->_equipFrame = equipped;
    auto* newTag = Sprite(root, "NewTag", "room_new_tag", {-64, 114}, {110, 54});
    kit::Label(newTag->gameObject(), "NEW", 30, engine::Color::White(), TextAnchor::MiddleCenter,
               true)
        ->SetOutline(kit::Ink, 3);
    newTag->gameObject()->SetActive(false);
    cell->_newTag = newTag;
    // The tag is a button of its own inside the cell's button, which keeps a press on the price
    // apart from a press on the cell.
    auto* tag = kit::Node("PriceTag", root, {0.5f, 0}, {0, 44}, {190, 68});
    auto* tagImg = kit::Picture(tag, "button_pill_yellow");
    auto* buy = tag->AddComponent<engine::Button>();
    buy->SetTargetGraphic(tagImg);
    buy->SetTransition(engine::Transition::Scale);
    cell->priceTag = tagImg;
    cell->buttonBuy = buy;
    Sprite(tag, "Coin", "coin", {-58, 3}, {54, 54});
    auto* price = kit::Node("Price", tag, {0.5f, 0.5f}, {22, 4}, {120, 60});
    cell->textPrice =
        kit::Label(price, "0", 38, engine::Color::White(), TextAnchor::MiddleCenter, true, "Text");
    cell->textPrice->SetOutline(kit::Ink, 4);
    cell->textPrice->SetBestFit(true, 24, 38);
    // The ad button is centred almost where the price tag is, at height 46 against 44. Both are
    // left switched on here, and they overlap if a cell shows them together.
    auto* ad = kit::Node("AdsBtn", root, {0.5f, 0}, {0, 46}, {110, 82});
    auto* adImg = kit::Picture(ad, "ad_badge");
    adImg->SetPreserveAspect(true);
    auto* ads = ad->AddComponent<engine::Button>();
    ads->SetTargetGraphic(adImg);
    ads->SetTransition(engine::Transition::Scale);
    cell->buttonAds = ads;
    root->SetActive(false);
    return cell;
}

// Builds the store in layers: a fixed strip, the drawer that slides within it, the fading scroll
// area and the row of cells. The toggle hangs on the strip and not on the drawer, so it stays in
// reach while the drawer is away.
void Drawer(GameObject* root, RoomDecorPanel* panel) {
    auto* store =
        kit::Node("Store", root, {0.5f, 0}, {0, kBannerClear}, {1080, kDrawerHeight}, {0.5f, 0});
    // The strip is stretched between the left and right screen edges. A width delta of 0 then
    // means exactly the parent's width, replacing the 1080 given above, while the height stays
    // fixed.
    engine::RectOf(store)->SetAnchors({0, 0}, {1, 0});
    engine::RectOf(store)->SetSizeDelta({0, kDrawerHeight});
    auto* drawer = engine::NewUIObject("Drawer", store);
    engine::RectOf(drawer)->Stretch(12, 0, 12, 0);
    auto* back = kit::Picture(drawer, "room_drawer");
    back->SetRaycastTarget(true); // touches on the drawer stay in it
    auto* slide = drawer->AddComponent<MoveNoFade>();
    // The travel is 430 + 190 + 40 = 660. The drawer's top rests 620 above the screen's bottom, so
    // it ends 40 below the edge.
    slide->_moveFadeIntro = SlideY(-(kDrawerHeight + kBannerClear + 40), 0, 0.4f);
    slide->_introEase = engine::Ease::OutBack;
    slide->_moveFadeOuttro = SlideY(0, -(kDrawerHeight + kBannerClear + 40), 0.3f);
    panel->_animPanel = drawer->AddComponent<UIAnim>();

    auto* scrollGo = engine::NewUIObject("Scroll", drawer);
    engine::RectOf(scrollGo)->Stretch(20, 40, 20, 70);
    scrollGo->AddComponent<engine::CanvasGroup>();
    auto* fade = scrollGo->AddComponent<MoveFade>();
    // The list fades in place, with no movement, separately from the sliding drawer.
    fade->_moveFadeIntro = SlideY(0, 0, 0.3f, 0, 1);
    fade->_moveFadeOuttro = SlideY(0, 0, 0.2f, 1, 0);
    panel->_scroll = scrollGo->AddComponent<UIAnim>();

    auto* listGo = engine::NewUIObject("ListRoomDecor", scrollGo);
    engine::RectOf(listGo)->Stretch();
    // Cells scrolled past the list's edges are clipped here.
    listGo->AddComponent<engine::RectMask>();
    auto* hit = listGo->AddComponent<engine::SolidRect>(); // drags between cells scroll
    hit->SetColor(engine::Color::Clear());
    auto* scroll = listGo->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The pivot on the left keeps the first cell in place while the row grows to the right. The
    // width of 100 is a placeholder that the size fitter replaces.
    auto* row = kit::Node("Holder", listGo, {0, 0.5f}, {0, 0}, {100, 300}, {0, 0.5f});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(22);
    layout->SetPadding({20, 20, 10, 10});
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    // The layout only positions the cells; they keep their own 240 by 280. With the padding of 10
    // above and below, that fills the row's height of 300.
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    // The row becomes as wide as its cells, which gives the scroll its range. Three cells need 20
    // + 3 * 240 + 2 * 22 + 20 = 804.
    row->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::FitMode::PreferredSize);
    scroll->SetContent(engine::RectOf(row));
    auto* list = listGo->AddComponent<ListRoomDecorController>();
    list->_content = row;
    // The template lives beside the row, not in it, so the layout does not reserve space for it.
    auto* templates = engine::NewUIObject("Templates", listGo);
    templates->SetActive(false);
    list->itemDecorTemplate = CellTemplate(templates);
    // CellTemplate returns the cell switched off. It is switched on again here because its
    // inactive parent already hides it, and a copy placed in the row does not inherit that parent.
    list->itemDecorTemplate->gameObject()->SetActive(true);
    panel->_roomDecorController = list;

    auto* toggle = kit::Node("DrawerBtn", store, {1, 1}, {-110, 10}, {180, 150});
    auto* img = kit::Picture(toggle, "room_drawer_down");
    auto* b = toggle->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    b->SetTransition(engine::Transition::Scale);
    auto* state = toggle->AddComponent<ImageState>();
    state->_image = img;
    // The picture starts as the down arrow, which is the _off sprite, so both must be changed
    // together.
    state->_on = engine::AssetStore::Find<engine::Sprite>("room_drawer_up");
    state->_off = engine::AssetStore::Find<engine::Sprite>("room_drawer_down");
    panel->_imageButton = state;
    panel->buttonOpen = b;
}

} // namespace

RoomDecorPanel* RoomDecorPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("RoomDecorPanel", canvas);
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<RoomDecorPanel>();
    // The room comes first because the streamer is attached to the stage it returns.
    RoomPieces room = BuildRoom(root);
    panel->_streamer = Streamer(room.stage);
    TopBar(root, panel);
    Drawer(root, panel);
    return panel;
}

// Builds the panel and also stores it in the manager's _roomDecorPanel handle.
RoomDecorPanel* RoomDecorPanel::BuildInto(UIManager& ui, GameObject* canvas) {
    RoomDecorPanel* panel = Build(canvas);
    ui._roomDecorPanel = panel;
    return panel;
}

} // namespace RoomDecor

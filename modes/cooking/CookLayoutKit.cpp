/*
 * Builds the shared parts of the recipe screens as trees of UI objects and wires their components
 * together. BottomBar hands back the holder that Picker is then built into, and both bars come
 * with an animation that slides them between a hidden and a rest height. Pickers, done buttons and
 * hint hands are returned inactive, for the screen to show when a step needs them. Where a main
 * picture is missing from the atlas, a flat colour usually stands in, so the layout still works
 * without one.
 */
#include "modes/cooking/CookLayoutKit.h"

#include "ui/BannerSafeArea.h"

#include "modes/common/StepBarCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/DecorItemSlot.h"
#include "shell/ScenesKit.h"
#include "ui/HintHand.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using engine::GameObject;
using engine::Vec2;

namespace cookkit {
namespace {

std::shared_ptr<const engine::Sprite> Find(const std::string& name) {
    // Find, not Get: logic-only runs have no atlas.
    return engine::AssetStore::Find<engine::Sprite>(name);
}

// A slide along y from `from` to `to` (anchored offsets from the rest position).
MoveFadeSO Slide(float from, float to, float duration) {
    MoveFadeSO so;
    so.Duration = duration;
    so.UseY = true;
    so.FromY = from;
    so.ToY = to;
    // Full opacity at both ends, so the bar moves without fading.
    so.FromFade = so.ToFade = 1;
    return so;
}

// Gives an object an intro from hiddenY to restY that overshoots slightly and settles, and a
// shorter outtro back that gathers speed. The outtro ends where the intro starts, so the two can
// be repeated without a jump.
UIAnim* Sliding(GameObject* go, float hiddenY, float restY) {
    auto* move = go->AddComponent<MoveNoFade>();
    move->_moveFadeIntro = Slide(hiddenY, restY, 0.45f);
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = Slide(restY, hiddenY, 0.35f);
    move->_outtroEase = engine::Ease::InQuad;
    return go->AddComponent<UIAnim>();
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Color color, Vec2 pos, Vec2 box) {
    auto* go = Node(name, parent, {0.5f, 0.5f}, pos, box);
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetBold(true);
    t->SetColor(color);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Overflow keeps a long price or level on one line instead of breaking it inside its box.
    t->SetWrap(engine::HorizontalWrap::Overflow);
    // Labels lie on top of buttons, so they must let the tap through to what is beneath.
    t->SetRaycastTarget(false);
    t->SetRichText(false);
    return t;
}

// Builds the slot that the picker's rows are made from. The parts are added from back to front,
// ending with the lock and the level text, so the order of these blocks matters as much as their
// positions.
DecorItemSlot* SlotTemplate(GameObject* holder) {
    auto* root = Node("Slot", holder, {0, 0.5f}, {0, 0}, {230, 260});
    auto* frame = kit::Picture(root, "slot_frame");
    if (!frame->GetSprite()) frame->SetColor(kit::Cream);
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    button->SetTransition(engine::Transition::Scale);
    auto* slot = root->AddComponent<DecorItemSlot>();
    slot->_button = button;
    // The whole slot takes the tap, the ring of its highlight and its ad badge's corner too: a
    // clear area over the union of what it draws (neighbours sit 26 apart, so they never meet).
    auto* hit = Node("HitArea", root, {0.5f, 0.5f}, {0, 0}, SlotHitSize);
    hit->AddComponent<engine::SolidRect>()->SetColor(engine::Color::Clear());
    slot->_highlight = Picture("Highlight", root, "slot_highlight", {0, 0}, {250, 280});
    slot->_icon = Picture("Icon", root, "", {0, 18}, {180, 180});
    engine::RectOf(slot->_icon->gameObject())->SetSizeDelta({180, 180});
    // The price tag: the price text's parent.
    // Its pill is drawn at its own proportions and scaled down to 176 x 66, so the ends stay
    // round; the coin sits on the left end, the price on the face.
    auto* tag = Node("PriceTag", root, {0.5f, 0}, {0, 34}, {400, 150});
    engine::RectOf(tag)->SetLocalScale(PriceTagScale);
    kit::Picture(tag, "button_pill_yellow")->SetRaycastTarget(false);
    Picture("Coin", tag, "coin", {-118, 7}, {123, 123});
    // Sizes here are before the tag's scale: 86 x 0.44 is about 38 on screen and the outline of 9
    // about 4, close to the level text's 36 and 4.
    slot->_priceTxt = Label(tag, "Price", "0", 86, engine::Color::White(), {40, 9}, {220, 136});
    slot->_priceTxt->SetOutline(kit::Ink, 9);
    slot->_adsIcon = Picture("AdBadge", root, "ad_badge", {72, 100}, {104, 78});
    // The lock covers the full 230 x 260 of the slot and comes after the price tag and badge, so
    // it shades them too.
    auto* lock = Node("Lock", root, {0.5f, 0.5f}, {0, 0}, {230, 260});
    auto* shade = kit::Picture(lock, "slot_lock");
    if (!shade->GetSprite()) shade->SetColor(kit::Ink.WithAlpha(0.55f));
    shade->SetRaycastTarget(false);
    Picture("LockIcon", lock, "lock", {0, 30}, {96, 110});
    slot->_lockOverlay = shade;
    // The level text hangs on the slot and not on the lock, so the two have to be shown and hidden
    // separately.
    slot->_levelRequire =
        Label(root, "LevelRequire", "Level 1", 36, engine::Color::White(), {0, -78}, {220, 56});
    slot->_levelRequire->SetOutline(kit::Ink, 4);
    root->SetActive(false);
    return slot;
}

} // namespace

GameObject* Node(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                 Vec2 pivot) {
    return kit::Node(name, parent, anchor, pos, size, pivot);
}

engine::UIImage* Picture(const std::string& name, GameObject* parent, const std::string& sprite,
                         Vec2 pos, Vec2 size, Vec2 anchor) {
    auto s = sprite.empty() ? nullptr : Find(sprite);
    // The native size is used only when the sprite was found and no width was given. A given size
    // is kept even when the sprite exists, and a missing sprite with no size leaves an empty box.
    Vec2 box = s && size.x <= 0 ? s->size : size;
    auto* go = Node(name, parent, anchor, pos, box);
    auto* img = go->AddComponent<engine::UIImage>();
    img->SetSprite(s);
    // The picture keeps its proportions inside the box, so a box of another shape does not distort
    // it.
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

engine::SkeletonGraphic* Skeleton(const std::string& name, GameObject* parent,
                                  const std::string& skeleton, Vec2 pos) {
    auto* go = Node(name, parent, {0.5f, 0.5f}, pos, {10, 10});
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    g->SetFit(engine::SkeletonFit::None);
    g->SetRaycastTarget(false);
    // A skeleton that is not in the store is left unset. The caller still gets a graphic it can
    // hold and place, just with nothing to draw.
    if (engine::AssetStore::Has<engine::SkeletonData>(skeleton)) g->SetSkeletonData(skeleton);
    return g;
}

void Backdrop(GameObject* panel) {
    auto* go = engine::NewUIObject("Backdrop", panel);
    engine::RectOf(go)->Stretch();
    auto* img = go->AddComponent<engine::UIImage>();
    img->SetSprite(Find("cook_backdrop"));
    if (!img->GetSprite()) img->SetColor(engine::Color::Hex(0xBDF0DD));
}

UIAnim* TopBar(GameObject* panel, const std::vector<std::string>& stepPictures,
               StepBarCtrl** stepBar, engine::Button** settings) {
    auto* top = Node("Top", panel, {0.5f, 1}, {0, 0}, {1080, TopBarHeight}, {0.5f, 1});
    // Node sets a single anchor point, and this spreads it over the full width of the panel. With
    // stretched anchors the width is counted relative to the parent, so the 0 below means as wide
    // as the panel.
    engine::RectOf(top)->SetAnchors({0, 1}, {1, 1});
    engine::RectOf(top)->SetSizeDelta({0, TopBarHeight});
    // Hidden at 300 + 60 = 360 above its rest, which clears the bar's own height with 60 to spare.
    auto* anim = Sliding(top, TopBarHeight + 60, 0);
    auto* barGo = Node("StepBar", top, {0.5f, 1}, {-60, -150}, {860, 150});
    auto* track = Node("Track", barGo, {0.5f, 0.5f}, {0, 0}, {720, 34});
    kit::Picture(track, "progress_back")->SetRaycastTarget(false);
    auto* bar = barGo->AddComponent<StepBarCtrl>();
    // The badges are spread evenly over the 720 wide track, from end to end. Four pictures give a
    // spacing of 240 and centres at -360, -120, 120 and 360; a single one gets a spacing of 0 and
    // sits at the left end.
    float spacing = stepPictures.size() > 1 ? 720.0f / (stepPictures.size() - 1) : 0;
    for (size_t i = 0; i < stepPictures.size(); ++i) {
        float x = -360 + spacing * static_cast<float>(i);
        auto* badge = Picture("Step" + std::to_string(i), barGo, "step_wait", {x, 0}, {150, 150});
        auto* icon = badge->gameObject()->AddComponent<StepIconCtrl>();
        icon->_icon = badge;
        // The order has to match the values of StepState, because the icon picks its picture by
        // state.
        icon->_stateSprites = {Find("step_wait"), Find("step_process"), Find("step_done")};
        Picture("Glyph", badge->gameObject(), stepPictures[i], {0, 4}, {96, 96});
        // Icons are stored in the order of stepPictures, and that index is the position later
        // passed to SetStateStep.
        bar->_stepIcons.emplace_back(icon);
    }
    *stepBar = bar;
    auto* gear = Node("SettingBtn", top, {1, 1}, {-96, -150}, {130, 130});
    auto* bg = kit::Picture(gear, "button_round_yellow");
    if (!bg->GetSprite()) bg->SetColor(kit::Butter);
    Picture("Gear", gear, "icon_gear", {0, 6}, {76, 76});
    auto* b = gear->AddComponent<engine::Button>();
    b->SetTargetGraphic(bg);
    b->SetTransition(engine::Transition::Scale);
    *settings = b;
    return anim;
}

UIAnim* BottomBar(GameObject* panel, GameObject** content) {
    auto* bottom = Node("Bottom", panel, {0.5f, 0}, {0, 0}, {1080, BottomBarHeight}, {0.5f, 0});
    engine::RectOf(bottom)->SetAnchors({0, 0}, {1, 0});
    engine::RectOf(bottom)->SetSizeDelta({0, BottomBarHeight});
    // It rests above the banner's strip, so no price tag or hint hand sits under the ad.
    auto* anim = Sliding(bottom, -(BottomBarHeight + 40), BannerSafeArea::Height);
    // Placed out of sight until a step slides it in.
    engine::RectOf(bottom)->SetAnchoredPosition({0, -(BottomBarHeight + 40)});
    auto* shelf = engine::NewUIObject("Shelf", bottom);
    // The negative margins let the shelf reach beyond the bar's own rectangle.
    engine::RectOf(shelf)->Stretch(-20, -40, -20, 0);
    auto* img = kit::Picture(shelf, "picker_shelf");
    if (!img->GetSprite()) img->SetColor(kit::Cream);
    *content = bottom;
    return anim;
}

// Builds a row of slots that scrolls sideways, clipped to the picker's rectangle. The row is
// created empty; the slots come later, when the layout component is given its items.
DecorItemSelectionLayout* Picker(const std::string& name, GameObject* bar) {
    auto* root = engine::NewUIObject(name, bar);
    engine::RectOf(root)->Stretch(24, 36, 24, 40);
    root->AddComponent<engine::RectMask>();
    auto* hit = root->AddComponent<engine::SolidRect>(); // takes the drags between slots
    hit->SetColor(engine::Color::Clear());
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Anchor and pivot are both at the middle of the left edge, so the holder grows to the right
    // as slots are added and the first slot stays in place.
    auto* holder = Node("Holder", root, {0, 0.5f}, {0, 0}, {100, 300}, {0, 0.5f});
    auto* row = holder->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(26);
    row->SetPadding({30, 30, 10, 10});
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Slots keep their own 230 x 260; the row only positions them.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    // The scroll range follows the holder's width, which has to grow with the slots. Three of them
    // need 3 x 230 + 2 x 26 = 742 plus the padding, not the 100 the holder starts with.
    holder->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::FitMode::PreferredSize);
    scroll->SetContent(engine::RectOf(holder));
    auto* picker = root->AddComponent<DecorItemSelectionLayout>();
    picker->_holder = holder;
    picker->_scrollRect = scroll;
    // The template lives outside the row so the layout never places it.
    auto* templates = engine::NewUIObject("Templates", root);
    templates->SetActive(false);
    picker->_slotTemplate = SlotTemplate(templates);
    // The template's own flag is on, and only its inactive parent keeps it out of sight.
    picker->_slotTemplate->gameObject()->SetActive(true);
    root->SetActive(false);
    return picker;
}

// The button's centre is 110 above the top of the resting bottom bar. At 150 tall its lower edge
// clears the bar by 35, so the pickers and the button can be used together.
engine::Button* DoneButton(GameObject* panel) {
    auto* go = Node("DoneBtn", panel, {0.5f, 0},
                    {0, BannerSafeArea::Height + BottomBarHeight + 110}, {300, 150});
    auto* img = kit::Picture(go, "button_pill_mint");
    if (!img->GetSprite()) img->SetColor(kit::Mint);
    Picture("Check", go, "icon_check", {0, 8}, {96, 96});
    auto* b = go->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    b->SetTransition(engine::Transition::Scale);
    go->SetActive(false);
    return b;
}

HintHand* Hand(const std::string& name, GameObject* panel) {
    auto* img = Picture(name, panel, HintHand::Sprite, {0, 0}, {160, 200});
    // The pivot lies near the top of the picture and left of its middle, about 58 and 192 in the
    // 160 x 200 box. Placing or turning the hand goes by that point and not by its centre.
    engine::RectOf(img->gameObject())->SetPivot({0.36f, 0.96f});
    auto* hand = img->gameObject()->AddComponent<HintHand>();
    hand->_image = img;
    img->gameObject()->SetActive(false);
    return hand;
}

} // namespace cookkit

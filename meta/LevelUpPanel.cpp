/*
 * Announces the player's new level, switches on that level's unlock cards one at a time, and
 * builds the widgets for both. ShowIntro activates the panel, resets text and cards and starts the
 * Reveal routine; the Continue button leads to OnBackHome, which hides the panel from a callback
 * of the UI manager. The two halves meet in _newFeatures: the layout code fills it by level and
 * the reveal looks up the player's level in it. Each card animates itself when activated, so the
 * reveal only has to switch it on.
 */
#include "meta/LevelUpPanel.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/ClickButton.h"
#include "ui/TransformTweenAnim.h"

#include <string>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Read from the save on each call. Without a data manager it is 0, a level for which Build makes
// no cards, so nothing is revealed.
int LevelUpPanel::PlayerLevel() {
    if (!DataManagerComponent::HasInstance()) return 0;
    return DataManagerComponent::Current()->LevelSavegame().Level;
}

// Build assigns the button after adding this component to an inactive root, so this has to run at
// the first activation, when the button is there. The click holds a handle instead of `this` and
// does nothing once the panel is destroyed.
void LevelUpPanel::Awake() {
    engine::Handle<LevelUpPanel> self(this);
    if (auto* b = _clickToContinueButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->OnBackHome();
        });
}

// The order matters: activation lets Awake wire the button, Clear hides cards left on by an
// earlier showing, and only then may the reveal switch cards on again.
void LevelUpPanel::ShowIntro(UICallback) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySoundEffect("levelup");
    gameObject()->SetActive(true);
    Clear();
    DisplayNewItem();
}

// The callback runs while the panel is still active; the panel then disappears at once, without an
// animation. A null callback is allowed.
void LevelUpPanel::ShowOuttro(UICallback onCompleted) {
    if (onCompleted) onCompleted();
    gameObject()->SetActive(false);
}

void LevelUpPanel::Clear() {
    if (auto* t = _levelTxt.Get()) t->SetText("Level " + std::to_string(PlayerLevel()));
    for (auto& [level, objects] : _newFeatures)
        for (auto& h : objects)
            if (auto* go = h.Get()) go->SetActive(false);
}

// A level without an entry, such as 7, shows just its number.
void LevelUpPanel::DisplayNewItem() {
    if (!_newFeatures.contains(PlayerLevel())) return;
    // A second intro restarts the reveal rather than running two.
    StopAllRoutines();
    StartRoutine(Reveal());
}

// The level is fixed before the first wait, so a level change during the reveal does not swap the
// cards. At level 2 the five cards are due roughly 0.1 s apart, the last after about half a
// second.
engine::Routine LevelUpPanel::Reveal() {
    int level = PlayerLevel();
    co_await engine::WaitSeconds{RevealDelay};
    auto it = _newFeatures.find(level);
    if (it == _newFeatures.end()) co_return;
    Objects objects = it->second; // the map may change while the reveal waits
    bool first = true;
    for (auto& h : objects) {
        // Tested before the wait, so an object that is already gone costs no delay. The handle is
        // looked up again after the wait because the object can be destroyed during it.
        if (!h) continue;
        if (!first) co_await engine::WaitSeconds{RevealDelay};
        if (auto* go = h.Get()) go->SetActive(true);
        first = false;
    }
}

// The panel hides only when the manager calls back, which may be later, behind the curtain. The
// handle covers the case that the panel is destroyed by then.
void LevelUpPanel::OnBackHome() {
    engine::Handle<LevelUpPanel> self(this);
    UIManager::Instance()->BackHome(
        [self] {
            if (auto* p = self.Get()) p->ShowOuttro(nullptr);
        },
        nullptr);
}

// ------------------------------------------------------------------------------------ layout

namespace {

// One card of the unlock row. `name` becomes the node's name with "Unlock" added, and `color`
// completes the sprite name "button_pill_...", so it must be a colour for which such a pill
// exists.
struct Unlock {
    const char* name;
    const char* label;
    const char* sprite;
    const char* color;         // the card's pill
    const char* lid = nullptr; // a second picture on top (the gift box's lid and bow)
};

// The home screen's level gates: level 2 opens the supermarket, canteen, part-time job, wardrobe
// and daily login; level 3 room decoration, blind bags and mail.
const Unlock kLevel2[] = {
    {"Supermarket", "Shop", "hub_icon_shop", "mint"},
    {"Canteen", "Canteen", "hub_icon_canteen", "yellow"},
    {"PartTimeJob", "Part-time", "hub_icon_parttime", "sky"},
    {"Wardrobe", "Wardrobe", "streamer_hat1", "pink"},
    {"DailyLogin", "Daily Gift", "hub_icon_gift", "mint", "hub_icon_gift_lid"}};
const Unlock kLevel3[] = {{"RoomDecor", "Room", "heart", "pink"},
                          {"BlindBag", "Blind Bag", "hub_icon_blindbag", "sky"},
                          {"Mail", "Mail", "speech_bubble", "yellow"}};

// Grows the object from nothing to full size each time it becomes active. OutBack shoots slightly
// past full size before it settles.
void PopOnShow(GameObject* go, float duration, engine::Ease ease) {
    auto* pop = go->AddComponent<TransformTweenAnim>();
    pop->_type = TweenType::Scale;
    pop->_fromValue = {0, 0, 1};
    pop->_toValue = {1, 1, 1};
    pop->_duration = duration;
    pop->_ease = ease;
    pop->_playOnActive = true;
}

// The tag's pill is drawn at its own proportions and scaled down, so its ends stay round
// instead of squashing into a lozenge at card size.
constexpr float kTagScale = 0.46f;
constexpr Vec2 kTagSize{374, 160}; // before the scale: about 172 x 74 on the card

// `x` is the card's distance from the middle of the row. Nothing on the card takes presses, as
// each picture has its raycast target turned off.
GameObject* UnlockCard(GameObject* row, const Unlock& u, float x) {
    auto* card = kit::Node(std::string(u.name) + "Unlock", row, {0.5f, 0.5f}, {x, 0}, {176, 230});
    kit::Picture(card, "panel")->SetRaycastTarget(false);
    // Hangs 22 below the card's top and ends at 142. The tag's top edge is 230 - 14 - 74 = 142
    // below it too, so the two meet without overlapping.
    auto* icon = kit::Node("Icon", card, {0.5f, 1}, {0, -22}, {130, 120}, {0.5f, 1});
    if (u.lid) {
        // The whole gift: the box with its lid and bow on top, both inside the icon's box.
        auto* body = kit::Node("Box", icon, {0.5f, 0.5f}, {0, -24}, {88, 73});
        // The lid's lower edge is at 32 - 28 = 4 and the box's upper edge at -24 + 36.5 = 12.5, so
        // the lid covers the rim of the box and leaves no gap.
        auto* lid = kit::Node("Lid", icon, {0.5f, 0.5f}, {0, 32}, {104, 56});
        for (auto [go, sprite] : {std::pair{body, u.sprite}, std::pair{lid, u.lid}}) {
            auto* img = kit::Picture(go, sprite);
            img->SetPreserveAspect(true);
            img->SetRaycastTarget(false);
        }
    } else {
        auto* img = kit::Picture(icon, u.sprite);
        img->SetPreserveAspect(true);
        img->SetRaycastTarget(false);
    }
    // The pivot is at the bottom edge, so scaling the tag down keeps that edge 14 above the
    // card's.
    auto* tag = kit::Node("Tag", card, {0.5f, 0}, {0, 14}, kTagSize, {0.5f, 0});
    engine::RectOf(tag)->SetLocalScale(kTagScale);
    kit::Picture(tag, std::string("button_pill_") + u.color)->SetRaycastTarget(false);
    auto* label = kit::Label(tag, u.label, 64, engine::Color::White(), TextAnchor::MiddleCenter,
                             true, "Label");
    // On the pill's face: off the outer half of its round ends, above its shadow.
    engine::RectOf(label->gameObject())->Stretch(44, 26, 44, 8);
    label->SetOutline(kit::Ink, 7);
    // These sizes are before the tag's scale: 64 appears as about 29 on the card, and a long label
    // may shrink to 40, about 18.
    label->SetBestFit(true, 40, 64);
    PopOnShow(card, 0.35f, engine::Ease::OutBack);
    return card;
}

template <size_t N>
LevelUpPanel::Objects UnlockRow(GameObject* parent, const char* name, const Unlock (&cards)[N]) {
    // Both rows sit at the same place, which works because only the cards of one level are
    // switched on.
    auto* row = kit::Node(name, parent, {0.5f, 0.5f}, {0, -200}, {960, 240});
    LevelUpPanel::Objects objects;
    // Cards are 176 wide, which leaves 12 between neighbours.
    float gap = 188;
    // Centres the row for any N: five cards go to -376, -188, 0, 188 and 376, three to -188, 0 and
    // 188. Dividing by 2.0f keeps the half steps an even N needs and makes the subtraction a float
    // one, so it can go below zero.
    for (size_t i = 0; i < N; ++i)
        objects.emplace_back(UnlockCard(row, cards[i], (i - (N - 1) / 2.0f) * gap));
    return objects;
}

void Badge(GameObject* card, LevelUpPanel* panel) {
    // Created before the badge and centred on the same point, so the rays lie behind it.
    auto* rays = kit::Node("Rays", card, {0.5f, 0.5f}, {0, 390}, {640, 640});
    auto* raysImg = kit::Picture(rays, "fx_rays", engine::Color{1, 1, 1, 0.9f});
    raysImg->SetPreserveAspect(true);
    raysImg->SetRaycastTarget(false);
    auto* spin = rays->AddComponent<TransformTweenAnim>();
    // One full turn in 12 s at constant speed. Start and end look the same, so the repeat has no
    // visible jump.
    spin->_type = TweenType::LocalRotate;
    spin->_fromValue = {0, 0, 0};
    spin->_toValue = {0, 0, -360};
    spin->_duration = 12;
    spin->_ease = engine::Ease::Linear;
    spin->_loopCount = -1;
    spin->_playOnActive = true;

    auto* badge = kit::Node("LevelBadge", card, {0.5f, 0.5f}, {0, 390}, {250, 266});
    kit::Picture(badge, "level_badge")->SetPreserveAspect(true);
    auto* star = kit::Node("Star", badge, {0.5f, 0.5f}, {0, 6}, {130, 130});
    kit::Picture(star, "xp_star")->SetPreserveAspect(true);
    PopOnShow(badge, 0.5f, engine::Ease::OutBack);

    auto* title = kit::Node("Title", card, {0.5f, 0.5f}, {0, 170}, {900, 130});
    auto* t = kit::Label(title, "Level Up!", 104, kit::Butter, TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 6);
    auto* level = kit::Node("LevelTxt", card, {0.5f, 0.5f}, {0, 60}, {700, 90});
    // The text is a placeholder; Clear writes the real level at every intro.
    panel->_levelTxt = kit::Label(level, "Level 1", 66, kit::Pink, TextAnchor::MiddleCenter, true);
    panel->_levelTxt->SetOutline(kit::Ink, 4);
}

} // namespace

LevelUpPanel* LevelUpPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("LevelUpPanel", canvas);
    engine::RectOf(root)->Stretch();
    // Switched off before the component is added, so Awake waits until the panel is first shown
    // and all its handles are set.
    root->SetActive(false);
    auto* dim = engine::NewUIObject("Overlay", root);
    // Negative margins carry the dimming 200 units past the root on every side.
    engine::RectOf(dim)->Stretch(-200, -200, -200, -200);
    dim->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.62f));
    auto* panel = root->AddComponent<LevelUpPanel>();

    auto* card = kit::Panel("Card", root, {0.5f, 0.5f}, {0, -90}, {1000, 1120});
    PopOnShow(card, 0.4f, engine::Ease::OutBack);
    Badge(card, panel);

    auto* note = kit::Node("NewUnlockTxt", card, {0.5f, 0.5f}, {0, -30}, {880, 70});
    kit::Label(note, "Your channel is growing!", 44, kit::SoftInk, TextAnchor::MiddleCenter, true);
    panel->_newUnlockTxt = note;
    // The key is the level that reveals the row, and the order of the array is the order of the
    // reveal.
    panel->_newFeatures[2] = UnlockRow(card, "Level2Unlocks", kLevel2);
    panel->_newFeatures[3] = UnlockRow(card, "Level3Unlocks", kLevel3);

    auto* cont = kit::PillButton("ClickToContinueBtn", card, "mint", {0.5f, 0}, {0, 56}, {520, 160},
                                 "Continue", 60);
    // With the pivot at the bottom, the 56 is measured to the button's lower edge.
    engine::RectOf(cont->gameObject())->SetPivot({0.5f, 0});
    cont->gameObject()->AddComponent<ClickButton>();
    panel->_clickToContinueButton = cont;
    return panel;
}

LevelUpPanel* LevelUpPanel::BuildInto(UIManager& ui, GameObject* canvas) {
    auto* panel = Build(canvas);
    ui._levelUpPanel = panel;
    return panel;
}

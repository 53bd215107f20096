/*
 * Builds the tutorial and finish popups in code and wires their single buttons. Both use Frame()
 * for the dimmed backdrop and the animated card, then add their own lines, icons and button. Each
 * root is switched off before its popup component is added, because Awake() hooks up a button that
 * Build() assigns only at the end. Control leaves through callbacks: the tutorial runs _action
 * when play is pressed, and the finish popup runs onQuit when the player goes home.
 */
#include "modes/parttime/PartTimeJobPopups.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/AudioManager.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

void Effect(const std::string& clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySoundEffect(clip);
}

// The dimmed overlay and a card that rises and fades in (the popup's intro and outro).
GameObject* Frame(GameObject* root, Popup* popup, Vec2 cardSize) {
    auto* overlay = engine::NewUIObject("Overlay", root);
    engine::RectOf(overlay)->Stretch(-200, -200, -200, -200);
    overlay->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.6f));
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    auto* fade = overlay->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.2f;
    fade->_playOnActive = true;
    popup->_overlay = group;

    // The holder carries the card's place on the screen, 60 above the centre, so the card's own
    // movement can end at a plain 0.
    auto* holder = kit::Node("Holder", root, {0.5f, 0.5f}, {0, 60}, cardSize);
    auto* card = kit::Panel("Card", holder, {0.5f, 0.5f}, {0, 0}, cardSize);
    card->AddComponent<engine::CanvasGroup>();
    auto* move = card->AddComponent<MoveFade>();
    MoveFadeSO in;
    in.Duration = 0.35f;
    in.UseY = true;
    in.FromY = -160;
    in.ToY = 0;
    in.FromFade = 0;
    in.ToFade = 1;
    // Starts as a copy so that UseY carries over, then swaps the ends: the card goes from 0 back
    // to -160 while it fades from 1 to 0.
    MoveFadeSO out = in;
    out.Duration = 0.25f;
    out.FromY = 0;
    out.ToY = -160;
    out.FromFade = 1;
    out.ToFade = 0;
    move->_moveFadeIntro = in;
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = out;
    auto* anim = card->AddComponent<UIAnim>();
    anim->_blockButtonOnPlay = true;
    popup->_popup = anim;
    popup->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    return card;
}

engine::Text* Line(GameObject* parent, const std::string& name, const std::string& text, int size,
                   Vec2 pos, Vec2 box, engine::Color colour = kit::Ink,
                   TextAnchor align = TextAnchor::MiddleCenter) {
    // Anchored to the top centre of the parent, so a negative y moves the line down the card.
    auto* go = kit::Node(name, parent, {0.5f, 1}, pos, box);
    auto* t = kit::Label(go, text, size, colour, align, true);
    // Long text shrinks to fit its box, but not below 20, and short text doesn't grow past the
    // size asked for.
    t->SetBestFit(true, 20, size);
    return t;
}

GameObject* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                 Vec2 size) {
    auto* go = kit::Node(name, parent, {0.5f, 1}, pos, size);
    auto* img = kit::Picture(go, sprite);
    img->SetPreserveAspect(true);
    // The icons are decoration and must not catch taps meant for something else.
    img->SetRaycastTarget(false);
    return go;
}

} // namespace

// ------------------------------------------------------------------------------------ tutorial

void TutorialPartTimeJobPopup::Awake() {
    LoadReferences(); // no hide buttons: the shift starts from the play button only
    // The click handler holds a handle instead of the bare pointer, so a click after the popup is
    // gone does nothing.
    engine::Handle<TutorialPartTimeJobPopup> self(this);
    if (auto* b = _playButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->OnPlay();
        });
}

void TutorialPartTimeJobPopup::OnPlay() {
    // Copied first, so the call below still has its target if hiding the popup or starting the
    // shift replaces _action. The popup is told to hide before the action runs.
    auto action = _action;
    HidePopup(nullptr);
    if (action) action();
}

TutorialPartTimeJobPopup* TutorialPartTimeJobPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("TutorialPartTimeJobPopup", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    auto* popup = root->AddComponent<TutorialPartTimeJobPopup>();
    auto* card = Frame(root, popup, {900, 1080});
    Line(card, "Title", "Part-time Job", 76, {0, -100}, {800, 120}, kit::Pink)
        ->SetOutline(kit::Ink, 5);
    // How a shift goes, in three pictures.
    struct Step {
        const char* icon;
        const char* text;
    };
    // The 8 seconds here, like the 100 coins and six customers further down, are plain text. They
    // don't follow PartTimeJobPanel::OrderSeconds or the payouts, so change them together.
    const Step steps[] = {{"speech_bubble", "A customer shows an order"},
                          {"donut", "Tap the foods in the order shown"},
                          {"icon_timer", "Be quick: 8 seconds each!"}};
    for (int i = 0; i < 3; ++i) {
        // The three steps sit 170 apart, at -250, -420 and -590 from the top of the card.
        float y = -250.0f - 170 * i;
        Icon(card, "StepIcon", steps[i].icon, {-300, y}, {130, 130});
        Line(card, "StepText", steps[i].text, 44, {80, y}, {560, 120}, kit::Ink,
             TextAnchor::MiddleLeft);
    }
    Line(card, "Reward", "100 coins for every customer served.\nServe all six for a VIP!", 40,
         {0, -780}, {800, 130}, kit::SoftInk);
    auto* play =
        kit::PillButton("PlayBtn", card, "mint", {0.5f, 0}, {0, 120}, {440, 160}, "Play!", 64);
    popup->_playButton = play;
    return popup;
}

// ------------------------------------------------------------------------------------ finish

void FinishPartTimeJobPopup::Awake() {
    LoadReferences(); // no hide buttons: the way out is the quit button
    // A handle again, so the button can't reach a popup that no longer exists.
    engine::Handle<FinishPartTimeJobPopup> self(this);
    if (auto* b = _quitButton.Get())
        b->onClick.Add([self] {
            if (auto* p = self.Get()) p->OnQuit();
        });
}

// Fills in the totals before the popup opens; 600 and 100 give a last row of 700. The sum is
// worked out here, so callers pass only the two parts.
void FinishPartTimeJobPopup::ShowFinish(int total, int totalVip) {
    Effect("done");
    if (auto* t = _textTotalReward.Get()) t->SetText(std::to_string(total));
    if (auto* t = _textTotalVip.Get()) t->SetText(std::to_string(totalVip));
    if (auto* t = _textTotal.Get()) t->SetText(std::to_string(total + totalVip));
    Effect(_sfxPrint);
    // Hidden until the popup has opened, so the player can't leave halfway through the intro. The
    // callback below brings it back, which also undoes the hiding done by OnQuit() after an
    // earlier shift.
    if (auto* q = _quitButton.Get()) q->gameObject()->SetActive(false);
    engine::Handle<FinishPartTimeJobPopup> self(this);
    ShowPopup([self] {
        if (auto* p = self.Get())
            if (auto* q = p->_quitButton.Get()) q->gameObject()->SetActive(true);
    });
}

void FinishPartTimeJobPopup::OnQuit() {
    // With the button gone, a second tap can't run onQuit twice.
    if (auto* q = _quitButton.Get()) q->gameObject()->SetActive(false); // one way home
    if (onQuit) onQuit();
}

FinishPartTimeJobPopup* FinishPartTimeJobPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("FinishPartTimeJobPopup", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    auto* popup = root->AddComponent<FinishPartTimeJobPopup>();
    auto* card = Frame(root, popup, {880, 980});
    Line(card, "Title", "Shift over!", 80, {0, -100}, {800, 120}, kit::Pink)
        ->SetOutline(kit::Ink, 5);
    struct Row {
        const char* name;
        const char* label;
        const char* icon;
    };
    const Row rows[] = {{"Customers", "Customers", "coin"},
                        {"Vip", "VIP bonus", "vip_star"},
                        {"Total", "Total", "coin"}};
    // Filled in the order of the rows above; the three assignments after the loop depend on it, so
    // reorder both together.
    engine::Text* values[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Rows at -260, -410 and -560. The rule above the total is drawn at -560 + 75 = -485,
        // halfway between the last two.
        float y = -260.0f - 150 * i;
        if (i == 2) {
            auto* rule = kit::Node("Rule", card, {0.5f, 1}, {0, y + 75}, {700, 8});
            rule->AddComponent<engine::SolidRect>()->SetColor(kit::Ink.WithAlpha(0.25f));
        }
        auto* row = kit::Node(rows[i].name, card, {0.5f, 1}, {0, y}, {740, 120});
        auto* label = kit::Node("Label", row, {0, 0.5f}, {0, 0}, {380, 110}, {0, 0.5f});
        kit::Label(label, rows[i].label, i == 2 ? 56 : 48, i == 2 ? kit::Ink : kit::SoftInk,
                   TextAnchor::MiddleLeft, true);
        auto* icon = kit::Node("Icon", row, {1, 0.5f}, {0, 0}, {96, 96}, {1, 0.5f});
        kit::Picture(icon, rows[i].icon)->SetPreserveAspect(true);
        // Its right edge is 110 in from the row's end, which clears the 96 wide icon and leaves a
        // gap of 14.
        auto* value = kit::Node("Value", row, {1, 0.5f}, {-110, 0}, {240, 110}, {1, 0.5f});
        values[i] =
            kit::Label(value, "0", i == 2 ? 64 : 54, kit::Ink, TextAnchor::MiddleRight, true);
    }
    popup->_textTotalReward = values[0];
    popup->_textTotalVip = values[1];
    popup->_textTotal = values[2];
    popup->_quitButton =
        kit::PillButton("QuitBtn", card, "pink", {0.5f, 0}, {0, 120}, {440, 160}, "Home", 64);
    return popup;
}

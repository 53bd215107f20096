/*
 * Builds a modal rating dialog in code and reports one choice through a callback. Open creates the
 * object tree and wires the buttons: a star leads to Rate, which fills the stars and starts a
 * countdown, and Update calls Choose when it runs out; the "Not now" button calls Choose directly.
 * Choose is the single exit, and chosen_ makes sure the callback runs at most once.
 */
#include "services/ReviewDialog.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <string>

namespace services {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kSortOrder = 31000; // above the game, below ads
constexpr Color kInk = Color::Hex(0x4A2F2A);
constexpr Color kSoftInk = Color::Hex(0x8A6A62);
constexpr Color kCream = Color::Hex(0xFFF7EC);
constexpr Vec2 kCentre{0.5f, 0.5f};

// Creates the canvas on first use and shares it between dialogs. It is held through a handle and
// tested on each call, so a new one is built whenever the handle is empty.
GameObject* Root() {
    static engine::Handle<engine::Canvas> canvas;
    if (!canvas) {
        engine::Canvas* c = engine::NewCanvas("ReviewCanvas", kSortOrder);
        c->gameObject()->DontDestroyOnLoad();
        canvas = c;
    }
    return canvas->gameObject();
}

GameObject* Node(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Place(anchor, pos, size);
    return go;
}

// A picture of the game's art, nine-sliced when the art has borders; a plain tint stands in
// where no atlas is loaded (logic-only runs).
engine::UIImage* Picture(GameObject* go, const std::string& sprite, Color fallback,
                         bool hits = false) {
    auto* img = go->AddComponent<engine::UIImage>();
    img->SetRaycastTarget(hits);
    if (auto s = engine::AssetStore::Find<engine::Sprite>(sprite)) {
        // Read before the sprite is moved into the image on the next line, after which s must not
        // be used.
        bool sliced = s->border[0] > 0 || s->border[1] > 0 || s->border[2] > 0 || s->border[3] > 0;
        img->SetSprite(std::move(s));
        if (sliced) img->SetType(engine::ImageType::Sliced);
    } else {
        img->SetColor(fallback);
    }
    return img;
}

// Fills its parent with centred bold text. The text takes no raycasts, so a tap on a caption
// reaches the button graphic behind it.
engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size,
                    Color colour) {
    GameObject* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Stretch();
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetBold(true);
    t->SetColor(colour);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

// The starting scale is set at once, not by the tween, so a delayed node waits at its small size
// instead of showing full size and then jumping. OutBack overshoots 1 slightly before it settles.
void Pop(engine::RectTransform* rt, float from, float seconds, float delay = 0) {
    rt->SetLocalScale(from);
    engine::DOScale(rt, 1.0f, seconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetLink(rt->gameObject());
}

} // namespace

// The returned dialog belongs to its game object, which Choose destroys, so a caller must not keep
// the plain pointer beyond the choice.
ReviewDialog* ReviewDialog::Open(std::function<void(int)> onChoice) {
    GameObject* go = engine::NewUIObject("ReviewDialog", Root());
    engine::RectOf(go)->Stretch();
    auto* dialog = go->AddComponent<ReviewDialog>();
    dialog->onChoice_ = std::move(onChoice);

    // The game dims under it, as under every popup, and takes no taps.
    GameObject* veil = engine::NewUIObject("Veil", go);
    engine::RectOf(veil)->Stretch(-200, -200, -200, -200);
    auto* dim = veil->AddComponent<engine::SolidRect>();
    dim->SetColor(kInk.WithAlpha(0.55f));
    dim->SetRaycastTarget(true);

    GameObject* panel = Node("Panel", go, kCentre, {0, -10}, {880, 700});
    Picture(panel, "panel", kCream, true);
    Pop(engine::RectOf(panel), 0.8f, 0.3f);

    // A heart badge sitting on the panel's top edge.
    GameObject* badge = Node("Badge", panel, {0.5f, 1}, {0, 0}, {190, 190});
    Picture(badge, "button_round_pink", Color::Hex(0xF59AB0));
    GameObject* heart = Node("Heart", badge, kCentre, {0, 8}, {114, 104}); // the art's proportions
    Picture(heart, "heart", Color::Hex(0xFF6F93));
    Pop(engine::RectOf(badge), 0.4f, 0.35f, 0.1f);

    GameObject* title = Node("Title", panel, {0.5f, 1}, {0, -170}, {800, 96});
    Label(title, "Text", "Enjoying Nomcast?", 66, kInk);
    GameObject* sub = Node("Subtitle", panel, {0.5f, 1}, {0, -252}, {800, 64});
    Label(sub, "Text", "Tap a star to rate the game", 42, kSoftInk);

    for (int i = 1; i <= 5; ++i) {
        std::string name = "Star" + std::to_string(i);
        // Centres the row on the third star: offsets run -300, -150, 0, 150, 300, and with stars
        // 140 wide that leaves gaps of 10.
        GameObject* star = Node(name.c_str(), panel, kCentre, {(i - 3) * 150.0f, -40}, {140, 140});
        engine::UIImage* img = Picture(star, StarEmpty, Color::Hex(0xF6E6D4), true);
        dialog->stars_[static_cast<size_t>(i - 1)] = img;
        auto* b = star->AddComponent<engine::Button>();
        b->SetTargetGraphic(img);
        // The button sits below the dialog's own object in the tree, so capturing the plain dialog
        // pointer ties it to an object that is destroyed together with the button.
        b->onClick.Add([dialog, i] { dialog->Rate(i); });
        // The stars appear from left to right, with delays from 0.20 for the first to 0.40 for the
        // fifth.
        Pop(engine::RectOf(star), 0.3f, 0.3f, 0.15f + 0.05f * static_cast<float>(i));
    }

    GameObject* later = Node("NotNowBtn", panel, {0.5f, 0}, {0, 130}, {400, 140});
    engine::UIImage* pill = Picture(later, "button_pill_sky", Color::Hex(0x8FD0F5), true);
    engine::Text* text = Label(later, "Text", "Not now", 52, Color::White());
    engine::RectOf(text->gameObject())->Stretch(0, 10, 0, 0); // the pill's shadow is below
    text->SetOutline(kInk, 4);
    auto* b = later->AddComponent<engine::Button>();
    b->SetTargetGraphic(pill);
    b->onClick.Add([dialog] { dialog->Choose(0); });
    return dialog;
}

// Only the first tap counts; later ones during the pause change neither the rating nor the
// countdown. Values outside 1 to 5 are clamped, so 0 gives 1 and 9 gives 5.
void ReviewDialog::Rate(int stars) {
    if (chosen_ || rated_ > 0) return;
    rated_ = std::clamp(stars, 1, 5);
    left_ = RatedPause;
    for (int i = 0; i < rated_; ++i) {
        engine::UIImage* img = stars_[static_cast<size_t>(i)].Get();
        if (!img) continue;
        if (auto s = engine::AssetStore::Find<engine::Sprite>(StarFull))
            img->SetSprite(std::move(s));
        else
            img->SetColor(Color::Hex(0xFFD86B));
        // Each star starts 0.04 after the one before. For five stars the last ends at 0.16 + 0.25
        // = 0.41, just inside the RatedPause of 0.45.
        Pop(img->Rect(), 0.7f, 0.25f, 0.04f * static_cast<float>(i));
    }
}

void ReviewDialog::Update() {
    if (chosen_ || rated_ == 0) return;
    // Unscaled time keeps the countdown going when the game's time scale is zero.
    left_ -= engine::Time::UnscaledDeltaTime();
    if (left_ <= 0) Choose(rated_);
}

// May also be called during the pause after a tap: with four stars filled, "Not now" closes the
// dialog and reports 0.
void ReviewDialog::Choose(int stars) {
    if (chosen_) return;
    chosen_ = true;
    // The callback is moved out of the component before its object is destroyed, so the call below
    // does not depend on the member. chosen_ is already set, so a callback that calls back into
    // the dialog has no effect.
    auto fn = std::move(onChoice_);
    GameObject::Destroy(gameObject());
    if (fn) fn(std::clamp(stars, 0, 5));
}

} // namespace services

// Every engine widget on one warm pastel screen: buttons, toggles, sliders, a progress bar,
// filled pictures, texts, input fields, a scroll view, layout groups, particles, an animated
// prop and one moving dot per ease. Its pictures are drawn here in code (rounded panels, circles,
// soft shadows), so the gallery needs no art.
#include "app/demos/Demo.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FrameCapture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

#include <cmath>
#include <memory>
#include <string>

namespace {
using namespace engine;

// The palette: warm pastels and one dark ink for text.
const Color kBackground = Color::Hex(0xFCE3D2);
// Also painted over the middle of the radial dials, where it makes the discs look like rings cut
// out of the card.
const Color kCard = Color::Hex(0xFFF8F0);
const Color kInk = Color::Hex(0x5A3D45);
const Color kSoftInk = Color::Hex(0x9A7F86);
const Color kPink = Color::Hex(0xF59AB0);
const Color kMint = Color::Hex(0x7FD3B8);
const Color kButter = Color::Hex(0xFFD27A);
const Color kSky = Color::Hex(0x96CFF0);
const Color kLavender = Color::Hex(0xC3B1E8);
const Color kCoral = Color::Hex(0xF4978E);
const Color kTrack = Color::Hex(0xF1DDD3);

// Scales the three colour channels and keeps alpha, so a see-through colour stays just as
// see-through.
Color Darker(Color c, float k = 0.78f) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// ------------------------------------------------------------------ pictures drawn in code

// Coverage of a rounded box of half-size h and corner radius r at p (antialiased over a pixel).
float RoundedCoverage(Vec2 p, Vec2 h, float r, float soft) {
    // Measures how far p lies beyond the centre of the nearest corner circle. Taking absolute
    // values folds the four corners into one.
    Vec2 q{std::fabs(p.x) - (h.x - r), std::fabs(p.y) - (h.y - r)};
    float outside = Vec2(std::max(q.x, 0.0f), std::max(q.y, 0.0f)).Length();
    // d is the signed distance to the edge: negative inside, zero on it, positive outside. With h
    // = (30, 30) and r = 10, the point (30, 0) gives q = (10, -20), outside = 10 and d = 0.
    float d = outside + std::min(std::max(q.x, q.y), 0.0f) - r;
    // Turns the distance into alpha over a band soft wide, centred on the edge: half covered at d
    // = 0, full from -soft / 2 inwards and none from soft / 2 outwards.
    return Clamp01(0.5f - d / soft);
}

// Draws a white shape whose outline is in the alpha channel alone. Colour comes later from the
// image's tint, so one picture serves widgets of many colours.
std::shared_ptr<Sprite> Rounded(const char* name, int w, int h, float radius, float soft) {
    Image img;
    img.width = w;
    img.height = h;
    // Starts as opaque white; the loop below overwrites just the fourth byte of each pixel.
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    Vec2 half{w * 0.5f, h * 0.5f};
    float inset = soft > 1 ? soft : 0.5f; // a soft edge needs room to fade out
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at the pixel's centre, measured from the middle of the picture, so the shape
            // comes out the same on both sides.
            Vec2 p{x + 0.5f - half.x, y + 0.5f - half.y};
            float a = RoundedCoverage(p, {half.x - inset, half.y - inset}, radius, soft);
            // A smoothstep curve: 0.25 becomes about 0.16 and 0.5 stays 0.5, which eases both ends
            // of the fade. It also runs for the crisp shapes, whose soft is just above 1.
            if (soft > 1) a = a * a * (3 - 2 * a); // a gentle falloff for shadows
            img.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    auto s = FrameCapture::SpriteFromImage(img, name);
    // The border covers the rounded corner and its margin, so slicing stretches the straight
    // middle and leaves the corners alone. For "round" it is 22 + 1.2 = 23.2 of the picture's 64.
    if (s) s->border = {radius + inset, radius + inset, radius + inset, radius + inset};
    return s;
}

// The white shapes shared by the widgets. The two bars have shapes of their own because the filled
// pictures are drawn without slicing.
struct Sprites {
    std::shared_ptr<Sprite> round, pill, circle, shadow, hbar, vbar;
};
// Filled at the start of the demo, before any card is built; Paint gives an image with a null
// sprite no shape.
Sprites g_sprites;

// ------------------------------------------------------------------ building blocks

// A rect placed by its top-left corner, in its parent's top-left coordinates (y down).
GameObject* At(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = NewUIObject(name, parent);
    // Anchor and pivot are the parent's and the rect's top left corners, and y is negated because
    // the engine counts upwards: y = 134 becomes -134.
    RectOf(go)->Place({0, 1}, {x, -y}, {w, h}, {0, 1});
    return go;
}

// Gives the object its tinted picture. With a null sprite the type is left alone and the image is
// a plain rect, which the invisible hit areas use.
UIImage* Paint(GameObject* go, Color c, const std::shared_ptr<Sprite>& sprite) {
    auto* img = go->AddComponent<UIImage>();
    img->SetColor(c);
    img->SetSprite(sprite);
    // Sliced suits most widgets, as they stretch a small picture. Callers that want Simple or
    // Filled must set the type after this call, or it is overwritten here.
    if (sprite) img->SetType(ImageType::Sliced);
    return img;
}

Text* Label(GameObject* parent, const std::string& s, int size, Color c,
            TextAnchor align = TextAnchor::MiddleCenter, bool bold = false) {
    GameObject* go = NewUIObject("Text", parent);
    // The text fills its parent, so the alignment places it within the whole widget.
    RectOf(go)->Stretch();
    auto* t = go->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(align);
    t->SetBold(bold);
    // Text lies on top of the widget it names; if it took pointer hits, it would stand between the
    // finger and the button or toggle.
    t->SetRaycastTarget(false);
    return t;
}

// The same text set up in a rect of its own, for captions that don't fill their parent.
Text* LabelAt(GameObject* parent, const std::string& s, float x, float y, float w, float h,
              int size, Color c, TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
    GameObject* go = At("Text", parent, x, y, w, h);
    auto* t = go->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(align);
    t->SetBold(bold);
    t->SetRaycastTarget(false);
    return t;
}

// A cream card with a soft shadow and a bold title.
GameObject* Card(GameObject* parent, const std::string& name, const std::string& title, float x,
                 float y, float w, float h) {
    // Made before the card, as its sibling, so it lies underneath. It reaches 14 past the sides, 6
    // above and 28 below, which makes the light seem to come from above.
    GameObject* shadow = At(name + "Shadow", parent, x - 14, y - 6, w + 28, h + 34);
    Paint(shadow, {0.45f, 0.2f, 0.2f, 0.22f}, g_sprites.shadow)->SetRaycastTarget(false);
    GameObject* card = At(name, parent, x, y, w, h);
    Paint(card, kCard, g_sprites.round);
    LabelAt(card, title, 28, 16, w - 56, 44, 30, kInk, TextAnchor::MiddleLeft, true);
    return card;
}

// A chunky casual button: a darker lip under a coloured face, white label with a soft shadow.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text, float x,
                   float y, float w, float h, Color c) {
    // The lip is a sibling of the face, not its child, so it stays put when the face moves or
    // scales. It sits 8 lower, and that strip is what shows.
    GameObject* lip = At(name + "Lip", parent, x, y + 8, w, h);
    Paint(lip, Darker(c), g_sprites.pill)->SetRaycastTarget(false);
    GameObject* go = At(name, parent, x, y, w, h);
    // The face scales around its centre when pressed.
    RectOf(go)->SetPivot({0.5f, 0.5f});
    // Moving the pivot to the centre changes what the position refers to, so it is given again for
    // the centre: a 440 x 80 button at (30, 70) goes to (250, -110).
    RectOf(go)->SetAnchoredPosition({x + w / 2, -y - h / 2});
    Paint(go, c, g_sprites.pill);
    auto* b = go->AddComponent<Button>();
    Text* t = Label(go, text, 34, Color::White(), TextAnchor::MiddleCenter, true);
    t->SetShadow({0.3f, 0.12f, 0.15f, 0.45f}, {0, -3}, 1.5f);
    return b;
}

// ------------------------------------------------------------------ sections

void ButtonsCard(GameObject* root) {
    GameObject* card = Card(root, "ButtonsCard", "Buttons", 30, 134, 500, 370);
    auto taps = std::make_shared<int>(0); // owned by the button's listener
    Button* normal = MakeButton(card, "PlayBtn", "Play", 30, 70, 440, 80, kMint);
    // The listener below keeps a plain pointer to this text, so the text has to live as long as
    // the button does.
    Text* count =
        LabelAt(card, "tapped 0 times", 30, 332, 440, 32, 22, kSoftInk, TextAnchor::MiddleCenter);
    normal->onClick.Add(
        [taps, count] { count->SetText("tapped " + std::to_string(++*taps) + " times"); });
    Button* pressed = MakeButton(card, "PressedBtn", "Pressed", 30, 162, 440, 80, kPink);
    // Shown as it looks under a finger: the pressed tint, the face pushed down onto its lip.
    ColorBlock held = pressed->Colors();
    // The pressed tint becomes the normal one, so the button looks held although no pointer is on
    // it.
    held.normal = held.pressed;
    pressed->SetColors(held);
    pressed->SetTransition(Transition::ColorTint);
    RectTransform* face = RectOf(pressed->gameObject());
    // Moves the face down 6 of the lip's 8 units, which leaves a thin edge of 2 showing.
    face->SetAnchoredPosition(face->AnchoredPosition() + Vec2{0, -6});
    Button* off = MakeButton(card, "DisabledBtn", "Disabled", 30, 256, 440, 66, kSky);
    off->SetInteractable(false);
}

Toggle* MakeCheckbox(GameObject* parent, const std::string& name, const std::string& text, float x,
                     float y, bool on) {
    // The toggle sits on the whole row, so a tap on the words works as well as one on the box.
    GameObject* row = At(name, parent, x, y, 440, 56);
    // Alpha 0 hides the image, but it still takes pointer hits, which the box, the mark and the
    // text have switched off.
    auto* hit = Paint(row, {1, 1, 1, 0}, nullptr); // an invisible hit area over the whole row
    GameObject* box = At("Box", row, 0, 4, 48, 48);
    auto* boxImg = Paint(box, kTrack, g_sprites.round);
    boxImg->SetRaycastTarget(false);
    GameObject* check = At("Check", box, 10, 10, 28, 28);
    auto* mark = Paint(check, kMint, g_sprites.round);
    mark->SetRaycastTarget(false);
    LabelAt(row, text, 64, 0, 370, 56, 28, kInk);
    auto* t = row->AddComponent<Toggle>();
    (void)hit;
    t->SetTargetGraphic(boxImg); // greyed with the box when locked
    // The toggle shows and hides this mark with its state, so it is connected before the starting
    // state is set.
    t->SetOnGraphic(mark);
    t->SetIsOnWithoutNotify(on);
    return t;
}

void TogglesCard(GameObject* root) {
    GameObject* card = Card(root, "TogglesCard", "Toggles", 550, 134, 500, 370);
    GameObject* tabs = At("Tabs", card, 30, 80, 440, 76);
    Paint(tabs, kTrack, g_sprites.pill);
    // Ties the three tabs together so that choosing one releases the others.
    auto* group = tabs->AddComponent<ToggleGroup>();
    const char* names[] = {"Cook", "Shop", "Eat"};
    for (int i = 0; i < 3; ++i) {
        // Tabs start at x = 6, 150 and 294, so the last ends at 434 of the 440-wide strip and
        // leaves the same margin of 6.
        GameObject* tab = At(std::string(names[i]) + "Tab", tabs, 6 + i * 144.0f, 6, 140, 64);
        auto* bg = Paint(tab, {1, 1, 1, 0}, g_sprites.pill);
        GameObject* on = At("On", tab, 0, 0, 140, 64);
        // The highlight is made before the tab's text so that the words lie over it, and it takes
        // no hits, so taps reach the tab.
        auto* onImg = Paint(on, kButter, g_sprites.pill);
        onImg->SetRaycastTarget(false);
        Label(tab, names[i], 28, kInk, TextAnchor::MiddleCenter, true);
        auto* t = tab->AddComponent<Toggle>();
        t->SetTargetGraphic(bg);
        t->SetOnGraphic(onImg);
        // Just the middle tab starts on. The states are set before the tabs join the group, so it
        // receives one that is on and two that are off.
        t->SetIsOnWithoutNotify(i == 1);
        t->SetGroup(group);
    }
    MakeCheckbox(card, "MusicToggle", "Music", 30, 176, true);
    MakeCheckbox(card, "SoundToggle", "Sound effects", 30, 236, false);
    Toggle* vib = MakeCheckbox(card, "VibrationToggle", "Vibration (locked)", 30, 296, true);
    vib->SetInteractable(false);
}

// The object itself is the track. The fill, and the knob if asked for, are children that the
// slider moves as its value changes.
Slider* MakeSlider(GameObject* parent, const std::string& name, float x, float y, float w,
                   float value, Color c, bool handle) {
    GameObject* go = At(name, parent, x, y, w, 40);
    Paint(go, kTrack, g_sprites.pill);
    GameObject* area = At("FillArea", go, 0, 0, w, 40);
    // Stretching replaces the fixed rect given by At, so the fill area follows the track's size.
    RectOf(area)->Stretch();
    GameObject* fill = NewUIObject("Fill", area);
    RectOf(fill)->Stretch();
    Paint(fill, c, g_sprites.pill)->SetRaycastTarget(false);
    auto* s = go->AddComponent<Slider>();
    s->SetFillRect(RectOf(fill));
    // A bar that only reports progress has no knob, and its slider gets no handle rect.
    if (handle) {
        GameObject* slide = NewUIObject("HandleArea", go);
        // The knob's area is 20 shorter at each end, so its centre stays off the very tips of the
        // track.
        RectOf(slide)->Stretch(20, 0, 20, 0);
        GameObject* knob = NewUIObject("Handle", slide);
        RectOf(knob)->SetSizeDelta({56, 16}); // 56 wide, 16 taller than the track
        RectOf(knob)->SetAnchoredPosition({0, 0});
        Paint(knob, Color::White(), g_sprites.circle);
        GameObject* dot = NewUIObject("Dot", knob);
        RectOf(dot)->Stretch(14, 14, 14, 14);
        Paint(dot, c, g_sprites.circle)->SetRaycastTarget(false);
        s->SetHandleRect(RectOf(knob));
    }
    // The value is set last, when the fill and handle are connected, so they start in the right
    // place; no listener is told.
    s->SetValueWithoutNotify(value);
    return s;
}

void SlidersCard(GameObject* root) {
    GameObject* card = Card(root, "SlidersCard", "Sliders", 30, 530, 500, 276);
    Text* vol = LabelAt(card, "Volume 60", 30, 70, 440, 36, 26, kSoftInk);
    Slider* s = MakeSlider(card, "VolumeSlider", 30, 112, 440, 0.6f, kPink, true);
    s->SetRange(0, 100);
    s->SetWholeNumbers(true);
    // MakeSlider was given 0.6 before the range changed to 0 to 100, so the value is set again as
    // 60 to agree with the caption.
    s->SetValueWithoutNotify(60);
    // The cast drops fractions, but with whole numbers switched on there are none to lose.
    s->onValueChanged.Add([vol](float v) { vol->SetText("Volume " + std::to_string(int(v))); });
    LabelAt(card, "Loading", 30, 172, 300, 36, 26, kSoftInk);
    Slider* bar = MakeSlider(card, "LoadingBar", 30, 214, 440, 0.0f, kMint, false);
    // Marks the slider as a display; its value comes from the tween below.
    bar->SetProgressMode(true);
    Text* pct = LabelAt(card, "0%", 330, 172, 140, 36, 26, kInk, TextAnchor::MiddleRight, true);
    // The bar fills over the gallery's first two seconds.
    DOValue(0.0f, 0.72f, 2.0f, [bar, pct](float v) {
        // The tween writes without notifying and sets the caption itself, so bar and number change
        // in the same step.
        bar->SetValueWithoutNotify(v);
        // Rounds to the nearest percent: 0.356 reads 36%. The tween stops at 0.72, so the caption
        // rests at 72%.
        pct->SetText(std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    }).SetEase(Ease::OutCubic);
}

// Builds an input box from a darker rim, a white face, the typed text and a hint, then connects
// the two texts to the field.
InputField* MakeInput(GameObject* parent, const std::string& name, float x, float y,
                      const std::string& hint, const std::string& value) {
    GameObject* go = At(name, parent, x, y, 440, 76);
    Paint(go, Darker(kTrack, 0.9f), g_sprites.round);
    // The face is inset by 3 at the left, right and top, but 76 - 3 - 66 = 7 of the rim is left
    // below, which gives the box a thick lower edge.
    GameObject* inner = At("Face", go, 3, 3, 434, 66);
    Paint(inner, Color::White(), g_sprites.round)->SetRaycastTarget(false);
    auto* field = go->AddComponent<InputField>();
    GameObject* textObj = NewUIObject("Text", go);
    RectOf(textObj)->Stretch(24, 0, 24, 0);
    auto* t = textObj->AddComponent<Text>();
    t->SetFontSize(30);
    t->SetColor(kInk);
    t->SetAlignment(TextAnchor::MiddleLeft);
    // Keeps the typed text on one line instead of wrapping it into a second that the box has no
    // room for.
    t->SetWrap(HorizontalWrap::Overflow);
    t->SetRaycastTarget(false);
    GameObject* hintObj = NewUIObject("Placeholder", go);
    // The same insets as the typed text, so the hint stands exactly where typing will begin.
    RectOf(hintObj)->Stretch(24, 0, 24, 0);
    auto* h = hintObj->AddComponent<Text>();
    h->SetText(hint);
    h->SetFontSize(30);
    h->SetColor(kSoftInk.WithAlpha(0.7f));
    h->SetAlignment(TextAnchor::MiddleLeft);
    h->SetRaycastTarget(false);
    field->SetTextComponent(t);
    field->SetPlaceholder(h);
    field->SetCharacterLimit(16);
    // Comes after the text, the hint and the limit are in place, so the starting value goes
    // through the same set-up as typed text.
    field->SetTextWithoutNotify(value);
    return field;
}

void InputCard(GameObject* root) {
    GameObject* card = Card(root, "InputCard", "Input field", 550, 530, 500, 276);
    MakeInput(card, "NameField", 30, 78, "Channel name", "");
    // The tags are there on purpose, to show that input is not read as markup. They count towards
    // the limit: this value has 14 of the 16 characters.
    InputField* typed = MakeInput(card, "TypedField", 30, 168, "Channel name", "Nom <b>Nom</b>");
    typed->SetCaretBlinkRate(0); // a steady caret for the screenshot
    // Gives the field the focus at once, so the caret shows without a tap.
    typed->ActivateInputField();
    LabelAt(card, "16 characters at most, shown as typed", 30, 240, 440, 30, 22, kSoftInk);
}

void FilledCard(GameObject* root) {
    GameObject* card = Card(root, "FilledCard", "Filled pictures", 30, 832, 500, 400);
    const float amounts[] = {0.25f, 0.5f, 0.85f};
    const Color colours[] = {kCoral, kButter, kMint};
    for (int i = 0; i < 3; ++i) {
        GameObject* track = At("Track" + std::to_string(i), card, 30, 80 + i * 46.0f, 300, 30);
        // Paint has set Sliced; Simple draws the whole picture instead, and since hbar is 300 x 30
        // like this track, its round ends are not distorted.
        Paint(track, kTrack, g_sprites.hbar)->SetType(ImageType::Simple);
        GameObject* fill = NewUIObject("Fill", track);
        RectOf(fill)->Stretch();
        auto* img = Paint(fill, colours[i], g_sprites.hbar);
        // The fill has the full size of its track and is cut off at the given amount, so its
        // picture is never squeezed.
        img->SetType(ImageType::Filled);
        img->SetFillMethod(FillMethod::Horizontal);
        img->SetFillAmount(amounts[i]);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* track = At("Column" + std::to_string(i), card, 360 + i * 40.0f, 80, 28, 122);
        // The same arrangement upright: vbar is 28 x 122, the size of these columns, and the two
        // have to change together.
        Paint(track, kTrack, g_sprites.vbar)->SetType(ImageType::Simple);
        GameObject* fill = NewUIObject("Fill", track);
        RectOf(fill)->Stretch();
        auto* img = Paint(fill, colours[2 - i], g_sprites.vbar);
        img->SetType(ImageType::Filled);
        img->SetFillMethod(FillMethod::Vertical);
        // The third column fills down from the top, so both vertical directions are on show.
        img->SetFillOrigin(i == 2 ? FillOrigin::Top : FillOrigin::Bottom);
        img->SetFillAmount(amounts[i]);
    }
    // The amounts fall between the quarter marks, so each dial has to cut its picture at a slant
    // and not along an axis.
    const float radial[] = {0.125f, 0.375f, 0.625f, 0.875f};
    const Color radialColours[] = {kPink, kSky, kLavender, kMint};
    for (int i = 0; i < 4; ++i) {
        float x = 30 + i * 112.0f;
        GameObject* ring = At("Radial" + std::to_string(i), card, x, 236, 100, 100);
        Paint(ring, kTrack, g_sprites.circle);
        GameObject* fill = NewUIObject("Fill", ring);
        RectOf(fill)->Stretch();
        auto* img = Paint(fill, radialColours[i], g_sprites.circle);
        img->SetType(ImageType::Filled);
        img->SetFillMethod(FillMethod::Radial360);
        img->SetFillOrigin(RadialOrigin::Top);
        // The first and third dials run clockwise, the others the opposite way, in step with the
        // captions under them.
        img->SetFillClockwise(i % 2 == 0);
        img->SetFillAmount(radial[i]);
        // A disc in the card's own colour covers the middle: 22 in from each side of a 100-wide
        // dial leaves a hole 56 wide.
        GameObject* hole = NewUIObject("Hole", ring);
        RectOf(hole)->Stretch(22, 22, 22, 22);
        Paint(hole, kCard, g_sprites.circle);
        // The whole division drops the half percent: 0.125 becomes 125 / 10 = 12, so the dials
        // read 12%, 37%, 62% and 87%.
        Label(hole, std::to_string(static_cast<int>(radial[i] * 1000) / 10) + "%", 18, kInk,
              TextAnchor::MiddleCenter, true);
        LabelAt(card, i % 2 == 0 ? "clockwise" : "counter", x - 6, 344, 112, 30, 18, kSoftInk,
                TextAnchor::MiddleCenter);
    }
}

void TextsCard(GameObject* root) {
    GameObject* card = Card(root, "TextsCard", "Texts", 550, 832, 500, 400);
    LabelAt(card, "Small 22", 30, 70, 150, 36, 22, kInk);
    LabelAt(card, "Medium 30", 170, 66, 170, 40, 30, kInk);
    LabelAt(card, "Big 40", 340, 54, 140, 62, 40, kInk, TextAnchor::MiddleLeft, true);
    LabelAt(card,
            "<b>Bold</b>, <color=#E0607E>pink</color>, <color=#3FA58A>mint</color> and "
            "<size=40>big</size> in one line",
            30, 118, 440, 52, 26, kInk);
    GameObject* band = At("ShadowBand", card, 30, 176, 440, 60);
    Paint(band, kCoral, g_sprites.pill);
    Text* shadowed = Label(band, "Soft shadow", 40, Color::White(), TextAnchor::MiddleCenter, true);
    shadowed->SetShadow({0.35f, 0.15f, 0.2f, 0.5f}, {0, -4}, 2);
    GameObject* box = At("WrapBox", card, 30, 248, 270, 136);
    Paint(box, kTrack, g_sprites.round);
    // The text gets a smaller rect inside the box, 242 x 120 within 270 x 136, so wrapped lines
    // keep clear of the rounded edge.
    GameObject* inner = At("Inner", box, 14, 8, 242, 120);
    Text* wrap = Label(inner,
                       "A long line wraps at the spaces and stays inside its box, line after "
                       "line, until the box is full.",
                       21, kInk, TextAnchor::UpperLeft);
    wrap->SetLineSpacing(1.05f);
    GameObject* fit = At("FitBox", card, 316, 248, 154, 60);
    Paint(fit, kButter, g_sprites.round);
    GameObject* fitInner = At("Inner", fit, 10, 6, 134, 48);
    Text* best = Label(fitInner, "Shrink to fit", 40, kInk, TextAnchor::MiddleCenter, true);
    best->SetBestFit(true, 12, 40);
    // Without wrapping the text can't break into a second line, so best fit has to reach the
    // 134-wide rect by shrinking it from 40.
    best->SetWrap(HorizontalWrap::Overflow);
    const TextAnchor anchors[] = {TextAnchor::UpperLeft, TextAnchor::MiddleCenter,
                                  TextAnchor::LowerRight};
    const char* names[] = {"top", "mid", "end"};
    GameObject* cell = At("AlignBox", card, 316, 318, 154, 66);
    Paint(cell, kSky.WithAlpha(0.6f), g_sprites.round);
    GameObject* cellInner = At("Inner", cell, 10, 2, 134, 62);
    // Three texts share one rect and differ just in their anchor, which puts them in the top left,
    // the middle and the bottom right.
    for (int i = 0; i < 3; ++i)
        Label(cellInner, names[i], 19, kInk, anchors[i], true);
}

void ScrollCard(GameObject* root) {
    GameObject* card = Card(root, "ScrollCard", "Scroll view (30 rows)", 30, 1258, 500, 290);
    GameObject* view = At("ScrollView", card, 20, 70, 460, 210);
    Paint(view, kTrack, g_sprites.round);
    // Cuts the rows off at the edge of the view; the content is far taller than the 210 units it
    // shows.
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = NewUIObject("Content", view);
    RectOf(content)->Place({0, 1}, {0, 0}, {460, 10}, {0, 1});
    // Anchoring to both sides makes the content follow the view's width. Its size is then counted
    // relative to that width, so the next line sets 0, or the 460 from Place would be added on
    // top.
    RectOf(content)->SetAnchors({0, 1}, {1, 1});
    RectOf(content)->SetSizeDelta({0, 10});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({10, 10, 10, 10});
    list->SetSpacing(8);
    // Rows are stretched to the full width but keep their own height, which the LayoutElement on
    // each row sets.
    list->SetChildForceExpand(true, false);
    // Makes the content as tall as its rows: 30 * 52 + 29 * 8 + 20 of padding = 1812. The height
    // of 10 above is just a placeholder until then.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    scroll->SetContent(RectOf(content));
    const Color rowColours[] = {kCard, Color::Hex(0xFFEFE4)};
    for (int i = 1; i <= 30; ++i) {
        GameObject* row = NewUIObject("Row" + std::to_string(i), content);
        Paint(row, rowColours[i % 2], g_sprites.round);
        row->AddComponent<LayoutElement>()->SetPreferredHeight(52);
        LabelAt(row, "Dish number " + std::to_string(i), 18, 0, 300, 52, 24, kInk);
        GameObject* chip = At("Eat", row, 330, 8, 90, 36);
        Paint(chip, i % 3 == 0 ? kPink : kMint, g_sprites.pill);
        // The button has no listener; it is here to show presses and drags inside a scrolling
        // list.
        chip->AddComponent<Button>();
        Label(chip, "Eat", 20, Color::White(), TextAnchor::MiddleCenter, true);
    }
    // The scroll position is a fraction of the content's overflow, so the layout is worked out
    // now, before it is set; otherwise the content would still have its placeholder height.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
    scroll->SetVerticalNormalizedPosition(0.9f);
}

void LayoutCard(GameObject* root) {
    GameObject* card = Card(root, "LayoutCard", "Layout groups", 550, 1258, 500, 290);
    GameObject* row = At("ChipRow", card, 20, 70, 460, 56);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    // Chips fill the row's height but are not widened to use up spare room, so their widths differ
    // with their words.
    h->SetChildForceExpand(false, true);
    const char* chips[] = {"Spicy", "Sweet", "Crunchy", "Hot"};
    const Color chipColours[] = {kCoral, kPink, kButter, kLavender};
    for (int i = 0; i < 4; ++i) {
        GameObject* chip = NewUIObject(chips[i], row);
        Paint(chip, chipColours[i], g_sprites.pill);
        auto* le = chip->AddComponent<LayoutElement>();
        // A rough width from the letter count: "Spicy" asks for 60 + 5 * 13 = 125 and "Crunchy"
        // for 151.
        le->SetPreferredWidth(60 + static_cast<float>(std::string(chips[i]).size()) * 13);
        Label(chip, chips[i], 24, kInk, TextAnchor::MiddleCenter, true);
    }
    GameObject* grid = At("Grid", card, 20, 140, 460, 140);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    // Six columns take 6 * 68 + 5 * 10 = 458 of the 460 width, and two rows take 2 * 64 + 12 =
    // 140, the full height, so 12 cells fit exactly.
    g->SetCellSize({68, 64});
    g->SetSpacing({10, 12});
    g->SetChildAlignment(TextAnchor::UpperCenter);
    const Color gridColours[] = {kMint, kSky, kButter, kPink, kLavender, kCoral};
    for (int i = 0; i < 12; ++i) {
        GameObject* cell = NewUIObject("Cell" + std::to_string(i), grid);
        // Six colours over six columns give each column one colour.
        Paint(cell, gridColours[i % 6], g_sprites.round);
        Label(cell, std::to_string(i + 1), 26, Color::White(), TextAnchor::MiddleCenter, true)
            ->SetShadow({0.3f, 0.12f, 0.15f, 0.4f}, {0, -2}, 1);
    }
}

void EaseCard(GameObject* root) {
    GameObject* card =
        Card(root, "EaseCard", "Eases (one dot per ease, yoyo)", 30, 1574, 1020, 322);
    const int cols = 8;
    // Goes through the enum by number, so a new ease gets a dot of its own. The card is tall
    // enough for four rows, 32 cells.
    for (int i = 0; i < kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        // Eight to a row: ease 10 is in column 2, row 1, at x = 20 + 248 = 268 and y = 64 + 62 =
        // 126.
        float x = 20 + (i % cols) * 124.0f, y = 64 + (i / cols) * 62.0f;
        GameObject* cell = At("Ease" + std::to_string(i), card, x, y, 118, 58);
        LabelAt(cell, std::string(EaseName(ease)), 0, 0, 118, 26, 18, kSoftInk,
                TextAnchor::MiddleCenter);
        GameObject* track = At("Track", cell, 6, 36, 106, 14);
        Paint(track, kTrack, g_sprites.pill);
        GameObject* dot = NewUIObject("Dot", track);
        // The dot travels between x = 10 and the tween's 96, both 10 short of the ends of the
        // 106-wide track. It is anchored at mid-height and is taller than the track.
        RectOf(dot)->Place({0, 0.5f}, {10, 0}, {20, 20});
        Paint(dot, i % 2 ? kPink : kCoral, g_sprites.circle)->SetRaycastTarget(false);
        // Staggered, so a still frame shows every curve at a different point.
        DOAnchorPosX(RectOf(dot), 96, 1.2f)
            .SetEase(ease)
            .SetDelay(0.025f * i)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void Title(GameObject* root) {
    GameObject* bar = At("TitleBar", root, 0, 0, 1080, 110);
    Text* t = LabelAt(bar, "Nomcast widget gallery", 40, 18, 800, 80, 54, Color::White(),
                      TextAnchor::MiddleLeft, true);
    t->SetShadow({0.55f, 0.25f, 0.3f, 0.5f}, {0, -5}, 2.5f);
    // An animated prop: a heart-pink blob that pops and settles, looping.
    GameObject* blob = At("Blob", bar, 950, 28, 64, 64);
    RectOf(blob)->SetPivot({0.5f, 0.5f});
    // With the pivot at the centre the position is given again: 950 + 32 = 982 across and 28 + 32
    // = 60 down. The blob then swells and turns about its middle.
    RectOf(blob)->SetAnchoredPosition({982, -60});
    Paint(blob, kPink, g_sprites.circle);
    auto* anim = blob->AddComponent<Animator>();
    AnimationClip pop;
    pop.name = "pop";
    pop.loop = true;
    // Squash, stretch, settle, then rest: the scale is the same at 0.9 and 1.6 s, which makes a
    // pause, and it equals the first key, so the loop restarts without a jump.
    pop.scale = {{0, {1, 1}, true},
                 {0.3f, {1.25f, 0.85f}, true},
                 {0.6f, {0.9f, 1.12f}, true},
                 {0.9f, {1, 1}, true},
                 {1.6f, {1, 1}}};
    // The tilt is back at zero by 0.9 s, together with the scale, so the blob rests upright during
    // the pause.
    pop.rotation = {{0, 0, true}, {0.3f, -8, true}, {0.6f, 6, true}, {0.9f, 0}};
    anim->AddClip(pop);
    anim->Play("pop");
    // Sparkles drifting up from the title.
    GameObject* fx = At("Sparkles", bar, 900, 80, 10, 10);
    auto* p = fx->AddComponent<ParticleEmitter>();
    p->SetSprite(g_sprites.circle);
    p->settings.rate = 14;
    // Particles start anywhere in a wide, low area around the emitter instead of from a single
    // point.
    p->settings.spawnArea = {160, 20};
    p->settings.speed = {30, 80};
    p->settings.gravity = {0, 20};
    p->settings.spread = 25;
    p->settings.startSize = {10, 18};
    // Sparkles shrink as they age and, with an end colour of alpha 0, fade out before they vanish.
    p->settings.endSize = {2, 4};
    p->settings.startColor = Color::Hex(0xFFF2B0);
    p->settings.endColor = Color::Hex(0xFFFFFF).WithAlpha(0);
    // Twelve sparkles come out at once, so the title has some before the steady rate of 14 builds
    // up.
    p->Burst(12);
}

} // namespace

NOMCAST_DEMO(gallery) {
    // The pictures come first because the cards below hand them to their images while being built.
    g_sprites.round = Rounded("round", 64, 64, 22, 1.2f);
    g_sprites.pill = Rounded("pill", 64, 64, 31, 1.2f);
    g_sprites.circle = Rounded("circle", 128, 128, 63, 1.4f);
    // A wide soft edge makes this the shadow. Rounded also shrinks the shape by those 14 units so
    // that the fade isn't cut off at the picture's border.
    g_sprites.shadow = Rounded("shadow", 96, 96, 30, 14);
    // Filled bars keep their round ends when the picture has the bar's own shape.
    g_sprites.hbar = Rounded("hbar", 300, 30, 14.5f, 1.2f);
    // Has the size of the columns in FilledCard, as hbar has that of the tracks there.
    g_sprites.vbar = Rounded("vbar", 28, 122, 13.5f, 1.2f);
    Canvas* canvas = NewCanvas("Canvas");
    GameObject* root = NewUIObject("GalleryPanel", canvas->gameObject());
    RectOf(root)->Stretch();
    root->AddComponent<UIImage>()->SetColor(kBackground);
    // The coloured band is added before the title, so the title's text, blob and sparkles lie over
    // it.
    GameObject* band = At("TitleBand", root, 0, 0, 1080, 116);
    band->AddComponent<UIImage>()->SetColor(Color::Hex(0xF4A7A0));
    Title(root);
    // Each card carries its own fixed place on the 1080-wide panel, so a card that grows needs its
    // neighbours' coordinates moved by hand.
    ButtonsCard(root);
    TogglesCard(root);
    SlidersCard(root);
    InputCard(root);
    FilledCard(root);
    TextsCard(root);
    ScrollCard(root);
    LayoutCard(root);
    EaseCard(root);
}

/*
 * Paints the drapes and the valance pixel by pixel, uploads them as textures and moves the three
 * pieces with one tween sequence. The sprites are cached in function statics and shared between
 * curtains, while each curtain owns its pieces' handles and its sequence. Build creates the pieces
 * and leaves them open; Play goes back to that pose and then closes, holds and opens. ResetPose is
 * the common starting point and kills the sequence before it moves anything. Without a renderer
 * the pieces are plain coloured rectangles that move in the same way.
 */
#include "shell/TransitionCurtain.h"

#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

namespace {
using engine::Color;
using engine::Vec2;

// Two drapes make 1120 across a canvas of 1080, so they overlap by 40 at the seam.
constexpr float kHalf = 560;   // each drape: a little over half the 1080 canvas, so they overlap
// Must stay larger than kHalf, or an open drape would still show at the screen edge; 600 leaves a
// gap of 40.
constexpr float kTravel = 600; // how far a drape sits outside the screen when open

constexpr Color kOutline = Color::Hex(0x4A2F2A);
constexpr Color kVelvet = Color::Hex(0xE0677E);
constexpr Color kVelvetLight = Color::Hex(0xF08F9F);
constexpr Color kVelvetDark = Color::Hex(0xB94A63);
constexpr Color kGold = Color::Hex(0xF6C667);
constexpr Color kGoldDark = Color::Hex(0xD89A3A);

// Linear blend from a (t = 0) to b (t = 1). Alpha is set to 1 whatever the inputs hold.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Writes one pixel as four bytes, row by row from y = 0. There is no bounds check, and channels
// must lie within 0 to 1 to fit a byte.
void Put(engine::Image& img, int x, int y, Color c) {
    size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
    img.rgba[i] = static_cast<uint8_t>(std::lround(c.r * 255));
    img.rgba[i + 1] = static_cast<uint8_t>(std::lround(c.g * 255));
    img.rgba[i + 2] = static_cast<uint8_t>(std::lround(c.b * 255));
    img.rgba[i + 3] = static_cast<uint8_t>(std::lround(c.a * 255));
}

// Soft folds: each fold a light centre between darker creases, shaded smoothly so the stripes
// do not step when stretched; a gold trim with an outline along the inner edge; a darker hem.
engine::Image PaintDrape(bool left) {
    engine::Image img;
    img.width = 256;
    img.height = 512;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    const int folds = 5;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            int inner = left ? img.width - 1 - x : x; // distance from the seam side
            // Runs from 0 at the outer edge to almost 1 at the seam, for either side, so the right
            // drape mirrors the left.
            float u = static_cast<float>(img.width - 1 - inner) / img.width;
            // One cosine period per fold: light is 1 at u = 0, falls to 0 in the crease at u = 0.1
            // and is back at 1 at u = 0.2.
            float light = 0.5f + 0.5f * std::cos(u * folds * 2 * 3.14159265f);
            // Both blends give kVelvet at light = 0.5, so the shade has no jump where they meet.
            Color c = light > 0.5f ? Mix(kVelvet, kVelvetLight, (light - 0.5f) * 2)
                                   : Mix(kVelvetDark, kVelvet, light * 2);
            // The hem darkens from row 452 and reaches full strength at row 492, where the colour
            // is 60% of the way to kVelvetDark.
            float hem = std::clamp((y - (img.height - 60.0f)) / 40.0f, 0.0f, 1.0f);
            c = Mix(c, kVelvetDark, hem * 0.6f);
            // The trim replaces the shaded colour, so it has to come after folds and hem. From the
            // seam: 6 pixels of outline, 10 of gold, 10 of dark gold, 4 of outline.
            if (inner < 6)
                c = kOutline;
            else if (inner < 26)
                c = inner < 16 ? kGold : kGoldDark;
            else if (inner < 30)
                c = kOutline;
            if (y > img.height - 6) c = kOutline;
            Put(img, x, y, c);
        }
    }
    return img;
}

// A band with a scalloped lower edge and a gold fringe, tiled across the top; edges are
// antialiased by their distance to the scallop's rim.
engine::Image PaintValance() {
    engine::Image img;
    img.width = 1024;
    img.height = 256;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    const float r = 64; // eight scallops across
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // Centre of the scallop that holds this column: x = 200 lies in the second one,
            // floor(200 / 128) = 1, so cx = 1.5 * 128 = 192.
            float cx = (std::floor(x / (2 * r)) + 0.5f) * 2 * r;
            // Distance below the line through the scallop centres at row 184. The tips end at 184
            // + 64 = 248, which leaves 8 clear rows at the bottom.
            float dy = y + 0.5f - (img.height - r - 8);
            // Above the centre line the distance counts as 0, which makes the band solid there.
            float d = dy <= 0 ? 0 : std::hypot(x + 0.5f - cx, dy);
            // Full inside, fading to 0 over the last pixel before the rim: d = 63.4 gives 0.6.
            float cover = std::clamp(r - d, 0.0f, 1.0f);
            // Pixels left out here keep the zero fill and stay transparent.
            if (cover <= 0) continue;
            Color c = y < 20 ? kOutline : (y < 44 ? kGold : kVelvetDark);
            if (d > r - 10)
                c = kOutline;
            else if (d > r - 28 && dy > 0)
                c = kGold;
            c.a = cover;
            Put(img, x, y, c);
        }
    }
    return img;
}

// Gives null when there is no platform or renderer, which makes Piece fall back to a flat colour.
// The size is in canvas units and independent of the image's pixel count.
std::shared_ptr<const engine::Sprite> MakeSprite(const engine::Image& img, Vec2 size,
                                                 const char* name) {
    auto* platform = engine::Runtime::GetPlatform();
    auto* renderer = platform ? platform->Renderer() : nullptr;
    if (!renderer) return nullptr;
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->texture = renderer->CreateTexture(img, true);
    s->size = size;
    return s;
}

engine::GameObject* Piece(const char* name, engine::GameObject* parent, Vec2 anchor, Vec2 pivot,
                          Vec2 size, std::shared_ptr<const engine::Sprite> sprite, Color fallback) {
    auto* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Place(anchor, {0, 0}, size, pivot);
    auto* img = go->AddComponent<engine::UIImage>();
    if (sprite)
        img->SetSprite(std::move(sprite));
    else
        img->SetColor(fallback);
    // The curtain is only a picture and must not take pointer hits itself.
    img->SetRaycastTarget(false);
    return go;
}
} // namespace

std::shared_ptr<const engine::Sprite> TransitionCurtain::DrapeSprite(bool left) {
    static std::shared_ptr<const engine::Sprite> l, r;
    auto& s = left ? l : r;
    // A null result is not kept: a call made after a renderer has appeared still gets its texture.
    if (!s)
        s = MakeSprite(PaintDrape(left), {kHalf, 1920}, left ? "curtain_left" : "curtain_right");
    return s;
}

std::shared_ptr<const engine::Sprite> TransitionCurtain::ValanceSprite() {
    static std::shared_ptr<const engine::Sprite> s;
    if (!s) s = MakeSprite(PaintValance(), {1080, 270}, "curtain_valance");
    return s;
}

// Each drape is anchored and pivoted on its own screen edge, so x = 0 is the shut position and
// kTravel outwards the open one. ResetPose comes last because it moves the pieces through the
// handles set just before.
TransitionCurtain* TransitionCurtain::Build(engine::GameObject* parent) {
    auto* go = engine::NewUIObject("Curtain", parent);
    engine::RectOf(go)->Stretch();
    auto* c = go->AddComponent<TransitionCurtain>();
    auto* left =
        Piece("DrapeLeft", go, {0, 0.5f}, {0, 0.5f}, {kHalf, 2000}, DrapeSprite(true), kVelvet);
    auto* right =
        Piece("DrapeRight", go, {1, 0.5f}, {1, 0.5f}, {kHalf, 2000}, DrapeSprite(false), kVelvet);
    auto* valance =
        Piece("Valance", go, {0.5f, 1}, {0.5f, 1}, {1120, 270}, ValanceSprite(), kVelvetDark);
    c->left_ = left;
    c->right_ = right;
    c->valance_ = valance;
    c->ResetPose();
    return c;
}

void TransitionCurtain::ResetPose() {
    // Killed first, otherwise a running tween would pull the pieces away from the pose set below.
    sequence_.Kill();
    if (auto* l = left_.Get()) engine::RectOf(l)->SetAnchoredPosition({-kTravel, 0});
    if (auto* r = right_.Get()) engine::RectOf(r)->SetAnchoredPosition({kTravel, 0});
    // The valance is 270 high, so 280 lifts it wholly above the top edge.
    if (auto* v = valance_.Get()) engine::RectOf(v)->SetAnchoredPosition({0, 280});
}

void TransitionCurtain::Play() {
    ResetPose();
    auto* l = engine::RectOf(left_.Get());
    auto* r = engine::RectOf(right_.Get());
    auto* v = engine::RectOf(valance_.Get());
    if (!l || !r || !v) return;
    using engine::Ease;
    sequence_ = engine::Sequence::Create();
    sequence_.Insert(0, engine::DOAnchorPos(v, {0, 0}, 0.35f).SetEase(Ease::OutCubic));
    sequence_.Insert(0.05f, engine::DOAnchorPos(l, {0, 0}, CloseSeconds).SetEase(Ease::OutBounce));
    sequence_.Insert(0.05f, engine::DOAnchorPos(r, {0, 0}, CloseSeconds).SetEase(Ease::OutBounce));
    sequence_.Insert(OpenAt,
                     engine::DOAnchorPos(l, {-kTravel, 0}, OpenSeconds).SetEase(Ease::InOutSine));
    sequence_.Insert(OpenAt,
                     engine::DOAnchorPos(r, {kTravel, 0}, OpenSeconds).SetEase(Ease::InOutSine));
    sequence_.Insert(OpenAt + OpenSeconds - 0.3f,
                     engine::DOAnchorPos(v, {0, 280}, 0.3f).SetEase(Ease::InCubic));
    sequence_.SetLink(gameObject());
}

// Measured on the left drape alone, since Play moves the right one as its mirror: x = -600 gives
// 0, -150 gives 0.75, 0 gives 1. A missing drape counts as open.
float TransitionCurtain::Closed() const {
    auto* l = engine::RectOf(left_.Get());
    if (!l) return 0;
    return std::clamp(1 - (-l->AnchoredPosition().x) / kTravel, 0.0f, 1.0f);
}

// Being switched off midway must not leave the drapes half shut for the next time the object is
// shown.
void TransitionCurtain::OnDisable() {
    ResetPose();
}

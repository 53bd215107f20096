/*
 * Turns a sprite, or a plain rectangle, into textured geometry and tests points against the
 * sprite's alpha. Populate takes the rectangle from DrawRect and hands it to the drawing method
 * for the image type, which works in local space with y up and flips to uv space with v down.
 * HitTest starts from the same DrawRect and, for sliced images, the same SliceStops, then inverts
 * the mapping, so a change to either has to suit both drawing and hits. Nothing is cached:
 * geometry is computed from the current fields on each call.
 */
#include "engine/ui/UIImage.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A local point and the matching uv.
struct Pt {
    Vec2 pos, uv;
};

void AddLocalQuad(DrawContext& ctx, TextureId tex, const Mat3& world, const Pt p[4], Color c) {
    Vec2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = world.Apply(p[i].pos);
        uvs[i] = p[i].uv;
    }
    ctx.AddQuad(tex, corners, uvs, c);
}

// Local rect r mapped onto uv rect `uv` (y down): bottom-left, top-left, top-right, bottom-right.
void RectQuad(Rect r, Rect uv, Pt out[4]) {
    // The lower edge takes the larger v, because local y runs up while v runs down.
    out[0] = {{r.x, r.y}, {uv.x, uv.y + uv.h}};
    out[1] = {{r.x, r.y + r.h}, {uv.x, uv.y}};
    out[2] = {{r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y}};
    out[3] = {{r.x + r.w, r.y}, {uv.x + uv.w, uv.y + uv.h}};
}

// The four stops of one 9-slice axis: positions in the drawn rect and fractions of the sprite.
// Borders that do not fit shrink in proportion, so a small button keeps round ends.
void SliceStops(float start, float length, float lo, float hi, float spriteLength, float pos[4],
                float frac[4], float scale = 1) {
    float sum = (lo + hi) * scale;
    // The scale is already inside sum, so borders that do not fit end up filling the length
    // exactly. With length 30 and two borders of 20, k is 0.75, both ends become 15 and the middle
    // is empty. With length 240 and scale 0.5, k is 0.5 and each end is 10.
    float k = (sum > length && sum > 0 ? length / sum : 1.0f) * scale;
    pos[0] = start;
    pos[1] = start + lo * k;
    pos[2] = start + length - hi * k;
    pos[3] = start + length;
    frac[0] = 0;
    // Fractions come from the unscaled borders: shrinking changes where a slice is drawn, not
    // which part of the sprite it shows. A border of 20 on a sprite of 100 gives 0.2.
    frac[1] = spriteLength > 0 ? lo / spriteLength : 0;
    frac[2] = spriteLength > 0 ? 1 - hi / spriteLength : 1;
    frac[3] = 1;
}

// Inverse of the slice mapping: a position in the drawn rect to a fraction of the sprite.
float SliceFraction(float p, const float pos[4], const float frac[4]) {
    for (int i = 0; i < 3; ++i) {
        // The last slice also takes positions beyond the final stop, so the loop finds a slice for
        // each p.
        if (p <= pos[i + 1] || i == 2) {
            float span = pos[i + 1] - pos[i];
            // A slice squeezed to no width has no span to divide by, so its starting fraction is
            // used.
            float t = span > 0 ? (p - pos[i]) / span : 0;
            return frac[i] + (frac[i + 1] - frac[i]) * t;
        }
    }
    return 1;
}

// Brings an angle into one positive turn; fmod keeps the sign of its input, so -pi/2 has to be
// lifted to 3*pi/2.
float WrapAngle(float a) {
    float t = std::fmod(a, 2 * kPi);
    return t < 0 ? t + 2 * kPi : t;
}

// Where a ray from the centre of the unit square [-1,1]^2 at angle a meets its edge.
Vec2 SquareEdge(float a) {
    float c = std::cos(a), s = std::sin(a);
    // The larger of the two is at least about 0.7 for any angle, so the division is well defined.
    // At 45 degrees both are equal and the result is the corner (1, 1).
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

} // namespace

void UIImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
}

void UIImage::SetSprite(const std::string& name) {
    sprite_ = AssetStore::Get<Sprite>(name);
}

void UIImage::SetBorder(std::array<float, 4> border) {
    border_ = border;
    hasBorder_ = true;
}

std::array<float, 4> UIImage::Border() const {
    // The flag, not the values, marks an override, so an all-zero border set on the image still
    // replaces the sprite's.
    if (hasBorder_) return border_;
    return sprite_ ? sprite_->border : std::array<float, 4>{};
}

Vec2 UIImage::NativeSize() const {
    return sprite_ ? sprite_->size : Vec2{};
}

void UIImage::SetNativeSize() {
    auto* rt = Rect();
    if (!rt || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0) return;
    rt->SetSize(sprite_->size);
}

Rect UIImage::SpriteUv() const {
    return sprite_ ? sprite_->uv : engine::Rect{0, 0, 1, 1};
}

Rect UIImage::DrawRect() const {
    auto* rt = Rect();
    if (!rt) return {};
    engine::Rect r = rt->LocalRect();
    // Sliced images ignore the aspect setting, since their middle is meant to stretch. The size
    // checks also protect the divisions below.
    if (!preserveAspect_ || type_ == ImageType::Sliced || !sprite_ || sprite_->size.x <= 0 ||
        sprite_->size.y <= 0 || r.w <= 0 || r.h <= 0)
        return r;
    float spriteAspect = sprite_->size.x / sprite_->size.y;
    Vec2 pivot = rt->Pivot();
    // The rectangle is too wide for the sprite, so the width shrinks and the pivot shares out the
    // spare space. A square sprite in 200x100 gets width 100, shifted right by 50 when pivot.x is
    // 0.5.
    if (r.w / r.h > spriteAspect) {
        float w = r.h * spriteAspect;
        return {r.x + (r.w - w) * pivot.x, r.y, w, r.h};
    }
    float h = r.w / spriteAspect;
    return {r.x, r.y + (r.h - h) * pivot.y, r.w, h};
}

void UIImage::Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) {
    if (tint.a <= 0 || !Rect()) return;
    engine::Rect r = DrawRect();
    if (r.w <= 0 || r.h <= 0) return;
    switch (type_) {
    case ImageType::Simple:
        DrawSimple(ctx, world, tint, r);
        break;
    case ImageType::Sliced:
        DrawSliced(ctx, world, tint, r);
        break;
    case ImageType::Filled:
        DrawFilled(ctx, world, tint, r);
        break;
    }
}

void UIImage::DrawSimple(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r) {
    Pt q[4];
    RectQuad(r, SpriteUv(), q);
    AddLocalQuad(ctx, sprite_ ? sprite_->DrawTexture() : 0, world, q, tint);
}

void UIImage::DrawSliced(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r) {
    auto b = Border();
    // Without borders there is nothing to keep unstretched, and one quad does the work of nine.
    if (!sprite_ || (b[0] <= 0 && b[1] <= 0 && b[2] <= 0 && b[3] <= 0)) {
        DrawSimple(ctx, world, tint, r);
        return;
    }
    float xs[4], us[4], ys[4], vs[4];
    SliceStops(r.x, r.w, b[0], b[2], sprite_->size.x, xs, us, borderScale_);
    SliceStops(r.y, r.h, b[1], b[3], sprite_->size.y, ys, vs, borderScale_);
    engine::Rect uv = sprite_->uv;
    const TextureId tex = sprite_->DrawTexture();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            engine::Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Zero borders, or borders shrunk until they meet, leave cells without area.
            if (cell.w <= 0 || cell.h <= 0) continue;
            // uv y runs down: the bottom of the cell is the larger v.
            engine::Rect cuv{uv.x + us[i] * uv.w, uv.y + (1 - vs[j + 1]) * uv.h,
                             (us[i + 1] - us[i]) * uv.w, (vs[j + 1] - vs[j]) * uv.h};
            Pt q[4];
            RectQuad(cell, cuv, q);
            AddLocalQuad(ctx, tex, world, q, tint);
        }
    }
}

void UIImage::DrawFilled(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(ctx, world, tint, r);
        return;
    }
    // The rectangle and the uv are cut by the same fraction, so the picture is uncovered rather
    // than squashed. At 0.25 from the right, a width of 100 becomes 25 shifted by 75, and u starts
    // at three quarters of the sprite's range.
    engine::Rect uv = SpriteUv();
    float a = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        bool fromRight = fillOrigin_ == 1;
        float w = r.w * a, uw = uv.w * a;
        if (fromRight) {
            r.x += r.w - w;
            uv.x += uv.w - uw;
        }
        r.w = w;
        uv.w = uw;
    } else {
        bool fromTop = fillOrigin_ == 1;
        float h = r.h * a, vh = uv.h * a;
        if (fromTop)
            r.y += r.h - h;
        else
            uv.y += uv.h - vh; // the bottom of the picture is the far end of v
        r.h = h;
        uv.h = vh;
    }
    Pt q[4];
    RectQuad(r, uv, q);
    AddLocalQuad(ctx, sprite_ ? sprite_->DrawTexture() : 0, world, q, tint);
}

// Builds a triangle fan around the centre: the start point on the edge, each corner the sweep
// passes, then the end point. A full turn becomes a plain quad, since its start and end would
// coincide.
void UIImage::DrawRadial(DrawContext& ctx, const Mat3& world, engine::Color tint, engine::Rect r) {
    if (fillAmount_ >= 1) {
        DrawSimple(ctx, world, tint, r);
        return;
    }
    // Angles live in the unit square, so the fill is a fraction of the turn whatever the aspect.
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // SetFillOrigin accepts any integer, so the index is clamped to the table.
    float start = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    float sweep = fillAmount_ * 2 * kPi;
    float dir = fillClockwise_ ? -1.0f : 1.0f; // y up: clockwise turns the angle down
    std::vector<Vec2> square{{0, 0}, SquareEdge(start)};
    // Each corner's distance from the start, measured in the fill direction. Clockwise from the
    // top these sort to 45, 135, 225 and 315 degrees, so a quarter fill of 90 passes just the
    // first. Sorting matters because the fan needs its points in sweep order.
    float cornerOffsets[4];
    for (int k = 0; k < 4; ++k)
        cornerOffsets[k] = WrapAngle(dir * ((kPi / 4 + k * kPi / 2) - start));
    std::sort(cornerOffsets, cornerOffsets + 4);
    // The margin drops a corner that coincides with the start or end point, which would add an
    // empty triangle. An eighth from the right ends on a corner and stays at three points.
    for (float off : cornerOffsets)
        if (off > 1e-5f && off < sweep - 1e-5f) square.push_back(SquareEdge(start + dir * off));
    square.push_back(SquareEdge(start + dir * sweep));

    engine::Rect uv = SpriteUv();
    std::vector<Vertex> verts;
    for (Vec2 s : square) {
        // Moves from -1..1 to 0..1, which then scales both the rectangle and the uv, so the
        // picture stays aligned with the shape.
        float fx = (s.x + 1) * 0.5f, fy = (s.y + 1) * 0.5f;
        Vec2 local{r.x + fx * r.w, r.y + fy * r.h};
        verts.push_back({world.Apply(local), tint, {uv.x + fx * uv.w, uv.y + (1 - fy) * uv.h}});
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i)
        idx.insert(idx.end(), {0, i, i + 1});
    ctx.AddTriangles(sprite_ ? sprite_->DrawTexture() : 0, verts.data(),
                     static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

bool UIImage::HitTest(Vec2 p) const {
    if (alphaHitThreshold_ <= 0) return Graphic::HitTest(p);
    // Pixel-exact hits need the sprite's pixels; without them nothing is opaque.
    if (!sprite_ || !sprite_->pixels || sprite_->pixels->Empty()) return false;
    // Space left free by the kept aspect lies outside this rectangle and takes no hits.
    engine::Rect r = DrawRect();
    if (r.w <= 0 || r.h <= 0) return false;
    float u = (p.x - r.x) / r.w, v = (p.y - r.y) / r.h;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    auto b = Border();
    if (type_ == ImageType::Sliced && (b[0] > 0 || b[1] > 0 || b[2] > 0 || b[3] > 0)) {
        float xs[4], us[4], ys[4], vs[4];
        SliceStops(r.x, r.w, b[0], b[2], sprite_->size.x, xs, us, borderScale_);
        SliceStops(r.y, r.h, b[1], b[3], sprite_->size.y, ys, vs, borderScale_);
        // Stretched slices make the plain proportion wrong. With borders of 20 on a width of 240
        // and a sprite of 100, a point 10 from the left reads fraction 0.1, not 0.04.
        u = SliceFraction(p.x, xs, us);
        v = SliceFraction(p.y, ys, vs);
    }
    const Image& img = *sprite_->pixels;
    const RectI& pr = sprite_->pixelRect;
    if (pr.w <= 0 || pr.h <= 0) return false;
    // u or v of exactly 1 would land one past the rectangle: clamp to its last column / row.
    int col = std::min(static_cast<int>(std::floor(u * pr.w)), pr.w - 1);
    int row = std::min(static_cast<int>(std::floor((1 - v) * pr.h)), pr.h - 1); // rows run down
    int x = pr.x + col, y = pr.y + row;
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return false;
    // Four bytes per pixel with alpha last; the widening keeps the product out of int range
    // limits.
    uint8_t alpha = img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
    // The small tolerance lets an alpha equal to the threshold pass despite float rounding.
    return alpha / 255.0f >= alphaHitThreshold_ - 1e-6f;
}

std::unique_ptr<Component> UIImage::Clone() const {
    auto c = std::make_unique<UIImage>();
    CopyGraphicTo(*c);
    // The sprite is shared with the original, not duplicated.
    c->sprite_ = sprite_;
    c->type_ = type_;
    c->fillMethod_ = fillMethod_;
    c->fillOrigin_ = fillOrigin_;
    c->fillAmount_ = fillAmount_;
    c->fillClockwise_ = fillClockwise_;
    c->preserveAspect_ = preserveAspect_;
    c->hasBorder_ = hasBorder_;
    c->border_ = border_;
    c->borderScale_ = borderScale_;
    c->alphaHitThreshold_ = alphaHitThreshold_;
    return c;
}

} // namespace engine

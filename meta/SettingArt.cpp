/*
 * Draws small pictures in code from signed distance functions and turns them into sprites. A shape
 * gives the distance of a point from its edge, Canvas turns that distance into pixel coverage and
 * blends the layers in call order, and Make converts the finished canvas and remembers the sprite
 * weakly. Every picture has its own cache, so it lives as long as someone holds it and is painted
 * again on the first request after that.
 */
#include "meta/SettingArt.h"

#include "engine/core/Math.h"
#include "engine/ui/FrameCapture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::Color;
using engine::Vec2;

namespace {

const Color kInk = Color::Hex(0x4A2F2A);
const Color kCream = Color::Hex(0xFFF7EC);
const Color kMint = Color::Hex(0x8FE0C5);
const Color kMintDark = Color::Hex(0x62C0A2);
const Color kOff = Color::Hex(0xEBD9CC);
const Color kOffDark = Color::Hex(0xD3BBAA);
const Color kSky = Color::Hex(0x96CFF0);
const Color kPink = Color::Hex(0xF59AB0);
constexpr float kOutline = 6;

// Signed distance (pixels, y down) of a shape; negative inside.
using Shape = std::function<float(Vec2)>;

float Len(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Shape Circle(Vec2 c, float r) {
    return [=](Vec2 p) { return Len({p.x - c.x, p.y - c.y}) - r; };
}

// half includes the rounded corners, so r must not exceed either of its sides. The box is shrunk
// by r and the distance reduced by r again: half {82, 38} with r 38 leaves an inner half-size of
// {44, 0}, which makes a pill 164 wide and 76 high.
Shape RoundBox(Vec2 c, Vec2 half, float r) {
    return [=](Vec2 p) {
        Vec2 q{std::fabs(p.x - c.x) - (half.x - r), std::fabs(p.y - c.y) - (half.y - r)};
        return Len({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) +
               std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

// A convex polygon, corners clockwise on screen.
Shape Polygon(std::vector<Vec2> pts) {
    return [pts](Vec2 p) {
        // inside takes the largest distance to an edge line, which is right while the point lies
        // behind all of them. outside takes the nearest point on the edge segments, so it also
        // measures correctly around corners.
        float inside = -1e9f, outside = 1e9f;
        bool out = false;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            Vec2 e{b.x - a.x, b.y - a.y};
            // Neighbouring corners must differ, because l is a divisor below.
            float l = Len(e);
            Vec2 n{e.y / l, -e.x / l}; // outward for clockwise corners (y down)
            float d = (p.x - a.x) * n.x + (p.y - a.y) * n.y;
            inside = std::max(inside, d);
            float t = std::clamp(((p.x - a.x) * e.x + (p.y - a.y) * e.y) / (l * l), 0.0f, 1.0f);
            outside = std::min(outside, Len({p.x - a.x - e.x * t, p.y - a.y - e.y * t}));
            if (d > 0) out = true;
        }
        return out ? outside : inside;
    };
}

// A stroke along an arc around c of radius r, between the angles -a and a (0 points right).
Shape Arc(Vec2 c, float r, float a, float width) {
    return [=](Vec2 p) {
        Vec2 v{p.x - c.x, p.y - c.y};
        float th = std::atan2(v.y, v.x);
        if (std::fabs(th) <= a) return std::fabs(Len(v) - r) - width / 2;
        // Past the span the nearest part is the end point on the same side, which gives the stroke
        // round ends.
        float s = th > 0 ? a : -a;
        Vec2 e{c.x + r * std::cos(s), c.y + r * std::sin(s)};
        return Len({p.x - e.x, p.y - e.y}) - width / 2;
    };
}

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Color{0, 0, 0, 0}) {}
    // Paints the shape grown by `grow` pixels, antialiased over one pixel.
    void Fill(const Shape& s, Color c, float grow = 0) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Sampled at the pixel centre: a distance of 0 covers half the pixel, 0.5 inside
                // covers it fully and 0.5 outside not at all. A negative grow pulls the edge
                // inward.
                float cov = std::clamp(0.5f - (s({x + 0.5f, y + 0.5f}) - grow), 0.0f, 1.0f);
                if (cov > 0) Blend(px_[static_cast<size_t>(y) * w_ + x], c, cov * c.a);
            }
    }
    // An outlined shape: the dark rim, then the fill inside it.
    void Outlined(const Shape& s, Color fill) {
        // With kOutline at 6 the ink reaches 3 pixels outside the edge and the fill stops 3 pixels
        // inside, so the line is 6 wide and centred on the edge.
        Fill(s, kInk, kOutline / 2);
        Fill(s, fill, -kOutline / 2);
    }
    // Sampling at y - dy moves the shape down by dy. It has to be called before Outlined, since
    // later fills cover earlier ones.
    void Shadow(const Shape& s, float dy) {
        Fill([&](Vec2 p) { return s({p.x, p.y - dy}); }, kInk.WithAlpha(0.16f), kOutline / 2);
    }
    engine::Image ToImage() const {
        engine::Image img;
        img.width = w_;
        img.height = h_;
        img.rgba.resize(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            const Color& c = px_[i];
            // Stored straight (not premultiplied).
            float a = c.a;
            auto byte = [](float v) {
                return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            };
            // The canvas holds premultiplied colour, so it is divided by alpha here; a fully clear
            // pixel is written as zero to avoid dividing by zero.
            img.rgba[i * 4 + 0] = byte(a > 0 ? c.r / a : 0);
            img.rgba[i * 4 + 1] = byte(a > 0 ? c.g / a : 0);
            img.rgba[i * 4 + 2] = byte(a > 0 ? c.b / a : 0);
            img.rgba[i * 4 + 3] = byte(a);
        }
        return img;
    }

private:
    // Premultiplied "over".
    static void Blend(Color& dst, Color src, float a) {
        // src is a straight colour and a is its alpha times the coverage; dst stays premultiplied,
        // which ToImage relies on.
        dst.r = src.r * a + dst.r * (1 - a);
        dst.g = src.g * a + dst.g * (1 - a);
        dst.b = src.b * a + dst.b * (1 - a);
        dst.a = a + dst.a * (1 - a);
    }
    int w_, h_;
    std::vector<Color> px_;
};

using Painter = std::function<void(Canvas&)>;

SettingArt::SpritePtr Make(std::weak_ptr<const engine::Sprite>& cache, const char* name, int w,
                           int h, const Painter& paint) {
    // The weak cache does not keep the sprite alive. If no sprite could be made, the cache stays
    // empty and the next call paints again.
    if (auto s = cache.lock()) return s;
    Canvas c(w, h);
    paint(c);
    SettingArt::SpritePtr s = engine::FrameCapture::SpriteFromImage(c.ToImage(), name);
    cache = s;
    return s;
}

void Switch(Canvas& c, bool on) {
    auto track = RoundBox({90, 46}, {82, 38}, 38);
    c.Shadow(track, 6);
    c.Outlined(track, on ? kMintDark : kOffDark);
    // Inside the rim the darker fill spans y 11 to 81 and this lighter one 11 to 73, which leaves
    // a darker lip of 8 pixels along the bottom.
    c.Fill(RoundBox({90, 42}, {79, 34}, 34), on ? kMint : kOff, -kOutline / 2);
    auto knob = Circle({on ? 132.0f : 48.0f, 44}, 30);
    c.Outlined(knob, kCream);
    c.Fill(Circle({on ? 124.0f : 40.0f, 36}, 8), Color::White());
}

} // namespace

SettingArt::SpritePtr SettingArt::SwitchOn() {
    static std::weak_ptr<const engine::Sprite> cache;
    return Make(cache, "setting_switch_on", 180, 96, [](Canvas& c) { Switch(c, true); });
}

SettingArt::SpritePtr SettingArt::SwitchOff() {
    static std::weak_ptr<const engine::Sprite> cache;
    return Make(cache, "setting_switch_off", 180, 96, [](Canvas& c) { Switch(c, false); });
}

SettingArt::SpritePtr SettingArt::SpeakerIcon() {
    static std::weak_ptr<const engine::Sprite> cache;
    return Make(cache, "setting_speaker", 112, 104, [](Canvas& c) {
        auto body = Polygon({{14, 36}, {34, 36}, {60, 12}, {60, 92}, {34, 68}, {14, 68}});
        c.Shadow(body, 5);
        c.Outlined(body, kSky);
        c.Fill(RoundBox({24, 52}, {4, 10}, 4), Color::White().WithAlpha(0.7f));
        for (float r : {22.0f, 38.0f}) {
            auto wave = Arc({60, 52}, r, 0.75f, 7);
            // The 7 pixel stroke grows to 11 in ink and shrinks to 5 in pink, so 3 pixels of rim
            // show on each side.
            c.Fill(wave, kInk, kOutline / 2 - 1);
            c.Fill(wave, kPink, -1);
        }
    });
}

SettingArt::SpritePtr SettingArt::PhoneIcon() {
    static std::weak_ptr<const engine::Sprite> cache;
    return Make(cache, "setting_phone", 112, 112, [](Canvas& c) {
        auto phone = RoundBox({56, 54}, {24, 42}, 10);
        c.Shadow(phone, 5);
        c.Outlined(phone, Color::Hex(0xC3B1E8));
        c.Fill(RoundBox({56, 50}, {15, 28}, 5), kCream);
        c.Fill(Circle({56, 86}, 4), kInk);
        for (float side : {-1.0f, 1.0f})
            for (float r : {34.0f, 46.0f}) {
                auto a = Arc({56, 54}, r, 0.45f, 5);
                // Arc only draws to the right, so side -1 mirrors the sample around x 56: a pixel
                // at 20 reads the shape at 92.
                c.Fill([&](Vec2 p) { return a({56 + side * (p.x - 56), p.y}); }, kInk);
            }
    });
}

SettingArt::SpritePtr SettingArt::AvatarFrame() {
    static std::weak_ptr<const engine::Sprite> cache;
    return Make(cache, "setting_avatar_frame", 240, 240, [](Canvas& c) {
        auto window = Circle({120, 120}, 106);
        // The negated distance paints everything outside the circle and leaves the window clear.
        c.Fill([&](Vec2 p) { return -window(p); }, kCream);
        // The absolute distance less 4.5 makes a ring 9 pixels wide, centred on the window's edge.
        c.Fill([&](Vec2 p) { return std::fabs(window(p)) - 4.5f; }, kInk);
    });
}

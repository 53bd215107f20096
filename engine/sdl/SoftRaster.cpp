#include "engine/sdl/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine::soft {

namespace {

constexpr uint32_t kRB = 0x00FF00FFu; // the two channels at bits 0..7 and 16..23
constexpr double kFixed = 65536.0;    // texture coordinates and colours step in 16.16

#define SOFT_INLINE [[gnu::always_inline]] inline

// a * b / 255, rounded, for 0..255 inputs.
SOFT_INLINE uint32_t Mul8(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// Premultiplied source over destination: d * (255 - sa) / 255 + s, two channels per multiply.
SOFT_INLINE uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t inv = 255 - (s >> 24);
    uint32_t rb = (d & kRB) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    uint32_t ag = ((d >> 8) & kRB) * inv + 0x00800080u;
    ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
    return s + rb + ag;
}

// Every channel of the texel times the matching channel of the (premultiplied) tint.
SOFT_INLINE uint32_t Modulate(uint32_t t, uint32_t k) {
    return Mul8(t & 255, k & 255) | Mul8((t >> 8) & 255, (k >> 8) & 255) << 8 |
           Mul8((t >> 16) & 255, (k >> 16) & 255) << 16 | Mul8(t >> 24, k >> 24) << 24;
}

// Every channel times a/255 (a fade), two channels per multiply.
SOFT_INLINE uint32_t Scale(uint32_t p, uint32_t a) {
    uint32_t rb = (p & kRB) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    uint32_t ag = ((p >> 8) & kRB) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
    return rb | ag;
}

// p towards q by f/256 (f in 0..255).
SOFT_INLINE uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((p & kRB) * g + (q & kRB) * f + 0x00800080u) >> 8) & kRB;
    const uint32_t ag = (((p >> 8) & kRB) * g + ((q >> 8) & kRB) * f + 0x00800080u) & ~kRB;
    return rb | ag;
}

SOFT_INLINE int ClampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Clamps a texel index, unless the span is known to stay inside the picture.
template <bool Inside> SOFT_INLINE int TexelIndex(int v, int hi) {
    if constexpr (Inside)
        return v;
    else
        return ClampInt(v, 0, hi);
}

// x + d wrapping round instead of overflowing: coordinates far outside a picture then sample a
// wrong texel of it, never memory beside it (sampling clamps every index).
SOFT_INLINE int Step(int x, int d) {
    return int(uint32_t(x) + uint32_t(d));
}

SOFT_INLINE void Put(uint32_t* dst, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255)
        *dst = s;
    else if (a != 0)
        *dst = Over(s, *dst);
}

// std::lround (halves away from zero) for |v| <= 2^30, without the library call: the fraction
// left by truncating is exact in a double.
SOFT_INLINE int RoundHalfAway(double v) {
    const int64_t t = int64_t(v);
    const double f = v - double(t);
    return int(t + (f >= 0.5) - (f <= -0.5));
}

SOFT_INLINE int ToFixed(double v) {
    // Far outside any texture: keep the steps from overflowing; sampling clamps anyway.
    v *= kFixed;
    if (!(v >= -1073741824.0)) return v < 0 ? -1073741824 : 0; // NaN steps nowhere
    return RoundHalfAway(v > 1073741824.0 ? 1073741824.0 : v);
}

// A colour channel 0..1 as a byte, as std::lround(Clamp01(f) * 255) has it.
SOFT_INLINE uint32_t ByteOf(float f) {
    const float v = Clamp01(f) * 255.0f;
    if (!(v >= 0.0f)) return 0; // NaN
    const uint32_t t = uint32_t(v);
    return t + (v - float(t) >= 0.5f);
}

enum class Sample { Nearest, Bilinear };
enum class Tint { None, Fade, Uniform, Varying }; // Fade: white at some alpha

// What a span needs: values at its first pixel and their steps to the next.
struct SpanSetup {
    int u, v, du, dv; // texels, 16.16
    int c[4], dc[4];  // straight tint channels 0..255 in 16.16, pixel order
    uint32_t tint;    // the uniform tint
    const Texture* texture;
};

// p towards q by f/256 for one channel: what Lerp does to each of its four.
SOFT_INLINE uint32_t Lerp1(uint32_t p, uint32_t q, uint32_t f) {
    return (p * (256 - f) + q * f + 128) >> 8;
}

// Grey: every texel of the picture has its four channels equal (white at some alpha, as glyph
// pages are), so one channel is sampled and stands for all four. The same sums as the four-channel
// path, channel for channel, so the pixels are the same.
template <bool Textured, Sample S, bool RowConstant, Tint T, bool Grey, bool Inside>
void Span(uint32_t* dst, int count, const SpanSetup& s) {
    int u = s.u, v = s.v;
    int c0 = s.c[0], c1 = s.c[1], c2 = s.c[2], c3 = s.c[3];
    // A grey picture is read from its alpha copy: texels are bytes there.
    using Texel = std::conditional_t<Grey, uint8_t, uint32_t>;
    const Texel* texels = nullptr;
    if constexpr (Grey)
        texels = s.texture->alpha.data();
    else if constexpr (Textured)
        texels = s.texture->pixels.data();
    const int tw = Textured ? s.texture->width : 0, th = Textured ? s.texture->height : 0;
    const Texel* row0 = nullptr;
    const Texel* row1 = nullptr;
    uint32_t fy = 0;
    if constexpr (Textured && RowConstant) {
        if constexpr (S == Sample::Nearest) {
            row0 = texels + size_t(ClampInt(v >> 16, 0, th - 1)) * size_t(tw);
        } else {
            const int vs = Step(v, -0x8000);
            row0 = texels + size_t(ClampInt(vs >> 16, 0, th - 1)) * size_t(tw);
            row1 = texels + size_t(ClampInt((vs >> 16) + 1, 0, th - 1)) * size_t(tw);
            fy = uint32_t(vs >> 8) & 255;
        }
    }
    uint32_t tintedFrom = 0, tinted = 0; // the last texel tinted, and the result
    for (int i = 0; i < count; ++i) {
        uint32_t src;
        uint32_t alpha = 0; // a grey texel's one channel
        if constexpr (!Textured) {
            src = 0xFFFFFFFFu;
        } else if constexpr (S == Sample::Nearest) {
            const int x = TexelIndex<Inside>(u >> 16, tw - 1);
            if constexpr (RowConstant) {
                src = row0[x];
            } else {
                const int y = TexelIndex<Inside>(v >> 16, th - 1);
                src = texels[size_t(y) * size_t(tw) + size_t(x)];
            }
            if constexpr (Grey) {
                alpha = src;
                src = alpha * 0x01010101u;
            }
        } else {
            const int us = Step(u, -0x8000);
            const int x0 = TexelIndex<Inside>(us >> 16, tw - 1),
                      x1 = TexelIndex<Inside>((us >> 16) + 1, tw - 1);
            const uint32_t fx = uint32_t(us >> 8) & 255;
            const Texel* r0 = row0;
            const Texel* r1 = row1;
            uint32_t wy = fy;
            if constexpr (!RowConstant) {
                const int vs = Step(v, -0x8000);
                r0 = texels + size_t(TexelIndex<Inside>(vs >> 16, th - 1)) * size_t(tw);
                r1 = texels + size_t(TexelIndex<Inside>((vs >> 16) + 1, th - 1)) * size_t(tw);
                wy = uint32_t(vs >> 8) & 255;
            }
            const uint32_t t00 = r0[x0], t01 = r0[x1], t10 = r1[x0], t11 = r1[x1];
            // Most of a cut-out picture is clear or flat: no blend needed there.
            if constexpr (Grey) {
                // Glyph edges are rarely flat: computing every pixel beats guessing which.
                alpha = Lerp1(Lerp1(t00, t01, fx), Lerp1(t10, t11, fx), wy);
                src = alpha * 0x01010101u;
            } else {
                const bool flat = ((t00 ^ t01) | (t00 ^ t10) | (t00 ^ t11)) == 0;
                src = flat ? t00 : Lerp(Lerp(t00, t01, fx), Lerp(t10, t11, fx), wy);
            }
        }
        if constexpr (T == Tint::Fade) {
            if constexpr (Grey)
                src = Mul8(alpha, s.tint >> 24) * 0x01010101u;
            else
                src = Scale(src, s.tint >> 24);
        } else if constexpr (T == Tint::Uniform) {
            if constexpr (Grey) {
                src = Scale(s.tint, alpha);
            } else if constexpr (Textured) {
                // A tinted flat patch (a bubble's inside) tints one texel over and over.
                if (src != tintedFrom) tintedFrom = src, tinted = Modulate(src, s.tint);
                src = tinted;
            } else {
                src = s.tint;
            }
        } else if constexpr (T == Tint::Varying) {
            // Straight colour runs across the triangle (as GPUs do it) and is premultiplied here.
            const uint32_t a = uint32_t(ClampInt(c3 >> 16, 0, 255));
            const uint32_t k = Mul8(uint32_t(ClampInt(c0 >> 16, 0, 255)), a) |
                               Mul8(uint32_t(ClampInt(c1 >> 16, 0, 255)), a) << 8 |
                               Mul8(uint32_t(ClampInt(c2 >> 16, 0, 255)), a) << 16 | a << 24;
            if constexpr (Grey)
                src = Scale(k, alpha);
            else
                src = Textured ? Modulate(src, k) : k;
            c0 = Step(c0, s.dc[0]), c1 = Step(c1, s.dc[1]), c2 = Step(c2, s.dc[2]),
            c3 = Step(c3, s.dc[3]);
        }
        if constexpr (Grey)
            dst[i] = Over(src, dst[i]); // exact for clear and opaque sources too
        else if (src != 0)
            Put(dst + i, src);
        if constexpr (Textured) {
            u = Step(u, s.du);
            if constexpr (!RowConstant) v = Step(v, s.dv);
        }
    }
}

using SpanFn = void (*)(uint32_t*, int, const SpanSetup&);

bool fastPaths = true; // see UseFastPaths

template <Tint T, bool Grey, bool Inside> SpanFn PickSample(Sample sample, bool rowConstant) {
    if (sample == Sample::Nearest)
        return rowConstant ? Span<true, Sample::Nearest, true, T, Grey, Inside>
                           : Span<true, Sample::Nearest, false, T, Grey, Inside>;
    return rowConstant ? Span<true, Sample::Bilinear, true, T, Grey, Inside>
                       : Span<true, Sample::Bilinear, false, T, Grey, Inside>;
}

template <bool Grey, bool Inside> SpanFn PickTint(Sample sample, bool rowConstant, Tint tint) {
    switch (tint) {
    case Tint::None:
        return PickSample<Tint::None, Grey, Inside>(sample, rowConstant);
    case Tint::Fade:
        return PickSample<Tint::Fade, Grey, Inside>(sample, rowConstant);
    case Tint::Uniform:
        return PickSample<Tint::Uniform, Grey, Inside>(sample, rowConstant);
    case Tint::Varying:
        break;
    }
    return PickSample<Tint::Varying, Grey, Inside>(sample, rowConstant);
}

// `inside`: every texel the span samples lies in the picture, so no index needs clamping.
SpanFn PickSpan(const Texture* texture, Sample sample, bool rowConstant, Tint tint, bool inside) {
    if (!texture) {
        // A plain triangle is its colour; "no tint" means white.
        return tint == Tint::Varying
                   ? Span<false, Sample::Nearest, true, Tint::Varying, false, false>
                   : Span<false, Sample::Nearest, true, Tint::Uniform, false, false>;
    }
    const bool grey = fastPaths && texture->grey &&
                      texture->alpha.size() >= size_t(texture->width) * size_t(texture->height);
    inside = inside && fastPaths;
    if (grey)
        return inside ? PickTint<true, true>(sample, rowConstant, tint)
                      : PickTint<true, false>(sample, rowConstant, tint);
    return inside ? PickTint<false, true>(sample, rowConstant, tint)
                  : PickTint<false, false>(sample, rowConstant, tint);
}

// Whether texel indices (start + i * step) >> 16, less `bias`, stay within 0..last for i in
// 0..n-1 (plus one for the second texel of a bilinear sample: `last` is one less then).
bool Within(int start, int step, int n, int bias, int last) {
    const int64_t a = int64_t(start) - bias, b = a + int64_t(step) * (n - 1);
    return std::min(a, b) >= 0 && (std::max(a, b) >> 16) <= last;
}

struct P {
    double x, y;
};

// A vertex colour as the filler uses it: premultiplied, and straight in pixel order (a varying
// tint runs in straight colour).
struct Paint {
    uint32_t premultiplied = 0, straight = 0;
};

Paint PaintOf(const Color& c, PixelOrder order) {
    const uint32_t r = ByteOf(c.r), g = ByteOf(c.g), b = ByteOf(c.b), a = ByteOf(c.a);
    return {PackPremultiplied(int(r), int(g), int(b), int(a), order),
            (order.redHigh ? (r << 16 | b) : (b << 16 | r)) | g << 8 | a << 24};
}

// Most vertices of a draw share one colour: it is converted once.
class PaintCache {
public:
    explicit PaintCache(PixelOrder order) : order_(order) {}
    const Paint& Of(const Color& c) {
        if (!have_ || std::memcmp(&c, &last_, sizeof(Color)) != 0) {
            last_ = c;
            paint_ = PaintOf(c, order_);
            have_ = true;
        }
        return paint_;
    }

private:
    PixelOrder order_;
    bool have_ = false;
    Color last_;
    Paint paint_;
};

constexpr int kPrefetchSpan = 24, kPrefetchRows = 2, kPrefetchSteps = 64;

// Asks the caches for the texels a span starting at texel (u, v) and running (du, dv) across
// reads: a picture shrunk onto the screen reads rows of it no cache holds yet, and waiting for
// each costs more than filling the pixels. A hint only: it reads nothing and changes nothing.
void Prefetch(const Texture& t, double u, double v, double du, double dv) {
    // A cache line holds 16 texels of a row (64 of a grey copy); the span is walked in steps
    // of a line across or a row down, at most kPrefetchSteps of them.
    const bool grey = t.grey && t.alpha.size() >= size_t(t.width) * size_t(t.height);
    const double across = grey ? 64.0 : 16.0;
    const double length = std::max(std::abs(du) / across, std::abs(dv));
    if (!(length < 1e6) || !std::isfinite(u) || !std::isfinite(v)) return;
    const int steps = std::min(int(length) + 1, kPrefetchSteps);
    const size_t texel = grey ? 1 : 4;
    const char* base = grey ? reinterpret_cast<const char*>(t.alpha.data())
                            : reinterpret_cast<const char*>(t.pixels.data());
    for (int k = 0; k <= steps; ++k) {
        const double f = double(k) / steps;
        const double us = u + du * f - 0.5, vs = v + dv * f - 0.5;
        if (!(us > -2 && vs > -2 && us < t.width + 1 && vs < t.height + 1)) continue;
        const int x = std::clamp(int(us), 0, t.width - 1), y = std::clamp(int(vs), 0, t.height - 1);
        const int y1 = std::min(y + 1, t.height - 1);
        __builtin_prefetch(base + (size_t(y) * size_t(t.width) + size_t(x)) * texel);
        __builtin_prefetch(base + (size_t(y1) * size_t(t.width) + size_t(x)) * texel);
    }
}

void Triangle(const Target& target, const Clip& clip, const Texture* texture, const Vertex& va,
              const Vertex& vb, const Vertex& vc, const Paint (&paint)[3]) {
    const P p[3] = {{va.pos.x, va.pos.y}, {vb.pos.x, vb.pos.y}, {vc.pos.x, vc.pos.y}};
    for (const P& q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    const double area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (area == 0 || !std::isfinite(area)) return;

    const double ymin = std::min({p[0].y, p[1].y, p[2].y});
    const double ymax = std::max({p[0].y, p[1].y, p[2].y});
    const int rowFirst = int(std::max(std::ceil(ymin - 0.5), double(clip.y0)));
    const int rowEnd = int(std::min(std::ceil(ymax - 0.5), double(clip.y1)));
    if (rowFirst >= rowEnd) return;

    // Plane gradients of an attribute given at the three corners.
    const double e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
    const double e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    auto ddx = [&](double f0, double f1, double f2) {
        return ((f1 - f0) * e2y - (f2 - f0) * e1y) / area;
    };
    auto ddy = [&](double f0, double f1, double f2) {
        return ((f2 - f0) * e1x - (f1 - f0) * e2x) / area;
    };

    const Vertex* v[3] = {&va, &vb, &vc};
    SpanSetup setup{};
    setup.texture = texture;
    double u[3] = {}, w[3] = {};
    double dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
    if (texture) {
        for (int i = 0; i < 3; ++i) {
            u[i] = double(v[i]->uv.x) * texture->width;
            w[i] = double(v[i]->uv.y) * texture->height;
            if (!std::isfinite(u[i]) || !std::isfinite(w[i])) return;
        }
        dudx = ddx(u[0], u[1], u[2]), dudy = ddy(u[0], u[1], u[2]);
        dvdx = ddx(w[0], w[1], w[2]), dvdy = ddy(w[0], w[1], w[2]);
        setup.du = ToFixed(dudx);
        setup.dv = ToFixed(dvdx);
    }

    const uint32_t k[3] = {paint[0].premultiplied, paint[1].premultiplied, paint[2].premultiplied};
    const uint32_t straight[3] = {paint[0].straight, paint[1].straight, paint[2].straight};
    Tint tint = Tint::Uniform;
    if (k[0] != k[1] || k[0] != k[2])
        tint = Tint::Varying;
    else if (k[0] == 0xFFFFFFFFu && texture)
        tint = Tint::None;
    else if (k[0] == 0)
        return; // fully transparent
    else if (texture && (k[0] & 0xFFFFFFu) == ((k[0] >> 24) * 0x010101u))
        tint = Tint::Fade;
    setup.tint = k[0];
    double cdy[4] = {}, cx[4] = {};
    if (tint == Tint::Varying) {
        for (int c = 0; c < 4; ++c) {
            const int shift = 8 * c;
            const double f0 = (straight[0] >> shift) & 255, f1 = (straight[1] >> shift) & 255,
                         f2 = (straight[2] >> shift) & 255;
            cx[c] = ddx(f0, f1, f2), cdy[c] = ddy(f0, f1, f2);
            setup.dc[c] = ToFixed(cx[c]);
        }
    }

    // A picture drawn at its own size on texel centres samples one texel exactly: skip the blend.
    Sample sample = texture && texture->filter ? Sample::Bilinear : Sample::Nearest;
    const bool rowConstant = setup.dv == 0;
    const SpanFn bilinear = PickSpan(texture, sample, rowConstant, tint, false);
    const SpanFn nearest = PickSpan(texture, Sample::Nearest, rowConstant, tint, false);
    const SpanFn bilinearInside = PickSpan(texture, sample, rowConstant, tint, true);
    const SpanFn nearestInside = PickSpan(texture, Sample::Nearest, rowConstant, tint, true);
    const bool oneToOne = sample == Sample::Bilinear && setup.du == 0x10000 && setup.dv == 0 &&
                          std::abs(dvdy - 1.0) < 1e-9 && std::abs(dudy) < 1e-9;

    // For each edge: is it a left bound (pixels right of it are inside) or a right bound? An
    // upright edge bounds every row at the same pixel (the crossing adds nothing to its x), so
    // it narrows the rows' bounds once, here.
    struct Edge {
        P a, b; // top end first (the left one on a level), so that the two triangles sharing
                // an edge compute the very same crossings
        bool left;
    };
    Edge edges[3];
    int edgeCount = 0;
    double xlAll = clip.x0, xrAll = clip.x1;
    for (int i = 0; i < 3; ++i) {
        P a = p[i], b = p[(i + 1) % 3];
        if (a.y == b.y) continue; // the row range bounds horizontal edges
        // Inside points have cross(b - a, q - a) of the sign of the area; it grows with x when
        // (a.y - b.y) has that sign.
        const bool left = (a.y - b.y > 0) == (area > 0);
        if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
        if (a.x == b.x) {
            const double x = std::ceil(a.x - 0.5);
            if (left)
                xlAll = std::max(xlAll, x);
            else
                xrAll = std::min(xrAll, x);
            continue;
        }
        edges[edgeCount++] = {a, b, left};
    }

    // Rows are set up a chunk at a time before any is filled: the setups do not wait on one
    // another, so their divisions overlap instead of each waiting behind the last span.
    struct Row {
        int x0 = 0, x1 = 0, u = 0, v = 0;
    };
    constexpr int kChunk = 32;
    Row rows[kChunk];
    for (int first = rowFirst; first < rowEnd; first += kChunk) {
        const int end = std::min(rowEnd, first + kChunk);
        for (int y = first; y < end; ++y) {
            Row& r = rows[y - first];
            const double yc = y + 0.5;
            double xl = xlAll, xr = xrAll;
            for (int e = 0; e < edgeCount; ++e) {
                const Edge& edge = edges[e];
                const double x = edge.a.x +
                                 (edge.b.x - edge.a.x) * ((yc - edge.a.y) / (edge.b.y - edge.a.y)) -
                                 0.5;
                if (edge.left)
                    xl = std::max(xl, std::ceil(x));
                else
                    xr = std::min(xr, std::ceil(x));
            }
            if (!(xl < xr)) {
                r.x0 = r.x1 = 0;
                continue;
            }
            r.x0 = int(xl), r.x1 = int(xr);
            if (texture) {
                const double xc = r.x0 + 0.5;
                r.u = ToFixed(u[0] + dudx * (xc - p[0].x) + dudy * (yc - p[0].y));
                r.v = ToFixed(w[0] + dvdx * (xc - p[0].x) + dvdy * (yc - p[0].y));
            }
        }
        for (int y = first; y < end; ++y) {
            const Row& r = rows[y - first];
            if (r.x0 >= r.x1) continue;
            const int x0 = r.x0, x1 = r.x1, n = x1 - x0;
            const double yc = y + 0.5, xc = x0 + 0.5;
            setup.u = r.u, setup.v = r.v;
            if (tint == Tint::Varying) {
                for (int c = 0; c < 4; ++c) {
                    const double f0 = (straight[0] >> (8 * c)) & 255;
                    const double f = f0 + cx[c] * (xc - p[0].x) + cdy[c] * (yc - p[0].y);
                    setup.c[c] = ToFixed(std::clamp(f, 0.0, 255.0));
                }
            }
            if (texture && n >= kPrefetchSpan) {
                // The texels of the row kPrefetchRows further down, asked for while this one is
                // drawn (where the triangle reaches that far).
                const double ya = yc + kPrefetchRows - p[0].y;
                Prefetch(*texture, u[0] + dudx * (xc - p[0].x) + dudy * ya,
                         w[0] + dvdx * (xc - p[0].x) + dvdy * ya, dudx * (n - 1), dvdx * (n - 1));
            }
            uint32_t* row = target.pixels + size_t(y) * size_t(target.stride);
            const bool exact = oneToOne && ((setup.u - 0x8000) & 0xFFFF) == 0 &&
                               ((setup.v - 0x8000) & 0xFFFF) == 0;
            bool inside = false;
            if (texture) {
                const bool near = exact || sample == Sample::Nearest;
                const int bias = near ? 0 : 0x8000, reach = near ? 1 : 2;
                inside = Within(setup.u, setup.du, n, bias, texture->width - reach) &&
                         Within(setup.v, setup.dv, n, bias, texture->height - reach);
            }
            (exact ? (inside ? nearestInside : nearest)
                   : (inside ? bilinearInside : bilinear))(row + x0, n, setup);
        }
    }
}

} // namespace

void UseFastPaths(bool on) {
    fastPaths = on;
}

uint32_t PackPremultiplied(int r, int g, int b, int a, PixelOrder order) {
    const uint32_t A = uint32_t(std::clamp(a, 0, 255));
    const uint32_t R = Mul8(uint32_t(std::clamp(r, 0, 255)), A);
    const uint32_t G = Mul8(uint32_t(std::clamp(g, 0, 255)), A);
    const uint32_t B = Mul8(uint32_t(std::clamp(b, 0, 255)), A);
    return order.redHigh ? (A << 24 | R << 16 | G << 8 | B) : (A << 24 | B << 16 | G << 8 | R);
}

uint32_t PackPremultiplied(const Color& c, PixelOrder order) {
    return PaintOf(c, order).premultiplied;
}

void UnpackStraight(uint32_t pixel, PixelOrder order, uint8_t out[4]) {
    const uint32_t a = pixel >> 24;
    uint32_t r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
    if (!order.redHigh) std::swap(r, b);
    auto un = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255u + a / 2) / a); };
    if (a != 255) r = un(r), g = un(g), b = un(b);
    out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b), out[3] = uint8_t(a);
}

void Premultiply(const uint8_t* rgba, int w, int h, int pitchBytes, PixelOrder order, uint32_t* out,
                 int outStride) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = rgba + size_t(y) * size_t(pitchBytes);
        uint32_t* d = out + size_t(y) * size_t(outStride);
        for (int x = 0; x < w; ++x, s += 4)
            d[x] = PackPremultiplied(s[0], s[1], s[2], s[3], order);
    }
}

bool IsGrey(const uint32_t* pixels, int w, int h, int stride) {
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < w; ++x)
            if (row[x] != (row[x] & 255) * 0x01010101u) return false;
    }
    return true;
}

void Refresh(Texture& t, int x, int y, int w, int h, bool whole) {
    if (!t.Valid()) return;
    if (whole) x = 0, y = 0, w = t.width, h = t.height;
    x = std::clamp(x, 0, t.width), y = std::clamp(y, 0, t.height);
    w = std::clamp(w, 0, t.width - x), h = std::clamp(h, 0, t.height - y);
    const size_t stride = size_t(t.width);
    t.grey = (whole || t.grey) && IsGrey(t.pixels.data() + y * stride + x, w, h, t.width);
    if (!t.grey) {
        std::vector<uint8_t>().swap(t.alpha);
        return;
    }
    if (t.alpha.size() != stride * size_t(t.height)) {
        t.alpha.resize(stride * size_t(t.height));
        x = 0, y = 0, w = t.width, h = t.height;
    }
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            t.alpha[row * stride + col] = uint8_t(t.pixels[row * stride + col]);
}

Clip Intersect(const Clip& a, const Clip& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Clip Whole(const Target& t) {
    return {0, 0, t.width, t.height};
}

void DrawTriangles(const Target& target, const Clip& clip, const Texture* texture,
                   const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   PixelOrder order) {
    const Clip c = Intersect(clip, Whole(target));
    if (c.Empty() || !target.pixels || !vertices) return;
    if (texture && !texture->Valid()) return;
    PaintCache paints(order);
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices ? indices[i] : i, b = indices ? indices[i + 1] : i + 1,
                  d = indices ? indices[i + 2] : i + 2;
        if (a < 0 || b < 0 || d < 0 || a >= vertexCount || b >= vertexCount || d >= vertexCount)
            continue;
        const Paint paint[3] = {paints.Of(vertices[a].color), paints.Of(vertices[b].color),
                                paints.Of(vertices[d].color)};
        Triangle(target, c, texture, vertices[a], vertices[b], vertices[d], paint);
    }
}

void Fill(const Target& target, const Clip& clip, uint32_t pixel) {
    const Clip c = Intersect(clip, Whole(target));
    if (c.Empty() || !target.pixels) return;
    for (int y = c.y0; y < c.y1; ++y) {
        uint32_t* row = target.pixels + size_t(y) * size_t(target.stride);
        std::fill(row + c.x0, row + c.x1, pixel);
    }
}

void Composite(const Target& target, const Clip& clip, const Texture& source, int x, int y,
               bool opaque) {
    if (!source.Valid() || !target.pixels) return;
    const Clip c =
        Intersect(Intersect(clip, Whole(target)), {x, y, x + source.width, y + source.height});
    if (c.Empty()) return;
    for (int row = c.y0; row < c.y1; ++row) {
        uint32_t* d = target.pixels + size_t(row) * size_t(target.stride) + c.x0;
        const uint32_t* s =
            source.pixels.data() + size_t(row - y) * size_t(source.width) + size_t(c.x0 - x);
        const int n = c.x1 - c.x0;
        if (opaque) {
            std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
            continue;
        }
        for (int i = 0; i < n; ++i)
            Put(d + i, s[i]);
    }
}

std::vector<RowKind> RowKinds(const Texture& source) {
    std::vector<RowKind> rows;
    if (!source.Valid()) return rows;
    rows.resize(size_t(source.height));
    for (int y = 0; y < source.height; ++y) {
        const uint32_t* row = source.pixels.data() + size_t(y) * size_t(source.width);
        bool clear = true, opaque = true;
        for (int x = 0; x < source.width; ++x) {
            const uint32_t a = row[x] >> 24;
            clear = clear && row[x] == 0;
            opaque = opaque && a == 255;
        }
        rows[size_t(y)] = opaque ? RowKind::Opaque : clear ? RowKind::Clear : RowKind::Mixed;
    }
    return rows;
}

void Composite(const Target& target, const Clip& clip, const Texture& source, int x, int y,
               const std::vector<RowKind>& rows) {
    if (!source.Valid() || !target.pixels || rows.size() != size_t(source.height)) return;
    const Clip c =
        Intersect(Intersect(clip, Whole(target)), {x, y, x + source.width, y + source.height});
    if (c.Empty()) return;
    for (int row = c.y0; row < c.y1; ++row) {
        const RowKind kind = rows[size_t(row - y)];
        if (kind == RowKind::Clear) continue;
        uint32_t* d = target.pixels + size_t(row) * size_t(target.stride) + c.x0;
        const uint32_t* s =
            source.pixels.data() + size_t(row - y) * size_t(source.width) + size_t(c.x0 - x);
        const int n = c.x1 - c.x0;
        if (kind == RowKind::Opaque) {
            std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
            continue;
        }
        for (int i = 0; i < n; ++i)
            Put(d + i, s[i]);
    }
}

} // namespace engine::soft

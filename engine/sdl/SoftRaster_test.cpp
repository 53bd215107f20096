/*
 * Checks the software triangle filler and its compositing on plain memory, with no window or
 * renderer involved. Each drawing test builds a shape or a layer, draws it on a fresh Canvas, then
 * compares the pixels with a slow reference worked out in doubles, with an untouched background,
 * or with a second canvas drawn by another route. Shape carries the vertices and indices given to
 * the filler, and also the outline from which the reference decides coverage. Canvas surrounds its
 * target with guard pixels, so a write past an edge shows up. The shortcut comparison flips a
 * switch that lives outside any canvas and must be put back before another test draws.
 */
#include "engine/sdl/SoftRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine::soft {
namespace {

// Packing, drawing and unpacking all have to use this one order, or red and blue would change
// places between the expected and the drawn pixel.
constexpr PixelOrder kOrder{true};
constexpr int kW = 48, kH = 40;
constexpr int kGuard = 8;                 // canary pixels around the target on every side
constexpr uint32_t kCanary = 0x5A3C1E7Fu; // not a value any blend of ours writes here

using Rgba = std::array<double, 4>; // straight, 0..255

// A target inside a larger buffer whose border must stay untouched.
struct Canvas {
    // The buffer is 48 + 2 * 8 = 64 pixels wide and 40 + 2 * 8 = 56 high, and starts as canaries
    // throughout. It must stay declared before target, whose initialiser takes a pointer into it.
    std::vector<uint32_t> buffer =
        std::vector<uint32_t>(size_t(kW + 2 * kGuard) * (kH + 2 * kGuard), kCanary);
    // Target pixel (0, 0) is buffer element 8 * 64 + 8 = 520, and the stride is 64 rather than 48,
    // so code that confuses width with stride drifts into the guard. The pointer refers to this
    // object's own buffer, so a copied Canvas would still draw into the one it was copied from.
    Target target{buffer.data() + kGuard * (kW + 2 * kGuard) + kGuard, kW, kH, kW + 2 * kGuard};
    // An opaque background that changes across the target, so a wrong blend shows.
    Canvas() {
        // Red runs from 40 to 228 and green from 200 down to 44, so the channels stay within a
        // byte. Changing kW or kH much would push them out of range.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                At(x, y) = PackPremultiplied(40 + 4 * x, 200 - 4 * y, 90, 255, kOrder);
    }
    // Takes target coordinates without checking them. A negative x or one past 47 lands in the
    // guard columns, so callers stay within kW and kH.
    uint32_t& At(int x, int y) { return target.pixels[size_t(y) * size_t(target.stride) + x]; }
    bool GuardIntact() const {
        for (int y = 0; y < kH + 2 * kGuard; ++y)
            for (int x = 0; x < kW + 2 * kGuard; ++x) {
                // Walks the whole buffer in buffer coordinates, where the target occupies columns
                // 8..55 and rows 8..47. What lies outside that block must still be the canary.
                const bool inside =
                    x >= kGuard && x < kGuard + kW && y >= kGuard && y < kGuard + kH;
                if (!inside && buffer[size_t(y) * (kW + 2 * kGuard) + x] != kCanary) return false;
            }
        return true;
    }
};

// Undoes the premultiplication, so comparisons are made on straight channels. For the opaque
// background this changes nothing, since multiplying by 255/255 leaves the colour as it was.
Rgba Straight(uint32_t p) {
    uint8_t c[4];
    UnpackStraight(p, kOrder, c);
    return {double(c[0]), double(c[1]), double(c[2]), double(c[3])};
}

// A 6x5 picture whose colour and alpha change on every texel in both directions, so a sample from
// the wrong place (mirrored, shifted, transposed) is far from the right one.
std::vector<uint8_t> PictureRgba() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // With x up to 5 and y up to 4, red reaches 230, green 220, and blue stays between 60
            // and 200, so no cast wraps.
            rgba.push_back(uint8_t(30 + 40 * x));
            rgba.push_back(uint8_t(20 + 50 * y));
            rgba.push_back(uint8_t(200 - 20 * x - 10 * y));
            // Alpha falls from 255 at the top left to 255 - 100 - 50 = 105 at the bottom right.
            // The top right texel alone is fully clear, which lets a filter that mixes straight
            // instead of premultiplied colours show itself.
            rgba.push_back(uint8_t(x == 5 && y == 0 ? 0 : 255 - 25 * y - 10 * x));
        }
    return rgba;
}

// Refresh is not called here, so grey stays false and alpha stays empty: this is the coloured
// picture that takes the four-channel way.
Texture MakeTexture(bool filter) {
    Texture t;
    t.width = 6;
    t.height = 5;
    t.filter = filter;
    t.pixels.resize(30);
    const std::vector<uint8_t> rgba = PictureRgba();
    // The source pitch is in bytes (6 texels of 4 bytes make 24), while the output stride is in
    // pixels (6).
    Premultiply(rgba.data(), 6, 5, 24, kOrder, t.pixels.data(), 6);
    return t;
}

// The picture sampled the way a player expects: premultiplied texels, clamped at the edges,
// nearest or bilinear around texel centres. Nothing when the point is too close to a texel edge
// for nearest sampling to have one right answer.
std::optional<Rgba> SamplePremultiplied(const Texture& t, double u, double v) {
    // Reads the straight bytes again instead of t.pixels, so the reference does not depend on what
    // Premultiply wrote. Only the size and the filter flag come from t.
    const std::vector<uint8_t> rgba = PictureRgba();
    auto texel = [&](int x, int y) {
        // Clamping repeats the border texel outwards: column -1 reads column 0, and column 6 reads
        // column 5.
        x = std::clamp(x, 0, t.width - 1), y = std::clamp(y, 0, t.height - 1);
        const uint8_t* p = &rgba[size_t(y * t.width + x) * 4];
        const double a = p[3];
        return Rgba{p[0] * a / 255, p[1] * a / 255, p[2] * a / 255, a};
    };
    const double x = u * t.width, y = v * t.height;
    if (!t.filter) {
        auto nearEdge = [](double c) { return std::abs(c - std::round(c)) < 0.02; };
        // Within 0.02 of a texel boundary, float and double rounding may choose different
        // neighbours, so the caller skips the pixel. A picture drawn at its own size on whole
        // pixels samples at 0.5, 1.5 and so on, well away from that.
        if (nearEdge(x) || nearEdge(y)) return std::nullopt;
        return texel(int(std::floor(x)), int(std::floor(y)));
    }
    // Texel centres lie at half coordinates, hence the shift by 0.5. For u = 0.5 on 6 texels, x is
    // 3 and xs is 2.5, so texels 2 and 3 count half each. At u = 0, xs is -0.5 and both neighbours
    // clamp to texel 0.
    const double xs = x - 0.5, ys = y - 0.5;
    const int x0 = int(std::floor(xs)), y0 = int(std::floor(ys));
    const double fx = xs - x0, fy = ys - y0;
    Rgba out{};
    for (int c = 0; c < 4; ++c)
        out[c] = (texel(x0, y0)[c] * (1 - fx) + texel(x0 + 1, y0)[c] * fx) * (1 - fy) +
                 (texel(x0, y0 + 1)[c] * (1 - fx) + texel(x0 + 1, y0 + 1)[c] * fx) * fy;
    return out;
}

// The outline must go round the shape in order, in either direction, and match what the indices
// cover. The reference trusts it for coverage and never looks at the indices.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vec2> outline; // convex, the union of the triangles
};

// Corners go round the quad, with a taking uvMin and c taking uvMax. Passing uvMin larger than
// uvMax on one axis mirrors the picture along it.
Shape QuadShape(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color, Vec2 uvMin = {0, 0},
                Vec2 uvMax = {1, 1}) {
    Shape s;
    s.vertices = {{a, color, {uvMin.x, uvMin.y}},
                  {b, color, {uvMax.x, uvMin.y}},
                  {c, color, {uvMax.x, uvMax.y}},
                  {d, color, {uvMin.x, uvMax.y}}};
    // Both triangles share the diagonal from a to c, which is not part of the outline. Pixels
    // along it are therefore checked like any inner pixel, and one filled twice or missed differs
    // from the reference.
    s.indices = {0, 1, 2, 0, 2, 3};
    s.outline = {a, b, c, d};
    return s;
}

Shape Rect(float x, float y, float w, float h, Color color = Color::White(), Vec2 uvMin = {0, 0},
           Vec2 uvMax = {1, 1}) {
    return QuadShape({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, color, uvMin, uvMax);
}

// Turns the rectangle about its centre. As y grows downwards, positive degrees turn clockwise on
// screen: at 90 the offset (1, 0) becomes (0, 1), straight down.
Shape Turned(float cx, float cy, float w, float h, float degrees, Color color = Color::White()) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    auto at = [&](float x, float y) { return Vec2{cx + x * c - y * s, cy + x * s + y * c}; };
    return QuadShape(at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2),
                     color);
}

// The texture corners are fixed at top left, top right and bottom left, so the triangle shows the
// half of the picture where u + v is at most 1.
Shape Tri(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
    Shape s;
    s.vertices = {{a, ca, {0, 0}}, {b, cb, {1, 0}}, {c, cc, {0, 1}}};
    s.indices = {0, 1, 2};
    s.outline = {a, b, c};
    return s;
}

// Signed distance of p inside the convex outline (negative outside).
double Inside(const std::vector<Vec2>& poly, double px, double py) {
    // Twice the signed area by the shoelace sum. Only its sign matters, as it tells which way the
    // outline runs, and a zero marks a degenerate shape.
    double area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    double d = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
        const double len = std::hypot(ex, ey);
        // A repeated corner gives an edge without direction, and dividing by its length would be
        // 0/0.
        if (len == 0) continue;
        // The cross product over the edge length is the distance to that edge's line, and the
        // smallest one decides. In a 10 x 10 square at the origin, the point (3, 2) is 2 from the
        // top and 3 from the left, so the result is 2. Past an edge its term turns negative.
        const double cross = ex * (py - a.y) - ey * (px - a.x);
        d = std::min(d, (area > 0 ? cross : -cross) / len);
    }
    // A line or a single point covers no pixel centre, so it counts as outside everywhere.
    return area == 0 ? -1 : d;
}

// Attributes across the shape from its first triangle (the shapes here map affinely).
struct Affine {
    // Needs at least three vertices and uses the first three in the vertex list, not the first
    // three indices. The values hold over a whole quad only if its fourth corner continues the
    // same plane, as a parallelogram of one colour does.
    explicit Affine(const Shape& s) {
        const Vec2 a = s.vertices[0].pos, b = s.vertices[1].pos, c = s.vertices[2].pos;
        ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
        d = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    }
    bool Ok() const { return d != 0; }
    // Weights of the first three vertices at a point, found by solving for b and c and giving a
    // the remainder, so they sum to 1. Beyond the triangle they go negative: a quad's fourth
    // corner gets 1, -1, 1, which is a - b + c. Call it only when Ok(), since it divides by d.
    std::array<double, 3> Weights(double x, double y) const {
        const double wb = ((x - ax) * (cy - ay) - (cx - ax) * (y - ay)) / d;
        const double wc = ((bx - ax) * (y - ay) - (x - ax) * (by - ay)) / d;
        return {1 - wb - wc, wb, wc};
    }
    double ax, ay, bx, by, cx, cy, d;
};

struct Case {
    std::string name;
    Shape shape;
    int texture; // 0 none, 1 nearest, 2 bilinear
    // The whole target, unless a case names its own clip.
    Clip clip{0, 0, kW, kH};
};

TEST(SoftRaster, TrianglesMatchAPerPixelReference) {
    const Color tint{0.9f, 0.35f, 0.6f, 1};
    const Color half{1, 1, 1, 0.5f};
    const Color red{1, 0.1f, 0.1f, 0.8f}, green{0.1f, 1, 0.2f, 0.3f}, blue{0.2f, 0.3f, 1, 1};
    const Case cases[] = {
        {"picture at its own size", Rect(5, 7, 6, 5), 1},
        {"own size between pixels, filtered", Rect(5.5f, 7.5f, 6, 5), 2},
        {"scaled up, nearest", Rect(3, 2, 30.5f, 21.25f), 1},
        {"scaled up, filtered", Rect(3.3f, 2.6f, 31, 23), 2},
        {"scaled down", Rect(10.2f, 10.7f, 4.3f, 3.1f), 2},
        {"mirrored left to right", Rect(4, 4, 24, 20, Color::White(), {1, 0}, {0, 1}), 1},
        {"mirrored top to bottom, filtered", Rect(4, 4, 24, 20, Color::White(), {0, 1}, {1, 0}), 2},
        {"a corner of the picture", Rect(2, 3, 30, 30, Color::White(), {0.5f, 0.4f}, {1, 1}), 2},
        {"turned", Turned(24, 20, 26, 18, 30), 2},
        {"turned past a quarter, nearest", Turned(24, 20, 22, 28, 117), 1},
        {"tinted", Rect(6, 5, 30, 25, tint), 2},
        {"half transparent, no seam on the diagonal", Turned(24, 20, 30, 20, 13, half), 2},
        {"half transparent plain colour", Rect(3.4f, 4.6f, 33, 27, half), 0},
        {"plain colours blend across a triangle", Tri({2, 3}, {45, 8}, {12, 38}, red, green, blue),
         0},
        {"colours across a textured triangle", Tri({40, 2}, {3, 20}, {44, 37}, red, green, blue),
         2},
        {"clipped", Rect(2, 2, 40, 34), 2, {10, 8, 27, 21}},
        {"partly off the left and top", Rect(-20, -15, 40, 30), 1},
        {"partly off the right and bottom", Turned(45, 38, 30, 24, 20), 2},
        {"wholly off the target", Rect(60, 10, 20, 20), 2},
        {"tiny", Rect(20.3f, 20.2f, 0.6f, 0.7f), 2},
        {"huge, far beyond the target",
         Tri({-1e6f, -1e6f}, {3e6f, -1e6f}, {-1e6f, 3e6f}, half, half, half), 0},
        {"degenerate: a line", Tri({2, 2}, {20, 20}, {40, 40}, half, half, half), 0},
        {"degenerate: one point", Tri({9, 9}, {9, 9}, {9, 9}, half, half, half), 0},
    };
    const Texture nearest = MakeTexture(false), filtered = MakeTexture(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        const Texture* texture = c.texture == 1 ? &nearest : c.texture == 2 ? &filtered : nullptr;
        DrawTriangles(canvas.target, c.clip, texture, c.shape.vertices.data(),
                      int(c.shape.vertices.size()), c.shape.indices.data(),
                      int(c.shape.indices.size()), kOrder);
        EXPECT_TRUE(canvas.GuardIntact());
        // Drawn after the fact, but the constructor paints the same background each time, so this
        // holds what the canvas held before the triangles.
        const Canvas before;
        const Affine map(c.shape);
        int wrong = 0;
        // Reporting stops at three wrong pixels a case, so one broken shape does not flood the
        // log.
        for (int y = 0; y < kH && wrong < 3; ++y)
            for (int x = 0; x < kW && wrong < 3; ++x) {
                // Coverage and attributes are taken at the pixel's centre, not its corner.
                const double px = x + 0.5, py = y + 0.5;
                const double inside = Inside(c.shape.outline, px, py);
                const bool clipped =
                    x < c.clip.x0 || x >= c.clip.x1 || y < c.clip.y0 || y >= c.clip.y1;
                const Rgba got = Straight(canvas.At(x, y));
                const Rgba back = Straight(const_cast<Canvas&>(before).At(x, y));
                Rgba want = back;
                // Only the outer edges are excused. A clipped pixel is still compared, as it must
                // keep its background wherever the edge runs.
                if (std::abs(inside) < 1e-3 && !clipped) continue; // on an edge: either is right
                // A pixel outside the shape or the clip skips this block and is expected to equal
                // the background.
                if (inside > 0 && !clipped && map.Ok()) {
                    const auto w = map.Weights(px, py);
                    // Vertex channels are rounded to bytes first and interpolated afterwards: 0.35
                    // becomes 89, not 89.25. The interpolation is of straight colours, with the
                    // alpha multiplied in per pixel below.
                    Rgba color{};
                    for (int k = 0; k < 3; ++k) {
                        const Color cc = c.shape.vertices[size_t(k)].color;
                        const double ch[4] = {cc.r, cc.g, cc.b, cc.a};
                        for (int i = 0; i < 4; ++i)
                            color[i] += w[size_t(k)] * std::round(ch[i] * 255);
                    }
                    // The tint premultiplied, then times the premultiplied texel.
                    Rgba src{color[0] * color[3] / 255, color[1] * color[3] / 255,
                             color[2] * color[3] / 255, color[3]};
                    if (texture) {
                        double u = 0, v = 0;
                        for (int k = 0; k < 3; ++k)
                            u += w[size_t(k)] * c.shape.vertices[size_t(k)].uv.x,
                                v += w[size_t(k)] * c.shape.vertices[size_t(k)].uv.y;
                        const auto t = SamplePremultiplied(*texture, u, v);
                        if (!t) continue;
                        for (size_t i = 0; i < 4; ++i)
                            src[i] = (*t)[i] * src[i] / 255;
                    }
                    // Premultiplied source-over, so the source is not multiplied by alpha again.
                    // Half-transparent white (alpha 128) over 200 gives about 228, while a pixel
                    // blended twice on the diagonal would reach about 241. Alpha stays at the
                    // background's 255, since blending onto an opaque pixel leaves it opaque.
                    for (int i = 0; i < 3; ++i)
                        want[size_t(i)] = src[size_t(i)] + back[size_t(i)] * (1 - src[3] / 255);
                }
                // Three steps out of 255 are allowed for the filler's rounding. The first channel
                // that is off ends the check of that pixel, so it is counted once.
                for (int i = 0; i < 4; ++i)
                    if (std::abs(got[size_t(i)] - want[size_t(i)]) > 3) {
                        ADD_FAILURE() << "pixel (" << x << "," << y << ") channel " << i << ": got "
                                      << got[size_t(i)] << ", want " << want[size_t(i)];
                        ++wrong;
                        break;
                    }
            }
    }
}

TEST(SoftRaster, HostileInputWritesNothingOutsideTheTargetNorReadsOutsideTheTexture) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Texture filtered = MakeTexture(true), nearest = MakeTexture(false);
    // A rectangle from (-3, -3) to (57, 47) that covers the whole target, with texture coordinates
    // from -u to u. At 1e9 on 6 texels they reach 6e9, more than a 32-bit integer holds.
    auto far = [](float u) { return Rect(-3, -3, 60, 50, Color::White(), {-u, -u}, {u, u}); };
    struct Hostile {
        std::string name;
        Shape shape;
        Clip clip;
        bool drawsNothing;
    };
    Shape badIndex = Rect(2, 2, 20, 20);
    // Three triangles, each with one index outside 0..3 (7, -1 and 4), so none of them may be
    // drawn.
    badIndex.indices = {0, 1, 7, -1, 2, 3, 0, 2, 4};
    Shape nanCorner = Rect(2, 2, 20, 20);
    // Vertex 1 belongs to the first triangle and vertex 2 to both, so neither triangle is left
    // with finite corners. The infinite case below is built the same way.
    nanCorner.vertices[1].pos.x = nan;
    nanCorner.vertices[2].pos.y = nan;
    Shape infCorner = Rect(2, 2, 20, 20);
    infCorner.vertices[1].pos.x = inf;
    infCorner.vertices[2].pos.x = inf;
    Shape nanUv = Rect(2, 2, 20, 20);
    // The positions are sound here, so the quad may be drawn, but there is no single right colour
    // for it. Only the guard is checked.
    nanUv.vertices[0].uv = {nan, inf};
    nanUv.vertices[2].uv = {nan, inf};
    const Hostile cases[] = {
        {"texture coordinates far outside the picture", far(1e4f), {0, 0, kW, kH}, false},
        {"texture coordinates past the fixed-point range", far(1e9f), {0, 0, kW, kH}, false},
        {"huge triangle with texture coordinates",
         Tri({-4e7f, -4e7f}, {9e7f, 0}, {0, 9e7f}, Color::White(), Color::White(), Color::White()),
         {0, 0, kW, kH},
         false},
        {"indices out of range are skipped", badIndex, {0, 0, kW, kH}, true},
        {"corners that are not numbers", nanCorner, {0, 0, kW, kH}, true},
        {"corners at infinity", infCorner, {0, 0, kW, kH}, true},
        {"texture coordinates that are not numbers", nanUv, {0, 0, kW, kH}, false},
        {"a clip reaching past every side", Rect(-30, -30, 200, 200), {-50, -40, 500, 400}, false},
        {"a clip wholly outside", Rect(0, 0, kW, kH), {kW + 5, 0, kW + 50, kH}, true},
        {"an inside-out clip", Rect(0, 0, kW, kH), {30, 30, 10, 10}, true},
    };
    for (const Hostile& c : cases)
        for (const Texture* texture : {&filtered, &nearest}) {
            SCOPED_TRACE(c.name + (texture->filter ? ", filtered" : ", nearest"));
            Canvas canvas;
            const Canvas untouched;
            DrawTriangles(canvas.target, c.clip, texture, c.shape.vertices.data(),
                          int(c.shape.vertices.size()), c.shape.indices.data(),
                          int(c.shape.indices.size()), kOrder);
            EXPECT_TRUE(canvas.GuardIntact());
            // The whole buffer is compared, guard included. Where something may be drawn, the
            // guard check above is the only demand.
            if (c.drawsNothing) {
                EXPECT_EQ(canvas.buffer, untouched.buffer);
            }
        }
    // A texture whose pixels are missing draws nothing at all.
    Texture empty;
    // A size without pixels makes Valid() false: 64 x 64 texels are claimed and none are stored.
    empty.width = 64;
    empty.height = 64;
    Canvas canvas;
    const Canvas untouched;
    const Shape quad = Rect(0, 0, kW, kH);
    DrawTriangles(canvas.target, Whole(canvas.target), &empty, quad.vertices.data(), 4,
                  quad.indices.data(), 6, kOrder);
    EXPECT_EQ(canvas.buffer, untouched.buffer);
}

TEST(SoftRaster, CompositeCopiesOrBlendsWithinTheClipAndTheTarget) {
    Texture layer;
    // At 68 x 30, placed at (-10, 20), the layer spans columns -10..57 and rows 20..49, so it
    // hangs over the left, right and bottom sides of the target.
    layer.width = kW + 20;
    layer.height = 30;
    for (int i = 0; i < layer.width * layer.height; ++i)
        layer.pixels.push_back(PackPremultiplied(250, 40 + i % 200, 10, i % 3 ? 255 : 100, kOrder));
    for (bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "copied" : "blended");
        Canvas canvas;
        const Canvas before;
        const Clip clip{4, 0, kW, kH - 3};
        Composite(canvas.target, clip, layer, -10, kH - 20, opaque);
        EXPECT_TRUE(canvas.GuardIntact());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int lx = x + 10, ly = y - (kH - 20);
                // The right side needs no test, because the clip ends at the target's edge and the
                // layer reaches beyond it.
                const bool covered = x >= clip.x0 && y < clip.y1 && ly >= 0 && ly < layer.height;
                const uint32_t back = const_cast<Canvas&>(before).At(x, y);
                uint32_t want = back;
                if (covered) {
                    const uint32_t src = layer.pixels[size_t(ly * layer.width + lx)];
                    // Every third layer pixel has alpha 100, yet the opaque flag promises a plain
                    // copy, so even those must arrive unchanged, alpha and all.
                    if (opaque) {
                        want = src;
                    } else {
                        // Works from straight colours, so the source is multiplied by its alpha
                        // here. The repacked alpha is 255 because the background is opaque.
                        const Rgba s = Straight(src), b = Straight(back);
                        Rgba w{};
                        for (size_t i = 0; i < 3; ++i)
                            w[i] = s[i] * s[3] / 255 + b[i] * (1 - s[3] / 255);
                        want = PackPremultiplied(int(std::lround(w[0])), int(std::lround(w[1])),
                                                 int(std::lround(w[2])), 255, kOrder);
                    }
                }
                const Rgba got = Straight(canvas.At(x, y)), expect = Straight(want);
                for (size_t i = 0; i < 4; ++i)
                    ASSERT_NEAR(got[i], expect[i], opaque ? 0 : 2) << x << "," << y;
            }
    }
}

// White at an alpha that changes on every texel (clear and opaque ones among them), as glyph
// pages hold: 9 x 7, premultiplied, the grey copy made.
Texture GreyTexture(bool filter) {
    Texture t;
    t.width = 9;
    t.height = 7;
    t.filter = filter;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            // The first rule that fits wins: texel (0, 0) is clear, (1, 1) has x * y = 1 and is
            // opaque, and (0, 1) falls through to 61. White premultiplied by any of these has four
            // equal channels, which is what makes the picture grey.
            const int a = (x + y) % 4 == 0 ? 0 : (x * y) % 5 == 1 ? 255 : (37 * x + 61 * y) % 256;
            rgba.insert(rgba.end(), {255, 255, 255, uint8_t(a)});
        }
    t.pixels.resize(size_t(t.width * t.height));
    Premultiply(rgba.data(), t.width, t.height, t.width * 4, kOrder, t.pixels.data(), t.width);
    // Must follow Premultiply, as it judges the finished pixels and builds the alpha copy from
    // them.
    Refresh(t, 0, 0, t.width, t.height, true);
    return t;
}

// Draws the shape with the filler's shortcuts (grey pictures, unclamped spans) and without them;
// the frames must be the same pixel for pixel.
void ExpectSameAsGeneralPath(const Texture& texture, const Shape& shape, const Clip& clip) {
    Canvas fast, general;
    DrawTriangles(fast.target, clip, &texture, shape.vertices.data(), int(shape.vertices.size()),
                  shape.indices.data(), int(shape.indices.size()), kOrder);
    // The switch is global, so it is off only for the second drawing and back on before the
    // checks. An early return in between would leave later tests on the general way.
    UseFastPaths(false);
    DrawTriangles(general.target, clip, &texture, shape.vertices.data(), int(shape.vertices.size()),
                  shape.indices.data(), int(shape.indices.size()), kOrder);
    UseFastPaths(true);
    EXPECT_EQ(fast.buffer, general.buffer);
    // Two untouched canvases would also be equal, so the shape has to leave a mark within the
    // clip.
    EXPECT_NE(fast.buffer, Canvas().buffer); // something was drawn
}

TEST(SoftRaster, ShortcutsDrawPixelForPixelAsTheGeneralPathDoes) {
    const Color shadow{0.18f, 0.1f, 0.12f, 0.27f}, gold{1, 0.82f, 0.48f, 1};
    const Color fade{1, 1, 1, 0.4f};
    Shape colours = Turned(22, 18, 30, 22, 21);
    colours.vertices[0].color = {1, 0, 0, 0.5f};
    colours.vertices[2].color = {0.1f, 1, 0.5f, 1};
    // Inside the picture, so no texel index needs clamping: each shape picks the spans that
    // skip the clamps; the texture's edges come with the last ones.
    auto inner = [](Shape s) {
        // Squeezes the coordinates into 0.2..0.8 by 0.25..0.75. On 6 texels that is 1.2..4.8, and
        // after the half-texel shift the bilinear pair stays within texels 0..5.
        for (Vertex& v : s.vertices)
            v.uv = {0.2f + 0.6f * v.uv.x, 0.25f + 0.5f * v.uv.y};
        return s;
    };
    const std::pair<std::string, Shape> shapes[] = {
        {"inner part scaled up", inner(Rect(3.3f, 2.2f, 35, 31, gold))},
        {"inner part turned", inner(Turned(23, 19, 30, 24, -17))},
        {"inner part scaled down", inner(Rect(9.6f, 8.1f, 3.7f, 2.9f, fade))},
        {"own size on pixels", Rect(5, 6, 9, 7)},
        {"own size between pixels (a moving glyph)", Rect(5.4f, 6.7f, 9, 7, shadow)},
        {"tinted", Rect(3.2f, 2.9f, 9, 7, gold)},
        {"faded", Rect(7.6f, 3.3f, 9, 7, fade)},
        {"scaled up", Rect(2.3f, 1.6f, 40, 33, gold)},
        {"scaled down", Rect(10.1f, 9.8f, 5.3f, 4.1f)},
        {"turned", Turned(24, 20, 27, 21, 33, shadow)},
        {"colours across it", colours},
        {"partly off the target", Rect(-4.5f, 20.2f, 27, 21, gold)},
    };
    for (bool filter : {true, false})
        for (bool grey : {true, false}) {
            const Texture texture = grey ? GreyTexture(filter) : MakeTexture(filter);
            // Without the expected flag the loop would compare the wrong kind of span and still
            // pass.
            ASSERT_EQ(texture.grey, grey);
            for (const auto& [name, shape] : shapes) {
                SCOPED_TRACE(name + (filter ? ", filtered" : ", nearest") +
                             (grey ? ", grey" : ", colour"));
                ExpectSameAsGeneralPath(texture, shape, {0, 0, kW, kH});
                // A smaller clip starts the spans partway into the shape, so the first sample of a
                // row is no longer the one at its edge.
                ExpectSameAsGeneralPath(texture, shape, {6, 4, 30, 25});
            }
        }
}

TEST(SoftRaster, RefreshKeepsTheGreyCopyInStepWithThePixels) {
    Texture page = GreyTexture(true);
    const Shape glyph = Rect(4.5f, 5.5f, 18, 14, Color{0.3f, 0.9f, 1, 0.8f});
    // New white pixels (a glyph added to the page): still grey, and drawn from the new alpha.
    for (int x = 2; x < 6; ++x)
        page.pixels[size_t(3 * page.width + x)] = PackPremultiplied(255, 255, 255, 40 * x, kOrder);
    // Only the four texels just written, columns 2..5 of row 3, are named. Their alphas are 80,
    // 120, 160 and 200.
    Refresh(page, 2, 3, 4, 1, false);
    ASSERT_TRUE(page.grey);
    ExpectSameAsGeneralPath(page, glyph, {0, 0, kW, kH});
    // One coloured texel and the picture is drawn as any other; writing it white again and
    // refreshing only that texel cannot vouch for the rest, a whole refresh can.
    page.pixels[10] = PackPremultiplied(255, 0, 0, 255, kOrder);
    // Element 10 of a picture 9 wide is column 1 of row 1. Opaque red has unequal channels, so the
    // grey flag has to fall and the alpha copy goes with it.
    Refresh(page, 1, 1, 1, 1, false);
    EXPECT_FALSE(page.grey);
    EXPECT_TRUE(page.alpha.empty());
    page.pixels[10] = PackPremultiplied(255, 255, 255, 255, kOrder);
    Refresh(page, 1, 1, 1, 1, false);
    EXPECT_FALSE(page.grey);
    // With the last argument true, the empty rectangle does not matter and all the pixels are
    // judged again.
    Refresh(page, 0, 0, 0, 0, true);
    EXPECT_TRUE(page.grey);
    ExpectSameAsGeneralPath(page, glyph, {0, 0, kW, kH});
    // A refresh reaching past the picture stays within it.
    Refresh(page, -5, 4, 50, 50, false);
    // Of that rectangle only columns 0..8 and rows 4..6 lie in the picture, and they hold nothing
    // but white, so the flag must stand.
    EXPECT_TRUE(page.grey);
}

TEST(SoftRaster, ColoursRoundToBytesAsTheLibraryDoes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Not a number, minus infinity and a huge value come first, followed by a sweep from about
    // -0.07 to 1.07 that passes both ends of the valid range.
    std::vector<float> values = {nan, -std::numeric_limits<float>::infinity(), 1e30f};
    for (int i = -300; i <= 4400; ++i)
        values.push_back(float(i) / 4096.0f);
    for (int k = 0; k < 255; ++k) // as near a half as floats get, both sides
        for (float h : {(k + 0.5f) / 255.0f, std::nextafter((k + 0.5f) / 255.0f, 0.0f),
                        std::nextafter((k + 0.5f) / 255.0f, 1.0f)})
            values.push_back(h);
    // The rounding that the Color overload must match: clamp, scale, then round halves away from
    // zero, so 0.5 gives 127.5 and becomes 128.
    auto byte = [](float v) { return std::clamp(int(std::lround(Clamp01(v) * 255.0f)), 0, 255); };
    for (float v : values) {
        // At alpha 1 a channel that is one off shows directly, whereas a small alpha would hide
        // it: 200 and 201 both become 8 at alpha 10. Using v as alpha puts that channel through
        // the same values.
        for (float alpha : {1.0f, v}) {
            const Color c{v, 0.5f, 1 - v, alpha};
            EXPECT_EQ(PackPremultiplied(c, kOrder),
                      PackPremultiplied(byte(c.r), byte(c.g), byte(c.b), byte(c.a), kOrder))
                << v;
        }
    }
}

TEST(SoftRaster, CompositeByRowsMatchesBlendingEveryRow) {
    // Rows clear, opaque and mixed, the way a table top's picture starts with see-through rows.
    Texture layer;
    layer.width = kW - 6;
    layer.height = 24;
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x) {
            // Rows 0..2 are clear, 3..7 vary from pixel to pixel, and from 8 on they are opaque,
            // save for one clear pixel at column 5 in rows 14 and 21.
            const int a = y < 3                  ? 0
                          : y < 8                ? (x * 37 + y * 11) % 256
                          : y % 7 == 0 && x == 5 ? 0
                                                 : 255;
            layer.pixels.push_back(PackPremultiplied(200 - 3 * x, 60 + 5 * y, 90, a, kOrder));
        }
    const std::vector<RowKind> rows = RowKinds(layer);
    ASSERT_EQ(rows.size(), size_t(layer.height));
    EXPECT_EQ(rows[0], RowKind::Clear);
    EXPECT_EQ(rows[4], RowKind::Mixed);
    EXPECT_EQ(rows[9], RowKind::Opaque);
    EXPECT_EQ(rows[14], RowKind::Mixed); // one clear pixel in an opaque row
    const struct {
        int x, y;
        Clip clip;
    } placements[] = {
        {3, 5, {0, 0, kW, kH}}, {-7, kH - 15, {2, 0, kW, kH - 2}}, {10, -4, {0, 6, kW - 9, kH}}};
    // The placements lie inside the target, over its left and bottom, and over its top and right.
    // In the last one the layer starts at -4 and the clip at 6, so the first visible row is layer
    // row 10, and its kind must be looked up by that number, not by the target's.
    for (const auto& at : placements) {
        Canvas byRows, blended;
        Composite(byRows.target, at.clip, layer, at.x, at.y, rows);
        Composite(blended.target, at.clip, layer, at.x, at.y, false);
        EXPECT_TRUE(byRows.GuardIntact());
        // Exact equality, with no tolerance: copying an opaque row must give the same bits as
        // blending it.
        EXPECT_EQ(byRows.buffer, blended.buffer) << at.x << "," << at.y;
    }
    // Rows that do not belong to the picture draw nothing.
    Canvas canvas;
    // Three row kinds are given for a picture of 24 rows, so the list cannot describe it.
    Composite(canvas.target, Whole(canvas.target), layer, 0, 0, std::vector<RowKind>(3));
    EXPECT_EQ(canvas.buffer, Canvas().buffer);
}

} // namespace
} // namespace engine::soft

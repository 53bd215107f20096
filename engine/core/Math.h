/*
 * Plain value types and inline helpers for 2D geometry and colour, all in float and without shared
 * state. Mat3 treats points as columns, so in A * B the transform B acts first. Its rotations take
 * radians; the constants convert from and to degrees. Interpolation does not clamp its factor,
 * which is left to the caller and Clamp01().
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles, 2D affine matrices.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Component by component: {2, 3} * {4, 5} is {8, 15}. Dot() gives the scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float LengthSq() const { return x * x + y * y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    Vec2 Normalized() const {
        float l = Length();
        // A vector too short to have a usable direction gives {0, 0} instead of a division by
        // nearly zero, so the result's length is either about 1 or 0.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA (pass hasAlpha).
    static constexpr Color Hex(uint32_t v, bool hasAlpha = false) {
        // Moves six-digit colours into the eight-digit layout with full alpha, so 0xFF8000 becomes
        // 0xFF8000FF and one unpacking serves both forms.
        if (!hasAlpha) v = (v << 8) | 0xFF;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0; // x,y = minimum corner
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two adjacent
        // rectangles is in both.
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        // Without overlap the size is held at 0 instead of going negative: x ranges 0..2 and 5..8
        // give x0 = 5, x1 = 2 and width 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

// Affine 2D transform: | a c tx |
//                      | b d ty |
struct Mat3 {
    // The braced initialisers below rely on this order, which runs column by column. The defaults
    // form the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Mat3 Identity() { return {}; }
    static Mat3 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Mat3 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // A positive angle turns the x axis toward the y axis: a quarter turn takes {1, 0} to about
    // {0, 1}.
    static Mat3 Rotate(float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // T * R * S
    static Mat3 TRS(Vec2 t, float radians, Vec2 s) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // Applies o first, then this matrix. Translate({10, 0}) * Scale({2, 2}) takes {1, 0} to {12,
    // 0}; the other order gives {22, 0}.
    Mat3 operator*(const Mat3& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as directions and offsets need.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Mat3 Inverse() const {
        float det = Determinant();
        // A collapsed matrix, such as one with a zero scale, has no inverse; the caller gets the
        // identity and no other signal. The determinant multiplies both scales, so a uniform scale
        // under about 1e-6 counts as collapsed too.
        if (std::fabs(det) < 1e-12f) return Identity();
        float id = 1.0f / det;
        Mat3 r{d * id, -b * id, -c * id, a * id, 0, 0};
        // Needs the inverted 2x2 part already in r: the old translation is run through it and
        // negated. With scale 2 and translation 10 this gives -(0.5 * 10) = -5, which takes 10
        // back to 0.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // An empty range gives 0 instead of dividing by zero. Other results are not clamped:
    // InverseLerp(10, 20, 25) is 1.5.
    return a == b ? 0.0f : (v - a) / (b - a);
}
inline bool Approximately(float a, float b, float eps = 1e-5f) {
    // The tolerance is absolute. From 128 upward neighbouring floats lie more than 1e-5 apart, so
    // the default then amounts to exact equality.
    return std::fabs(a - b) <= eps;
}

} // namespace engine

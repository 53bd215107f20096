#include "tools/benchtex/BenchTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace benchtex {
namespace {

constexpr int kSamples = 8; // per axis: 64 coverage samples per pixel give smooth edges
constexpr float kCentre = kSize * 0.5f;
constexpr float kPi = 3.14159265358979323846f;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Which colour (straight alpha) a point of the picture has; x, y in pixels, y down.
using Shader = std::function<Rgba(float x, float y)>;

// Averages the shader over each pixel in premultiplied form, then stores straight alpha. Where
// nothing is covered the pixel keeps `base` with alpha 0.
engine::Image Render(const Shader& shade, Rgba base) {
    engine::Image img;
    img.width = img.height = kSize;
    img.rgba.resize(size_t(kSize) * kSize * 4);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            Rgba sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgba c = shade(px + (sx + 0.5f) / kSamples, py + (sy + 0.5f) / kSamples);
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            Rgba out = base;
            if (sum.a > 0) out = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 0};
            out.a = sum.a / (kSamples * kSamples);
            uint8_t* p = &img.rgba[(size_t(py) * kSize + px) * 4];
            const float ch[4] = {out.r, out.g, out.b, out.a};
            for (int i = 0; i < 4; ++i)
                p[i] = static_cast<uint8_t>(std::lround(std::clamp(ch[i], 0.0f, 1.0f) * 255));
        }
    }
    return img;
}

Rgba WithAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

// Signed distance to a box centred in the picture (negative inside), corners rounded.
float RoundedBoxDistance(float x, float y, float halfSize, float radius) {
    float qx = std::fabs(x - kCentre) - (halfSize - radius);
    float qy = std::fabs(y - kCentre) - (halfSize - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

bool InsidePolygon(float x, float y, const std::array<float, 20>& xy) {
    bool in = false;
    for (size_t i = 0, j = 9; i < 10; j = i++) {
        float xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

} // namespace

engine::Image RedCircle() {
    const Rgba red{0.92f, 0.25f, 0.2f, 1};
    return Render(
        [red](float x, float y) {
            float t = 1.0f - std::hypot(x - kCentre, y - kCentre) / 31.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            return WithAlpha(red, t * t * (3 - 2 * t)); // smooth fall-off to the rim
        },
        red);
}

engine::Image GreenBox() {
    const Rgba fill{0.45f, 0.85f, 0.5f, 0.45f}, border{0.12f, 0.5f, 0.22f, 1};
    return Render(
        [=](float x, float y) {
            float d = RoundedBoxDistance(x, y, 30.0f, 12.0f);
            if (d > 0) return WithAlpha(fill, 0);
            return d > -3.0f ? border : fill;
        },
        border);
}

engine::Image BlueStar() {
    const Rgba blue{0.24f, 0.43f, 0.9f, 1};
    std::array<float, 20> star{};
    for (int i = 0; i < 10; ++i) {
        float radius = i % 2 == 0 ? 30.0f : 12.5f;
        float angle = -kPi / 2 + i * kPi / 5; // first point straight up (y down)
        star[size_t(i) * 2] = kCentre + radius * std::cos(angle);
        star[size_t(i) * 2 + 1] = kCentre + radius * std::sin(angle);
    }
    return Render(
        [=](float x, float y) { return WithAlpha(blue, InsidePolygon(x, y, star) ? 1.0f : 0); },
        blue);
}

engine::Image YellowRing() {
    const Rgba yellow{0.96f, 0.8f, 0.16f, 1};
    return Render(
        [yellow](float x, float y) {
            float r = std::hypot(x - kCentre, y - kCentre);
            bool on = std::fabs(r - 22.0f) <= 6.0f;
            return WithAlpha(yellow, on ? x / kSize : 0); // fainter on the left
        },
        yellow);
}

std::vector<NamedTexture> AllTextures() {
    return {{"red_circle.png", RedCircle()},
            {"green_box.png", GreenBox()},
            {"blue_star.png", BlueStar()},
            {"yellow_ring.png", YellowRing()}};
}

} // namespace benchtex

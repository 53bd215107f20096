/*
 * Makes the step pictures of an edible item and checks the manifest that describes them. CutBites
 * measures the item's pixels, has PlanBites lay out all its bites, then recolours or clears pixels
 * by their distance to the eaten region. LowerLevel instead blends a full and an empty drawing
 * along a wavy line. Bites are random but repeatable: the generator is seeded from the item name,
 * and the plan does not depend on how many parts are kept, so the pictures of one item share their
 * earlier bites. Changing the number or order of random draws moves the bites.
 */
#include "tools/atlas/Bites.h"

#include "tools/atlas/Pixels.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <regex>

namespace atlas {
namespace {

constexpr std::array<uint8_t, 3> kOutline{0x4a, 0x2f, 0x2a};
constexpr float kPi = 3.14159265358979f;

// splitmix64: tiny, fully specified, so bite positions never change between compilers.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 24 bits over 2^24 (16777216) give a fraction from 0 to just below 1 that a float
    // holds exactly.
    float Range(float lo, float hi) { return lo + (hi - lo) * ((Next() >> 40) / 16777216.0f); }

private:
    uint64_t state_;
};

// Takes exactly # and six hex digits and leaves out untouched otherwise. #F0e0D0 becomes 240, 224,
// 208, since each cast keeps the low byte of the shifted value.
bool ParseHex(const std::string& s, std::array<uint8_t, 3>& out) {
    static const std::regex re("#([0-9a-fA-F]{6})");
    std::smatch m;
    if (!std::regex_match(s, m, re)) return false;
    unsigned v = static_cast<unsigned>(std::stoul(m[1].str(), nullptr, 16));
    out = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return true;
}

float Smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The weight w must lie in 0..1, or a channel may leave the byte range. Alpha is left alone.
void Mix(uint8_t* p, const std::array<uint8_t, 3>& c, float w) {
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<uint8_t>(std::lround(p[i] + (c[i] - p[i]) * w));
}

struct Vec {
    float x = 0, y = 0;
};
float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

struct Circle {
    Vec c;
    float r = 0, phase = 0;
};

// The eaten region of a bite is everything beyond a straight line, planeOffset past point along
// normal, together with the circles that scallop its edge.
struct Bite {
    Vec point, normal; // normal points toward the eaten side
    float planeOffset = 0;
    std::vector<Circle> circles;
    std::vector<Circle> specks;
};

struct Mass {
    Vec centroid;
    float area = 0;
    std::vector<std::pair<float, float>> samples; // pixel centre x, y for alpha >= 128
};

// Alpha of the item itself at a pixel, with the shadow under it taken out (0..1).
float BodyAlpha(const Image& img, const Image* shadow, int x, int y) {
    float f = PixelAt(img, x, y)[3] / 255.0f;
    if (!shadow) return f;
    float s = PixelAt(*shadow, x, y)[3] / 255.0f;
    // Undoes drawing the item over its shadow, f = s + b * (1 - s): with s = 0.2 and f = 0.6 the
    // body alpha b is 0.5. A nearly opaque shadow would mean dividing by almost zero, so it counts
    // as no body.
    return s >= 0.999f ? 0.0f : std::max(0.0f, (f - s) / (1.0f - s));
}

Mass MeasureMass(const Image& img, const Image* shadow) {
    Mass m;
    double sx = 0, sy = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (BodyAlpha(img, shadow, x, y) < 0.5f) continue;
            m.samples.emplace_back(x + 0.5f, y + 0.5f);
            sx += x + 0.5;
            sy += y + 0.5;
        }
    }
    m.area = static_cast<float>(m.samples.size());
    // An empty picture keeps area 0, which CutBites must test before planning, because Quantile
    // needs at least one sample.
    if (m.area > 0) m.centroid = {static_cast<float>(sx / m.area), static_cast<float>(sy / m.area)};
    return m;
}

// Projection on `dir` that leaves `fraction` of the item's area on the far side.
float Quantile(const Mass& m, Vec dir, float fraction) {
    std::vector<float> q;
    q.reserve(m.samples.size());
    for (auto [x, y] : m.samples)
        q.push_back(Dot({x - m.centroid.x, y - m.centroid.y}, dir));
    std::sort(q.begin(), q.end());
    // With 100 samples and fraction 0.25 the index is 75, so 25 samples lie at or past the
    // returned value. The clamp keeps fraction 0 from reading past the end.
    size_t idx =
        static_cast<size_t>(std::clamp((1.0f - fraction) * q.size(), 0.0f, q.size() - 1.0f));
    return q[idx];
}

std::vector<Bite> PlanBites(const Mass& m, const std::string& item, const BiteManifest& man,
                            float scale, float radius) {
    Rng rng(NameSeed(item));
    // A given angle skips this draw, which shifts the values of all the draws after it.
    float deg = man.fromDegrees ? *man.fromDegrees : rng.Range(30.0f, 150.0f);
    float a = deg * kPi / 180.0f;
    Vec side{std::cos(a), -std::sin(a)}; // image y points down
    std::vector<Bite> bites;
    for (int j = 1; j < man.steps; ++j) {
        Bite b;
        float jitter = rng.Range(-14.0f, 14.0f) * kPi / 180.0f;
        b.normal = {side.x * std::cos(jitter) - side.y * std::sin(jitter),
                    side.x * std::sin(jitter) + side.y * std::cos(jitter)};
        // Bite j aims at j of steps parts. Typical circles reach 0.75 radius back from point, and
        // about 0.41 where two meet, so pushing point out by 0.45 radius makes the scalloped edge
        // swing around the wanted line.
        float front = Quantile(m, side, static_cast<float>(j) / man.steps) + 0.45f * radius;
        b.point = {m.centroid.x + side.x * front, m.centroid.y + side.y * front};
        b.planeOffset = 0.3f * radius;
        Vec tangent{-b.normal.y, b.normal.x};
        float tmin = 1e9f, tmax = -1e9f;
        for (auto [x, y] : m.samples) {
            float t = Dot({x - b.point.x, y - b.point.y}, tangent);
            tmin = std::min(tmin, t);
            tmax = std::max(tmax, t);
        }
        // The row of circles spans the item's whole extent along the tangent. Its steps run from
        // 1.35 to 1.65 radii, just under the 1.7 that two of the smallest circles have together.
        for (float t = tmin - rng.Range(0.0f, 0.6f) * radius; t < tmax + radius;
             t += 1.5f * radius * rng.Range(0.9f, 1.1f)) {
            float along = (0.25f + rng.Range(-0.08f, 0.08f)) * radius;
            // Braces evaluate their parts from left to right, so the radius is drawn before the
            // phase. With a function call's parentheses the order would be up to the compiler.
            Circle c{{b.point.x + tangent.x * t + b.normal.x * along,
                      b.point.y + tangent.y * t + b.normal.y * along},
                     radius * rng.Range(0.85f, 1.15f),
                     rng.Range(0.0f, 2 * kPi)};
            // A few crumbs just inside the new edge, toward the part that stays.
            if (rng.Range(0.0f, 1.0f) < 0.7f) {
                float ang = std::atan2(-b.normal.y, -b.normal.x) + rng.Range(-0.8f, 0.8f);
                float d = c.r + rng.Range(9.0f, 15.0f) * scale;
                b.specks.push_back({{c.c.x + std::cos(ang) * d, c.c.y + std::sin(ang) * d},
                                    rng.Range(2.5f, 4.5f) * scale,
                                    0});
            }
            b.circles.push_back(c);
        }
        bites.push_back(std::move(b));
    }
    return bites;
}

// Signed distance in pixels to the eaten region (negative inside it).
float EatenDistance(const std::vector<Bite>& bites, int count, Vec p) {
    // Starting far away means a count of 0 eats nothing. Taking the smallest distance joins all
    // shapes into one region, and a further bite can only lower it, so eaten parts stay eaten.
    float d = 1e9f;
    for (int j = 0; j < count; ++j) {
        const Bite& b = bites[j];
        d = std::min(d, b.planeOffset - Dot({p.x - b.point.x, p.y - b.point.y}, b.normal));
        for (const Circle& c : b.circles) {
            float dx = p.x - c.c.x, dy = p.y - c.c.y;
            // Teeth: a faint ripple along each mouthful's edge.
            float r = c.r * (1.0f + 0.025f * std::sin(11.0f * std::atan2(dy, dx) + c.phase));
            d = std::min(d, std::sqrt(dx * dx + dy * dy) - r);
        }
    }
    return d;
}

// Takes the same count as EatenDistance, so a bite not yet taken shows no crumbs.
bool InSpeck(const std::vector<Bite>& bites, int count, Vec p) {
    for (int j = 0; j < count; ++j) {
        for (const Circle& s : bites[j].specks) {
            float dx = p.x - s.c.x, dy = p.y - s.c.y;
            if (dx * dx + dy * dy <= s.r * s.r) return true;
        }
    }
    return false;
}

} // namespace

bool ParseManifest(const nlohmann::json& j, BiteManifest& out, std::string& error) {
    if (!j.is_object()) {
        error = "manifest is not an object";
        return false;
    }
    // Values gather in a local manifest, so out keeps its old content on every failure.
    BiteManifest m;
    try {
        // The value call falls back to the default when the key is absent but throws when its type
        // is wrong; the catch below turns that into the error text.
        m.steps = j.value("steps", 1);
        m.leftover = j.value("leftover", false);
        m.boxed = j.value("boxed", false);
        std::string mode = j.value("mode", std::string("bite"));
        if (mode == "level")
            m.mode = BiteMode::Level;
        else if (mode != "bite") {
            error = "mode must be \"bite\" or \"level\"";
            return false;
        }
        if (j.contains("from")) m.fromDegrees = j.at("from").get<float>();
        if (j.contains("crumb") && !ParseHex(j.at("crumb").get<std::string>(), m.crumb)) {
            error = "crumb must be #rrggbb";
            return false;
        }
        if (j.contains("surface")) {
            std::array<uint8_t, 3> s{};
            if (!ParseHex(j.at("surface").get<std::string>(), s)) {
                error = "surface must be #rrggbb";
                return false;
            }
            m.surface = s;
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    if (m.steps < 1 || m.steps > kMaxSteps) {
        error = "steps must be 1 to " + std::to_string(kMaxSteps);
        return false;
    }
    out = m;
    return true;
}

bool IsValidItemName(const std::string& name) {
    static const std::regex re("[a-z][a-z0-9]*(_[a-z][a-z0-9]*)*");
    // The last-character test rejects cup2, which the pattern alone would accept. It runs only
    // after a match, so name is not empty when back is called.
    return std::regex_match(name, re) && !std::isdigit(static_cast<unsigned char>(name.back()));
}

std::vector<std::string> StepNames(const std::string& item, const BiteManifest& m) {
    std::vector<std::string> names;
    if (m.leftover) names.push_back(item + "_99");
    for (int k = 1; k <= m.steps; ++k)
        names.push_back(item + "_" + std::to_string(k));
    if (m.boxed) names.push_back(item + "_0");
    return names;
}

uint64_t NameSeed(const std::string& name) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Puts the shadow back under a pixel the bite made (partly) transparent.
void UnderShadow(uint8_t* p, const uint8_t* s) {
    float ra = p[3] / 255.0f, sa = s[3] / 255.0f;
    float a = ra + sa * (1 - ra);
    // With both layers clear there is no colour to average, and the divisions below would be by
    // zero.
    if (a <= 0) return;
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>(std::lround((p[c] * ra + s[c] * sa * (1 - ra)) / a));
    p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
}

Image CutBites(const Image& whole, const Image* shadow, const std::string& item, int kept,
               const BiteManifest& man, float scale) {
    Image out = whole;
    if (shadow && (shadow->width != whole.width || shadow->height != whole.height))
        shadow = nullptr;
    Mass mass = MeasureMass(whole, shadow);
    if (mass.area <= 0 || kept >= man.steps) return out;
    // The radius follows the square root of the area, so it grows in step with the picture's size:
    // 10000 pixels give 34.
    float radius = 0.34f * std::sqrt(mass.area);
    auto bites = PlanBites(mass, item, man, scale, radius);
    // Keeping 2 of 4 parts applies the first 2 bites, and keeping 1 applies the same two and a
    // third.
    int count = std::clamp(man.steps - kept, 0, static_cast<int>(bites.size()));
    const float outline = 5.0f * scale, rim = 18.0f * scale;
    std::array<uint8_t, 3> speck{static_cast<uint8_t>(man.crumb[0] * 0.82f),
                                 static_cast<uint8_t>(man.crumb[1] * 0.74f),
                                 static_cast<uint8_t>(man.crumb[2] * 0.66f)};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            uint8_t* p = PixelAt(out, x, y);
            // Pixels that hold only shadow or nothing are passed over, so the shadow is never
            // bitten.
            if (p[3] == 0 || BodyAlpha(whole, shadow, x, y) < 0.02f) continue;
            Vec at{x + 0.5f, y + 0.5f};
            float d = EatenDistance(bites, count, at);
            if (d > outline + rim + 1) continue;
            // Turns the distance into a one-pixel soft edge: 0 at d = -0.5, half at d = 0, full
            // from d = 0.5.
            float cover = std::clamp(d + 0.5f, 0.0f, 1.0f);
            if (cover <= 0) {
                std::fill(p, p + 4, 0);
                if (shadow) UnderShadow(p, PixelAt(*shadow, x, y));
                continue;
            }
            // Order matters: crumb colour first, specks over it, outline last so that it covers
            // both. The crumb colour is strongest at the outline and fades out across the rim.
            Mix(p, man.crumb, 0.92f * (1.0f - Smoothstep(0.0f, rim, d - outline)));
            if (d > outline && InSpeck(bites, count, at)) Mix(p, speck, 1.0f);
            Mix(p, kOutline, std::clamp(outline + 0.5f - d, 0.0f, 1.0f));
            p[3] = static_cast<uint8_t>(std::lround(p[3] * cover));
            if (shadow && cover < 1) UnderShadow(p, PixelAt(*shadow, x, y));
        }
    }
    return out;
}

Image LowerLevel(const Image& full, const Image& empty, int kept, const BiteManifest& man,
                 float scale) {
    Image out = full;
    if (empty.width != full.width || empty.height != full.height || kept >= man.steps) return out;
    // Compares premultiplied colours, so colour hidden in transparent pixels does not count, and
    // ignores sums up to 40.
    auto differs = [&](int x, int y) {
        const uint8_t *f = PixelAt(full, x, y), *e = PixelAt(empty, x, y);
        int sum = 0;
        for (int c = 0; c < 4; ++c) {
            int fa = c < 3 ? Premultiply(f[c], f[3]) : f[3];
            int ea = c < 3 ? Premultiply(e[c], e[3]) : e[3];
            sum += std::abs(fa - ea);
        }
        return sum > 40;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < full.height; ++y) {
        int n = 0;
        for (int x = 0; x < full.width; ++x)
            n += differs(x, y);
        // Rows with only one or two stray differences do not stretch the range the level moves
        // through.
        if (n >= 3) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (top < 0) return out;
    const float span = static_cast<float>(bottom - top + 1);
    // For rows 0 to 39 and 2 of 4 parts kept, span is 40 and the level lies at 20.
    const float level0 = top + span * (1.0f - static_cast<float>(kept) / man.steps);
    const float wave = 2.5f * scale, wavelength = 90.0f * scale, band = 7.0f * scale;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float level = level0 + wave * std::sin((x + 0.5f) * 2 * kPi / wavelength);
            float below = y + 0.5f - level; // > 0: still full here
            float t = std::clamp(below + 0.5f, 0.0f, 1.0f);
            const uint8_t *f = PixelAt(full, x, y), *e = PixelAt(empty, x, y);
            uint8_t* p = PixelAt(out, x, y);
            // Blend premultiplied, then store straight again.
            float a = e[3] + (f[3] - e[3]) * t;
            for (int c = 0; c < 3; ++c) {
                float pc = e[c] * e[3] / 255.0f + (f[c] * f[3] / 255.0f - e[c] * e[3] / 255.0f) * t;
                p[c] =
                    a > 0 ? static_cast<uint8_t>(std::clamp(std::lround(pc * 255.0f / a), 0l, 255l))
                          : 0;
            }
            p[3] = static_cast<uint8_t>(std::lround(a));
            // The tint stays where the two drawings differ, so it does not run onto parts they
            // share. At scale 1 it fades out between 3.5 and 7 pixels below the line.
            if (man.surface && below > -0.5f && below < band && f[3] > 0 && differs(x, y)) {
                float w = 0.7f * std::clamp(below + 0.5f, 0.0f, 1.0f) *
                          (1.0f - Smoothstep(band * 0.5f, band, below));
                Mix(p, *man.surface, w);
            }
        }
    }
    return out;
}

} // namespace atlas

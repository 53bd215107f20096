#pragma once
// Small helpers shared by the SDL backend tests (header only, so it stays out of the library).
#include "engine/core/Platform.h"
#include "engine/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine::test {

using Rgba = std::array<int, 4>;

inline Rgba PixelAt(const Image& image, int x, int y) {
    const uint8_t* p = image.rgba.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance) {
    for (size_t i = 0; i < 4; ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << ","
                   << actual[3] << ") expected (" << expected[0] << "," << expected[1] << ","
                   << expected[2] << "," << expected[3] << ") +-" << tolerance;
    }
    return ::testing::AssertionSuccess();
}

// Equal images, or where the first differing pixel is.
inline ::testing::AssertionResult SamePixels(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            Rgba pa = PixelAt(a, x, y), pb = PixelAt(b, x, y);
            if (pa != pb)
                return ::testing::AssertionFailure() << "first difference at (" << x << "," << y
                                                     << "): " << Near(pa, pb, 0).message();
        }
    return ::testing::AssertionSuccess();
}

inline Image SolidImage(int w, int h, Rgba c) {
    Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        for (int k = 0; k < 4; ++k)
            image.rgba.push_back(uint8_t(c[size_t(k)]));
    return image;
}

// An axis-aligned quad in viewport pixels with uv covering the whole texture.
struct Quad {
    std::array<Vertex, 4> v;
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    Quad(float x, float y, float w, float h, Color c = Color::White()) {
        v = {Vertex{{x, y}, c, {0, 0}}, Vertex{{x + w, y}, c, {1, 0}},
             Vertex{{x + w, y + h}, c, {1, 1}}, Vertex{{x, y + h}, c, {0, 1}}};
    }
    void Draw(RenderBackend& r, TextureId texture) const {
        r.DrawGeometry(texture, v.data(), 4, kIndices.data(), 6);
    }
};

// The software renderer unless another is named (which may fall back to software: check
// RendererName()).
inline std::unique_ptr<SdlPlatform> Headless(int w = 0, int h = 0,
                                             const std::string& renderer = "") {
    SdlPlatformOptions o;
    o.headless = true;
    o.renderer = renderer;
    o.width = w;
    o.height = h;
    return SdlPlatform::Create(o);
}

} // namespace engine::test

// The batcher may draw a piece earlier, with others of its texture, only when nothing drawn in
// between overlaps it: the frame must come out the same, pixel for pixel, as in plain order.
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlTestSupport.h"
#include "engine/ui/DrawContext.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

TEST(SdlReorder, ReorderedFramesArePixelIdenticalToOrderedOnes) {
    auto platform = test::Headless();
    ASSERT_NE(platform, nullptr);
    SdlRenderBackend& r = platform->Render();
    // Four half-transparent textures, so any change of order where pieces overlap shows.
    TextureId tex[4] = {
        r.CreateTexture(test::SolidImage(8, 8, {255, 40, 40, 160}), true),
        r.CreateTexture(test::SolidImage(8, 8, {40, 255, 40, 160}), true),
        r.CreateTexture(test::SolidImage(8, 8, {40, 40, 255, 160}), true),
        0, // untextured
    };
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    struct Piece {
        int texture;
        float x, y, w, h;
        Color color;
    };
    // A scattered scene with rows of icons (which may merge) and big overlapping cards (which
    // must keep their order), and a clip in the middle.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(0, 1000), size(20, 300), tint(0.3f, 1.0f);
    std::vector<Piece> pieces;
    for (int i = 0; i < 400; ++i)
        pieces.push_back({i % 4, px(rng), px(rng) * 1.8f, size(rng), size(rng),
                          Color{tint(rng), tint(rng), tint(rng), tint(rng)}});
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 8; ++i)
            pieces.push_back({i % 3, 40.0f + i * 120, 100.0f + row * 300, 90, 90, Color::White()});

    auto draw = [&](bool reorder, DrawContext::Stats& stats) {
        DrawContext ctx;
        ctx.SetReorder(reorder);
        r.BeginFrame({0.1f, 0.1f, 0.1f, 1});
        ctx.Begin(&r, 720.0f / 1080.0f, 1920);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if (i == 200) ctx.PushClip({100, 300, 700, 900});
            if (i == 300) ctx.PopClip();
            Vec2 corners[4] = {
                {p.x, p.y}, {p.x, p.y + p.h}, {p.x + p.w, p.y + p.h}, {p.x + p.w, p.y}};
            ctx.AddQuad(tex[p.texture], corners, uvs, p.color);
        }
        ctx.End();
        stats = ctx.GetStats();
        Image out;
        EXPECT_TRUE(r.ReadPixels(out));
        return out;
    };
    DrawContext::Stats ordered, reordered;
    Image a = draw(false, ordered);
    Image b = draw(true, reordered);
    EXPECT_TRUE(test::SamePixels(a, b));
    EXPECT_LT(reordered.drawCalls, ordered.drawCalls);
    EXPECT_EQ(reordered.triangles, ordered.triangles);
}

} // namespace
} // namespace engine

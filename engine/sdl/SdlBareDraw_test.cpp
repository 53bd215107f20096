#include "engine/sdl/SdlBareDraw.h"

#include "engine/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Quad;

TEST(SdlBareDraw, ReplaysRecordedQuadsToTheSamePixels) {
    auto platform = test::Headless();
    ASSERT_NE(platform, nullptr);
    SdlRenderBackend& backend = platform->Render();
    SdlQuadRecorder recorder(backend);
    TextureId a = recorder.CreateTexture(test::SolidImage(8, 8, {250, 100, 30, 200}), true);
    TextureId b = recorder.CreateTexture(test::SolidImage(8, 8, {20, 200, 90, 255}), true);

    const Color clear{0.1f, 0.1f, 0.2f, 1};
    recorder.BeginFrame(clear);
    Quad(0, 0, 200, 200).Draw(recorder, a);
    Quad(100, 100, 200, 200, {1, 1, 1, 0.5f}).Draw(recorder, a);
    Quad(150, 150, 200, 200).Draw(recorder, b);
    Quad(180, 180, 100, 100, {0.9f, 0.2f, 0.6f, 0.6f}).Draw(recorder, 0);
    // Two quads in one call, the second with its own triangulation.
    Quad q1(400, 400, 50, 50), q2(460, 400, 50, 50);
    Vertex two[8] = {q1.v[0], q1.v[1], q1.v[2], q1.v[3], q2.v[0], q2.v[1], q2.v[2], q2.v[3]};
    const int twoIdx[12] = {0, 1, 2, 0, 2, 3, 4, 5, 7, 5, 6, 7};
    recorder.DrawGeometry(b, two, 8, twoIdx, 12);
    Vertex tri[3] = {q1.v[0], q1.v[1], q1.v[2]};
    recorder.DrawGeometry(0, tri, 3, nullptr, 0); // not a quad: drawn, not kept
    Image engineFrame;
    ASSERT_TRUE(recorder.ReadPixels(engineFrame));

    ASSERT_EQ(recorder.Quads().size(), 6u);
    EXPECT_EQ(recorder.Skipped(), 1);
    EXPECT_EQ(recorder.Quads()[0].texture, backend.NativeTexture(a));
    EXPECT_EQ(recorder.Quads()[3].texture, nullptr);

    // Replay without the triangle, then add it the same way, so the frames must agree.
    struct Case {
        BareBatching mode;
        int calls;
    } cases[] = {{BareBatching::PerQuad, 6}, {BareBatching::ByTexture, 4}}; // a, b, none, b
    BareScratch scratch;
    for (const Case& c : cases) {
        backend.BeginFrame(clear);
        SDL_Renderer* sdl = backend.NativeRenderer();
        EXPECT_EQ(DrawBareQuads(sdl, recorder.Quads(), c.mode, scratch), c.calls);
        backend.DrawGeometry(0, tri, 3, nullptr, 0);
        Image bare;
        ASSERT_TRUE(backend.ReadPixels(bare));
        EXPECT_EQ(bare.rgba, engineFrame.rgba) << int(c.mode);
    }
}

TEST(SdlBareDraw, EmptyListDrawsNothing) {
    auto platform = test::Headless(90, 160);
    ASSERT_NE(platform, nullptr);
    BareScratch scratch;
    EXPECT_EQ(DrawBareQuads(platform->NativeRenderer(), {}, BareBatching::ByTexture, scratch), 0);
    EXPECT_EQ(DrawBareQuads(platform->NativeRenderer(), {}, BareBatching::PerQuad, scratch), 0);
}

} // namespace
} // namespace engine

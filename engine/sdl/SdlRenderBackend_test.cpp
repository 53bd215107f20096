/*
 * Draws small scenes into a headless target, reads the frame back and checks chosen pixels, draw
 * counters and logged errors against values worked out by hand. The fixture gives each test a
 * fresh platform, so textures, clips and the batching switch do not carry over between tests. A
 * typical test makes its textures, calls BeginFrame, draws, then reads the frame, and that read
 * also brings out whatever the backend still holds back. Flat unblended colours are compared with
 * tolerance 0, while blended ones get a little room for rounding.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;
using test::PixelAt;
using test::Quad;
using test::Rgba;

const Color kBlue{0, 0, 1, 1};

class SdlRenderBackendTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so tests can use r without checking it.
    void SetUp() override {
        platform = test::Headless();
        ASSERT_NE(platform, nullptr);
        r = &platform->Render();
    }
    // The failure is reported with EXPECT because gtest's ASSERT macros only compile in functions
    // returning void. A failed read therefore still returns an image, which may be empty.
    Image Frame() {
        Image out;
        EXPECT_TRUE(r->ReadPixels(out));
        return out;
    }
    std::unique_ptr<SdlPlatform> platform;
    SdlRenderBackend* r = nullptr;
};

TEST_F(SdlRenderBackendTest, HeadlessTargetIsTheDefaultPortraitSize) {
    // The name tells which triangle filler is running: SDL's own would report "software-sdl".
    EXPECT_EQ(platform->RendererName(), "software");
    EXPECT_EQ(r->ViewportSize(), Vec2(720, 1280));
    r->BeginFrame(kBlue);
    // Nothing has been drawn, so the clear is still pending and the read itself has to make it.
    // The bottom right pixel then shows that it reached the far corner.
    Image frame = Frame();
    ASSERT_EQ(frame.width, 720);
    ASSERT_EQ(frame.height, 1280);
    EXPECT_TRUE(Near(PixelAt(frame, 719, 1279), {0, 0, 255, 255}, 0));
}

TEST_F(SdlRenderBackendTest, TextureUploadKeepsRgbaOrderAndUv) {
    // A 2x2 texture of four colours, unfiltered, stretched over 200x200 pixels.
    Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255}};
    // With filtering off, each texel becomes a flat 100x100 block, from 100 to 199 and from 200 to
    // 299 on both axes. The probes at 150 and 250 sit mid-block and can be compared exactly.
    TextureId tex = r->CreateTexture(image, false);
    ASSERT_NE(tex, 0u);
    r->BeginFrame(Color::Black());
    Quad(100, 100, 200, 200).Draw(*r, tex);
    Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 150, 150), {255, 0, 0, 255}, 0)); // uv (0,0) is top-left
    EXPECT_TRUE(Near(PixelAt(frame, 250, 150), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 250), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 250, 250), {255, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 50, 50), {0, 0, 0, 255}, 0));
}

// One way of arriving at half-transparent red: through the vertex colour, the texel, or the
// product of both.
struct BlendCase {
    const char* name;
    bool textured;
    Rgba texel;
    Color vertex;
};

TEST_F(SdlRenderBackendTest, HalfAlphaRedOverBlueBlends) {
    const BlendCase cases[] = {
        {"untextured", false, {}, {1, 0, 0, 0.5f}},
        {"colours outside 0..1 are clamped", false, {}, {3, -1, 0, 0.5f}},
        {"texture alpha", true, {255, 0, 0, 128}, Color::White()},
        {"vertex alpha on a texture", true, {255, 0, 0, 255}, {1, 1, 1, 0.5f}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Id 0 means untextured. A solid image keeps its colour under filtering, since all
        // neighbouring texels are equal.
        TextureId tex = c.textured ? r->CreateTexture(test::SolidImage(4, 4, c.texel), true) : 0;
        r->BeginFrame(kBlue);
        // SDL's software renderer draws axis-aligned rectangles by a path of its own that blends
        // by itself (and leaves blending on for the rest of the call), so the triangle goes
        // first.
        Vertex tri[3] = {{{300, 10}, c.vertex, {0, 0}},
                         {{500, 60}, c.vertex, {1, 0}},
                         {{320, 300}, c.vertex, {0, 1}}};
        r->DrawGeometry(tex, tri, 3, nullptr, 0);
        Quad(10, 10, 100, 100, c.vertex).Draw(*r, tex);
        Image frame = Frame();
        // Red over blue at alpha 0.5 gives 0.5 * 255 = 127.5 in both channels; a texel alpha of
        // 128 gives 128 and 127. The tolerance of 2 accepts either rounding.
        EXPECT_TRUE(Near(PixelAt(frame, 60, 60), {128, 0, 127, 255}, 2));
        EXPECT_TRUE(Near(PixelAt(frame, 340, 80), {128, 0, 127, 255}, 2));
        // Outside both shapes, so the background must be untouched.
        EXPECT_TRUE(Near(PixelAt(frame, 200, 200), {0, 0, 255, 255}, 0));
        if (tex) r->DestroyTexture(tex);
    }
}

TEST_F(SdlRenderBackendTest, ClipRectangleClips) {
    r->BeginFrame(kBlue);
    // Covers columns 100 to 149 and rows 200 to 239. The probes take the first and last pixel
    // inside, then the nearest ones outside on the right, bottom and left.
    RectI clip{100, 200, 50, 40};
    r->SetClip(&clip);
    Quad(0, 0, 720, 1280, Color::White()).Draw(*r, 0);
    r->SetClip(nullptr);
    Quad(600, 600, 10, 10, {0, 1, 0, 1}).Draw(*r, 0); // after the clip is cleared
    Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 100, 200), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 149, 239), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 239), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 149, 240), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 99, 220), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 605, 605), {0, 255, 0, 255}, 0));
}

TEST_F(SdlRenderBackendTest, EmptyOrOutsideClipDrawsNothing) {
    // In turn: zero width, starting right of the 720 pixel viewport, and ending at -10, left of
    // and above it. Clamping leaves nothing of any of them, and an empty clip must not be taken
    // for no clip.
    const RectI clips[] = {{100, 100, 0, 50}, {800, 100, 50, 50}, {-60, -60, 50, 50}};
    for (const RectI& clip : clips) {
        // The clip of the previous pass has not been reset by the test, yet the clear must still
        // fill the whole frame.
        r->BeginFrame(kBlue);
        r->SetClip(&clip);
        Quad(0, 0, 720, 1280, Color::White()).Draw(*r, 0);
        Image frame = Frame();
        for (int y = 0; y < frame.height; y += 37)
            for (int x = 0; x < frame.width; x += 37)
                ASSERT_TRUE(Near(PixelAt(frame, x, y), {0, 0, 255, 255}, 0)) << x << "," << y;
    }
}

TEST_F(SdlRenderBackendTest, UpdateTextureAfterADrawKeepsTheDrawnPixels) {
    TextureId tex = r->CreateTexture(test::SolidImage(8, 8, {255, 0, 0, 255}), false);
    r->BeginFrame(kBlue);
    Quad(0, 0, 50, 50).Draw(*r, tex);
    // The merged draw is still pending here; it must not pick up the new texels.
    r->UpdateTexture(tex, 0, 0, test::SolidImage(8, 8, {0, 255, 0, 255}));
    // Same texture and clip as the first quad, so the two could merge if the update did not end
    // the run; both would then come out green.
    Quad(100, 0, 50, 50).Draw(*r, tex);
    Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 25, 25), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 125, 25), {0, 255, 0, 255}, 0));
}

TEST_F(SdlRenderBackendTest, PartialUpdateTouchesOnlyItsRectangle) {
    TextureId tex = r->CreateTexture(test::SolidImage(2, 2, {255, 0, 0, 255}), false);
    r->UpdateTexture(tex, 1, 1, test::SolidImage(1, 1, {0, 255, 0, 255}));
    {
        LogCapture log;
        // Starting at 1 and 2 wide, it would end at 3 in a texture of 2. The whole part is
        // refused, not cropped: texel (1,1) stays green below instead of turning black.
        r->UpdateTexture(tex, 1, 1, test::SolidImage(2, 2, {0, 0, 0, 255})); // overhangs
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    r->BeginFrame(kBlue);
    Quad(0, 0, 100, 100).Draw(*r, tex);
    Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 25, 25), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 75, 25), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(frame, 75, 75), {0, 255, 0, 255}, 0));
}

TEST_F(SdlRenderBackendTest, BatchingMergesRunsButKeepsDrawOrder) {
    TextureId red = r->CreateTexture(test::SolidImage(4, 4, {255, 0, 0, 255}), false);
    TextureId green = r->CreateTexture(test::SolidImage(4, 4, {0, 255, 0, 255}), false);
    auto draw = [&] {
        r->BeginFrame(kBlue);
        for (int i = 0; i < 10; ++i)
            Quad(float(i) * 20, 0, 15, 15).Draw(*r, red);
        // Extends the run of ten to eleven, although it lies apart from the others: position does
        // not matter for merging.
        Quad(0, 100, 100, 100).Draw(*r, red);
        Quad(50, 100, 100, 100).Draw(*r, green); // overlaps the red one
        // Must not join the earlier red run. Drawn before green it would lose pixel (125,150), and
        // moving the first run after green would lose (75,150).
        Quad(100, 100, 100, 100).Draw(*r, red);  // and is overlapped in turn
        Quad(0, 300, 50, 50, {1, 1, 0, 1}).Draw(*r, 0);
    };
    draw();
    Image batched = Frame(); // reading flushes the last run
    SdlRenderBackend::FrameStats merged = r->Stats();
    r->SetBatching(false);
    draw();
    Image unbatched = Frame();
    SdlRenderBackend::FrameStats single = r->Stats();

    EXPECT_EQ(merged.drawCalls, 14);
    EXPECT_EQ(merged.submittedCalls, 4); // red x11, green, red, untextured
    EXPECT_EQ(single.submittedCalls, 14);
    // 14 quads of two triangles each; merging changes the number of calls, not of triangles.
    EXPECT_EQ(merged.triangles, 28);
    EXPECT_EQ(batched.rgba, unbatched.rgba);
    EXPECT_TRUE(Near(PixelAt(batched, 75, 150), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(batched, 125, 150), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(batched, 25, 325), {255, 255, 0, 255}, 0));
}

TEST_F(SdlRenderBackendTest, IdenticalFramesGiveIdenticalBytes) {
    TextureId tex = r->CreateTexture(test::SolidImage(16, 16, {200, 120, 40, 180}), true);
    auto draw = [&](SdlRenderBackend& backend, TextureId t) {
        // Fractional positions, partial alpha and blended vertex colours make rounding matter, so
        // any state left over from an earlier frame would be likely to show in the bytes.
        backend.BeginFrame({0.2f, 0.3f, 0.4f, 1});
        Quad(10.5f, 20.25f, 300, 170, {1, 1, 1, 0.7f}).Draw(backend, t);
        Quad(100, 100, 333.3f, 222.2f, {0.1f, 0.9f, 0.5f, 0.4f}).Draw(backend, 0);
        Vertex tri[3] = {{{400, 400}, {1, 0, 0, 0.8f}, {0, 0}},
                         {{700, 900}, {0, 1, 0, 0.6f}, {1, 0}},
                         {{380, 1200}, {0, 0, 1, 1}, {0, 1}}};
        backend.DrawGeometry(t, tri, 3, nullptr, 0);
        Image out;
        // Read before presenting, as SDL does not promise the back buffer's contents afterwards.
        EXPECT_TRUE(backend.ReadPixels(out));
        backend.Present();
        return out;
    };
    Image first = draw(*r, tex), second = draw(*r, tex);
    EXPECT_EQ(first.rgba, second.rgba);
    // A second platform (a fresh run) draws the same bytes as well.
    auto other = test::Headless();
    ASSERT_NE(other, nullptr);
    // Texture ids belong to the backend that made them, so the second platform needs its own copy.
    TextureId otherTex =
        other->Render().CreateTexture(test::SolidImage(16, 16, {200, 120, 40, 180}), true);
    EXPECT_EQ(draw(other->Render(), otherTex).rgba, first.rgba);
}

TEST_F(SdlRenderBackendTest, BadInputIsLoggedAndDrawsNothing) {
    LogCapture log;
    EXPECT_EQ(r->CreateTexture(Image{}, true), 0u);
    // 4x4 RGBA needs 64 bytes and only 10 are given.
    EXPECT_EQ(r->CreateTexture(Image{4, 4, std::vector<uint8_t>(10)}, true), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    log.Clear();

    r->BeginFrame(kBlue);
    Quad q(0, 0, 100, 100);
    // Four vertices allow indices 0 to 3, so the final 4 is one past the end.
    const int badIndices[6] = {0, 1, 2, 0, 2, 4};
    r->DrawGeometry(0, q.v.data(), 4, badIndices, 6);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    for (int i = 0; i < 3; ++i)
        q.Draw(*r, 9999); // unknown texture: reported once
    TextureId gone = r->CreateTexture(test::SolidImage(1, 1, {255, 255, 255, 255}), false);
    r->DestroyTexture(gone);
    q.Draw(*r, gone);
    // One for the bad index, one for id 9999 despite its three draws, and one for the destroyed
    // id, which counts as unknown again.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    r->DestroyTexture(gone); // twice is harmless
    Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 50, 50), {0, 0, 255, 255}, 0));
}

// A headless target wider than 9:16 letterboxes like a window would.
TEST(SdlRenderBackendLetterbox, DrawsRelativeToTheViewportWithDarkBars) {
    auto platform = test::Headless(1000, 1280);
    ASSERT_NE(platform, nullptr);
    SdlRenderBackend& r = platform->Render();
    // A height of 1280 at 9:16 gives a width of 720, and (1000 - 720) / 2 leaves bars of 140 on
    // each side.
    EXPECT_EQ(r.Viewport(), (RectI{140, 0, 720, 1280}));
    EXPECT_EQ(r.ViewportSize(), Vec2(720, 1280));
    r.BeginFrame(kBlue);
    Quad(0, 0, 10, 10, {1, 0, 0, 1}).Draw(r, 0);
    RectI clip{700, 0, 100, 100}; // reaches past the viewport's right edge
    r.SetClip(&clip);
    // Wide enough to run over the right bar. The clip spans 700 to 799 and is cut at 720, so green
    // may only appear in the last 20 columns.
    Quad(0, 0, 1000, 1280, {0, 1, 0, 1}).Draw(r, 0);
    r.SetClip(nullptr);
    Image viewport;
    ASSERT_TRUE(r.ReadPixels(viewport));
    EXPECT_EQ(viewport.width, 720);
    EXPECT_TRUE(Near(PixelAt(viewport, 5, 5), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(viewport, 710, 50), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(viewport, 690, 50), {0, 0, 255, 255}, 0));

    // The whole target: bars on both sides stay dark.
    SDL_RenderSetViewport(r.NativeRenderer(), nullptr);
    Image whole{1000, 1280, std::vector<uint8_t>(1000 * 1280 * 4)};
    // A null rectangle reads the current viewport, which is why it was reset to the whole target
    // first. The pitch is 1000 pixels * 4 bytes.
    ASSERT_EQ(SDL_RenderReadPixels(r.NativeRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   whole.rgba.data(), 4000),
              0);
    EXPECT_TRUE(Near(PixelAt(whole, 145, 5), {255, 0, 0, 255}, 0));
    // The outer and inner edge of each bar. Column 860 is viewport column 720, the first that
    // would turn green if the clip were not clamped.
    for (int x : {0, 139, 860, 999}) {
        SCOPED_TRACE(x);
        Rgba bar = PixelAt(whole, x, 50);
        // The default bar colour 0x101014 sums to 16 + 16 + 20 = 52, well under 120, while the
        // blue clear would give 255.
        EXPECT_LT(bar[0] + bar[1] + bar[2], 3 * 40);
        EXPECT_NE(bar, (Rgba{0, 255, 0, 255}));
    }
}

} // namespace
} // namespace engine

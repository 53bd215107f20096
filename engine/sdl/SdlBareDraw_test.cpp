/*
 * Checks that captured quads replay to exactly the pixels the backend drew, in the expected number
 * of draw calls. The pixel tests draw a frame through the backend, read it back as the reference,
 * and gather the same quads through the recorder or from recorded batches. ExpectReplayMatches
 * then replays them in both batching modes and compares. The remaining checks cover clamped clips,
 * batches that cannot be replayed and geometry that must be rejected without leaving anything
 * behind.
 */
#include "engine/sdl/SdlBareDraw.h"

#include "engine/sdl/SdlTestSupport.h"
#include "engine/ui/DrawContext.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Quad;

// References and replays start from the same clear colour, so a pixel difference comes from the
// quads.
const Color kClear{0.1f, 0.1f, 0.2f, 1};

class SdlBareDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bare loop is SDL's own filler, so it replays the backend drawing through SDL.
        platform = test::Headless(0, 0, SdlPlatform::kSdlFillerName);
        // A fatal failure here leaves SetUp before the null platform is dereferenced.
        ASSERT_NE(platform, nullptr);
        backend = &platform->Render();
        // This texture is translucent (alpha 200) and the next one opaque, so overlapping quads
        // drawn in the wrong order change the pixels.
        a = backend->CreateTexture(test::SolidImage(8, 8, {250, 100, 30, 200}), true);
        b = backend->CreateTexture(test::SolidImage(8, 8, {20, 200, 90, 255}), true);
    }
    // Replays quads in both modes; each must give the reference frame, in the expected calls.
    void ExpectReplayMatches(const std::vector<BareQuad>& quads, const Image& reference,
                             int perQuadCalls, int byTextureCalls) {
        // PerQuad expects one call for each quad; ByTexture expects one for each run of neighbours
        // with the same texture and clip.
        const std::pair<BareBatching, int> cases[] = {{BareBatching::PerQuad, perQuadCalls},
                                                      {BareBatching::ByTexture, byTextureCalls}};
        BareScratch scratch;
        for (auto [mode, calls] : cases) {
            SCOPED_TRACE(int(mode));
            // Each mode needs a fresh frame, or translucent quads would blend over the previous
            // replay.
            backend->BeginFrame(kClear);
            EXPECT_EQ(DrawBareQuads(backend->NativeRenderer(), quads, mode, scratch), calls);
            Image bare;
            ASSERT_TRUE(backend->ReadPixels(bare));
            EXPECT_TRUE(test::SamePixels(bare, reference));
        }
    }
    std::unique_ptr<SdlPlatform> platform;
    SdlRenderBackend* backend = nullptr;
    TextureId a = 0, b = 0;
};

TEST_F(SdlBareDrawTest, RecordedQuadsReplayToTheSamePixels) {
    SdlQuadRecorder recorder(*backend);
    recorder.BeginFrame(kClear);
    Quad(0, 0, 200, 200).Draw(recorder, a);
    Quad(100, 100, 200, 200, {1, 1, 1, 0.5f}).Draw(recorder, a);
    Quad(150, 150, 200, 200).Draw(recorder, b);
    // The clip ends at x = 160 + 60 = 220, so the quad at 180 keeps only 40 of its 100 columns.
    RectI clip{160, 160, 60, 500};
    recorder.SetClip(&clip);
    Quad(180, 180, 100, 100, {0.9f, 0.2f, 0.6f, 0.6f}).Draw(recorder, 0);
    recorder.SetClip(nullptr);
    // Two quads in one call, the second with its own triangulation.
    Quad q1(400, 400, 50, 50), q2(460, 400, 50, 50);
    Vertex two[8] = {q1.v[0], q1.v[1], q1.v[2], q1.v[3], q2.v[0], q2.v[1], q2.v[2], q2.v[3]};
    // Made local, the second group reads 0, 1, 3, 1, 2, 3. It splits its quad along the other
    // diagonal than BareQuad's default indices, so the recorder has to keep the indices it was
    // given.
    const int twoIdx[12] = {0, 1, 2, 0, 2, 3, 4, 5, 7, 5, 6, 7};
    recorder.DrawGeometry(b, two, 8, twoIdx, 12);
    Vertex tri[3] = {
        {{600, 600}, {1, 1, 0, 1}, {}}, {{700, 600}, kClear, {}}, {{650, 700}, kClear, {}}};
    recorder.DrawGeometry(0, tri, 3, nullptr, 0); // not a quad: drawn, not kept
    Image withTriangle;
    ASSERT_TRUE(recorder.ReadPixels(withTriangle));
    EXPECT_EQ(recorder.Skipped(), 1);

    // Four single quads and two from the shared call make six. Entry 3 is the clipped untextured
    // one, and entry 4 is the first of the pair, drawn after the clip was lifted.
    ASSERT_EQ(recorder.Quads().size(), 6u);
    EXPECT_EQ(recorder.Quads()[0].texture, backend->NativeTexture(a));
    EXPECT_EQ(recorder.Quads()[3].texture, nullptr);
    EXPECT_TRUE(recorder.Quads()[3].clipped);
    EXPECT_FALSE(recorder.Quads()[4].clipped);

    // The reference frame without the triangle.
    std::vector<BareQuad> quads = recorder.Quads();
    // This empties the recorder's list, which is why the quads were copied first.
    recorder.BeginFrame(kClear);
    Quad(0, 0, 200, 200).Draw(recorder, a);
    Quad(100, 100, 200, 200, {1, 1, 1, 0.5f}).Draw(recorder, a);
    Quad(150, 150, 200, 200).Draw(recorder, b);
    recorder.SetClip(&clip);
    Quad(180, 180, 100, 100, {0.9f, 0.2f, 0.6f, 0.6f}).Draw(recorder, 0);
    recorder.SetClip(nullptr);
    recorder.DrawGeometry(b, two, 8, twoIdx, 12);
    Image reference;
    ASSERT_TRUE(recorder.ReadPixels(reference));
    // The triangle must have left visible pixels, or the comparison below could not show that it
    // was dropped.
    EXPECT_NE(reference.rgba, withTriangle.rgba);
    ExpectReplayMatches(quads, reference, 6, 4); // runs: a, b, clipped untextured, b
}

TEST_F(SdlBareDrawTest, DrawContextBatchesReplayToTheSamePixels) {
    // 720 pixels over 1080 canvas units, quads as the UI batcher emits them.
    std::vector<DrawContext::Batch> batches;
    DrawContext ctx;
    ctx.SetRecording(&batches);
    backend->BeginFrame(kClear);
    ctx.Begin(backend, 720.0f / 1080.0f, 1920);
    const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    // Both under the batcher's cell size (256 px), so each stays one quad.
    const Vec2 big[4] = {{0, 0}, {0, 360}, {360, 360}, {360, 0}};
    // At 720 / 1080 pixels per unit, 360 units come to 240 pixels, and this quad covers 200 by
    // 240.
    const Vec2 small[4] = {{200, 200}, {200, 560}, {500, 560}, {500, 200}};
    ctx.AddQuad(a, big, uv, Color::White());
    ctx.AddQuad(a, small, uv, {1, 1, 1, 0.7f});
    ctx.AddQuad(0, big, uv, {0, 0, 1, 0.3f});
    ctx.AddQuad(b, small, uv, {1, 0, 0, 0.5f});
    ctx.End();
    Image reference;
    ASSERT_TRUE(backend->ReadPixels(reference));

    // Starts at -1 so that the check for 0 proves the call wrote the count.
    int skipped = -1;
    std::vector<BareQuad> quads = BareQuadsFromBatches(batches, *backend, &skipped);
    EXPECT_EQ(skipped, 0);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].texture, backend->NativeTexture(a));
    EXPECT_EQ(quads[3].texture, backend->NativeTexture(b));
    // The first two quads share texture a and merge, so the runs are a, untextured and b.
    ExpectReplayMatches(quads, reference, 4, 3);
}

TEST_F(SdlBareDrawTest, BatchClipsAreClampedLikeTheBackendDoesThem) {
    // Covers the whole 720 by 1280 viewport, so the clip alone decides which pixels change.
    Quad q(0, 0, 720, 1280, {0, 1, 0, 1});
    auto batch = [&](TextureId t, bool clipped, RectI clip) {
        return DrawContext::Batch{t,
                                  clipped,
                                  clip,
                                  {q.v.begin(), q.v.end()},
                                  {Quad::kIndices.begin(), Quad::kIndices.end()}};
    };
    std::vector<DrawContext::Batch> batches = {
        batch(0, true, {700, -20, 100, 60}), // overhangs the top right corner
        batch(0, true, {800, 0, 10, 10}),    // wholly outside: nothing drawn
        batch(9999, false, {}),              // a texture the backend does not know
    };
    batches.push_back(batches[0]);
    batches.back().indices.pop_back(); // not a quad list
    int skipped = 0;
    std::vector<BareQuad> quads = BareQuadsFromBatches(batches, *backend, &skipped);
    // The unknown texture and the copy with five indices are counted. The batch clipped to nothing
    // is left out without counting.
    EXPECT_EQ(skipped, 2);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(quads[0].clipped);
    // The width 700..800 is cut at 720, leaving 20, and the height -20..40 is cut at 0, leaving
    // 40.
    const SDL_Rect clamped{700, 0, 20, 40};
    EXPECT_TRUE(SDL_RectEquals(&quads[0].clip, &clamped));

    backend->BeginFrame(kClear);
    // The reference gets the raw overhanging clip, so the backend does its own clamping and the
    // replay has to agree with it.
    RectI clip{700, -20, 100, 60};
    backend->SetClip(&clip);
    q.Draw(*backend, 0);
    Image reference;
    ASSERT_TRUE(backend->ReadPixels(reference));
    ExpectReplayMatches(quads, reference, 1, 1);
}

TEST_F(SdlBareDrawTest, EmptyListDrawsNothing) {
    BareScratch scratch;
    // With no quads there is no last quad to flush, so both modes report zero calls.
    for (BareBatching mode : {BareBatching::PerQuad, BareBatching::ByTexture})
        EXPECT_EQ(DrawBareQuads(backend->NativeRenderer(), {}, mode, scratch), 0);
    std::vector<BareQuad> out;
    Quad q(0, 0, 10, 10);
    const int shared[6] = {0, 1, 2, 0, 2, 3};
    EXPECT_FALSE(AppendBareQuads(nullptr, nullptr, q.v.data(), 3, shared, 3, out));
    Vertex eight[8] = {q.v[0], q.v[1], q.v[2], q.v[3], q.v[0], q.v[1], q.v[2], q.v[3]};
    const int crossing[12] = {0, 1, 2, 0, 2, 3, 0, 1, 2, 4, 5, 6}; // second group uses quad 0
    // The first group is valid and already appended when index 0 - 4 = -4 fails the second, so the
    // empty list below proves the rollback.
    EXPECT_FALSE(AppendBareQuads(nullptr, nullptr, eight, 8, crossing, 12, out));
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace engine

/*
 * Checks how geometry handed to DrawContext is split and batched, without drawing a pixel. Two
 * fake backends stand in for the renderer: one gathers the vertices and indices of the draw calls,
 * the other notes just their textures. Both tests follow the same path: Begin with a fake,
 * AddQuad, End, then look at what the fake received. The fakes are read after End because batches
 * stay pending until it flushes them.
 */
#include "engine/ui/DrawContext.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Keeps what one frame sent to the backend.
struct RecordingBackend : RenderBackend {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    int calls = 0;
    TextureId CreateTexture(const Image&, bool) override { return 1; }
    void UpdateTexture(TextureId, int, int, const Image&) override {}
    void DestroyTexture(TextureId) override {}
    Vec2 ViewportSize() const override { return {720, 1280}; }
    void BeginFrame(Color) override {}
    void SetClip(const RectI*) override {}
    void DrawGeometry(TextureId, const Vertex* v, int n, const int* idx, int ni) override {
        ++calls;
        // Each call numbers its vertices from 0, so its indices are shifted by what is already
        // held: after a first call of 4 vertices, index 0 of the second becomes 4.
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), v, v + n);
        for (int i = 0; i < ni; ++i)
            indices.push_back(base + idx[i]);
    }
    bool ReadPixels(Image&) override { return false; }
    void Present() override {}
};

// Half the absolute cross product of two edges; taking the absolute value makes the winding
// irrelevant.
float TriangleArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::fabs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) -
                     (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) /
           2;
}
} // namespace

TEST(DrawContext, BigTexturedQuadsAreSplitIntoCellsThatTileTheQuad) {
    struct Case {
        TextureId texture;
        Vec2 size; // canvas units at scale 2/3
        int triangles;
    };
    // 1080x1920 units is 720x1280 pixels: 3 x 5 cells of at most 256 px. Untextured quads and
    // small ones stay whole.
    for (Case c : {Case{7, {1080, 1920}, 30}, Case{7, {300, 300}, 2}, Case{0, {1080, 1920}, 2}}) {
        RecordingBackend rb;
        DrawContext ctx;
        ctx.Begin(&rb, 2.0f / 3.0f, 1920);
        // Corner and uv orders must match: bottom-left comes first and has v = 1, because v grows
        // downwards while canvas y grows upwards.
        Vec2 corners[4] = {{0, 0}, {0, c.size.y}, {c.size.x, c.size.y}, {c.size.x, 0}};
        Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        ctx.AddQuad(c.texture, corners, uvs, Color::White());
        ctx.End();
        // 720 / 256 rounds up to 3 columns and 1280 / 256 is 5 rows, so 15 cells of two triangles
        // give 30 triangles and 90 indices. The 300-unit quad is 200 pixels wide and stays at 2.
        ASSERT_EQ(rb.indices.size(), static_cast<size_t>(c.triangles * 3));
        // The uv extremes start at the opposite ends, so the checks after the loop pass only if
        // some vertex really reaches u = 0 and v = 1.
        float area = 0, uvMinX = 1, uvMaxY = 0;
        for (size_t i = 0; i < rb.indices.size(); i += 3) {
            const Vertex &a = rb.vertices[rb.indices[i]], &b = rb.vertices[rb.indices[i + 1]],
                         &d = rb.vertices[rb.indices[i + 2]];
            area += TriangleArea(a, b, d);
            for (const Vertex* v : {&a, &b, &d}) {
                uvMinX = std::min(uvMinX, v->uv.x);
                uvMaxY = std::max(uvMaxY, v->uv.y);
                // Each vertex's uv follows its position (the picture is not distorted).
                EXPECT_NEAR(v->uv.x, v->pos.x / (c.size.x * 2 / 3), 1e-4);
                // For the 300-unit quad this is (1920 - 300) * 2 / 3 = 1080, so v runs from 0 at
                // row 1080 to 1 at row 1280.
                float top = (1920 - c.size.y) * 2 / 3; // pixel rows run down from the canvas top
                EXPECT_NEAR(v->uv.y, (v->pos.y - top) / (c.size.y * 2 / 3), 1e-4);
            }
        }
        // Lengths shrink by 2/3 and areas by 4/9. A missing cell would make the sum fall short, a
        // repeated one would exceed it.
        EXPECT_NEAR(area, c.size.x * c.size.y * 4 / 9, 1.0f);
        EXPECT_FLOAT_EQ(uvMinX, 0);
        EXPECT_FLOAT_EQ(uvMaxY, 1);
        EXPECT_EQ(rb.calls, 1); // still one batch
    }
}

namespace {
// Keeps the texture of every call, in order.
struct TextureLog : RenderBackend {
    std::vector<TextureId> calls;
    TextureId CreateTexture(const Image&, bool) override { return 1; }
    void UpdateTexture(TextureId, int, int, const Image&) override {}
    void DestroyTexture(TextureId) override {}
    Vec2 ViewportSize() const override { return {720, 1280}; }
    void BeginFrame(Color) override {}
    void SetClip(const RectI*) override {}
    void DrawGeometry(TextureId t, const Vertex*, int, const int*, int) override {
        calls.push_back(t);
    }
    bool ReadPixels(Image&) override { return false; }
    void Present() override {}
};
} // namespace

TEST(DrawContext, PiecesJoinAnEarlierBatchOfTheirTextureOnlyPastWhatTheyDoNotOverlap) {
    struct Square {
        TextureId texture;
        float x, y;
    };
    // `calls` is the texture expected for each draw call, in order. In the third case the last
    // piece overlaps the square at (520, 520) only with its own batch, so it passes the batches of
    // 1 and 2 and joins the first batch of 3.
    struct Case {
        const char* what;
        std::vector<Square> squares; // 50-unit squares
        std::vector<TextureId> calls;
    } cases[] = {
        {"icons of two textures side by side merge by texture",
         {{1, 0, 0}, {2, 100, 0}, {1, 200, 0}, {2, 300, 0}},
         {1, 2}},
        {"a piece under a later one of another texture keeps its place",
         {{1, 0, 0}, {2, 100, 0}, {1, 120, 20}},
         {1, 2, 1}},
        {"it may still skip batches it does not touch",
         {{1, 0, 0}, {3, 500, 500}, {2, 100, 0}, {1, 120, 20}, {3, 520, 520}},
         {1, 3, 2, 1}},
        {"a run of one texture stays one call", {{1, 0, 0}, {1, 10, 10}, {1, 20, 20}}, {1}},
    };
    for (const auto& c : cases) {
        TextureLog rb;
        DrawContext ctx;
        // At scale 1 a canvas unit is one pixel, so overlaps can be read straight from the
        // coordinates: squares at x = 100 and x = 120 share the strip from 120 to 150.
        ctx.Begin(&rb, 1, 1920);
        const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (const auto& s : c.squares) {
            Vec2 corners[4] = {{s.x, s.y}, {s.x, s.y + 50}, {s.x + 50, s.y + 50}, {s.x + 50, s.y}};
            ctx.AddQuad(s.texture, corners, uvs, Color::White());
        }
        ctx.End();
        EXPECT_EQ(rb.calls, c.calls) << c.what;
    }
}

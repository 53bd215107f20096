// The UI batcher drawing a big picture through the software renderer: a picture too big for one
// textured triangle goes out as a grid of cells, and a mirrored one (the right drape of the
// curtain is the left one flipped) must come out as whole as an upright one, with no column of
// the screen behind showing between its cells.
#include "engine/sdl/SdlTestSupport.h"
#include "engine/ui/DrawContext.h"

using namespace engine;
using engine::test::PixelAt;

TEST(SdlMirroredGrid, BigQuadsCoverEveryPixelWhicheverWayTheyFace) {
    SdlPlatformOptions o;
    o.headless = true;
    o.width = 720;
    o.height = 1280;
    auto platform = SdlPlatform::Create(o);
    ASSERT_TRUE(platform);
    RenderBackend* rb = platform->Renderer();
    // A drape-sized picture on an atlas page, clear around it: red on its left side, white on
    // its right, so a mirrored copy shows white on the left.
    const int pw = 2036, ph = 1284;
    Image img;
    img.width = pw;
    img.height = ph;
    img.rgba.assign(size_t(pw) * ph * 4, 0);
    for (int y = 2; y < 1282; ++y)
        for (int x = 2; x < 415; ++x)
            for (int k = 0; k < 4; ++k)
                img.rgba[(size_t(y) * pw + x) * 4 + k] = (k == 1 || k == 2) && x < 100 ? 0 : 255;
    TextureId tex = rb->CreateTexture(img, true);
    const float u0 = 2.0f / pw, u1 = 415.0f / pw, v0 = 2.0f / ph, v1 = 1282.0f / ph;
    const Vec2 uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    struct Case {
        const char* name;
        float x0, x1; // the edges the quad's first and last corners stand on
    } cases[] = {
        {"upright", -32.958f, 380.375f},           {"mirrored", 752.958f, 339.625f},
        {"upright, whole pixels", 60, 460},        {"mirrored, whole pixels", 660, 260},
        {"mirrored, half pixels", 660.5f, 260.5f},
    };
    for (const Case& c : cases) {
        rb->BeginFrame({0, 0, 0, 1});
        DrawContext ctx;
        ctx.Begin(rb, 1.0f, 1280);
        Vec2 corners[4] = {{c.x0, 0}, {c.x0, 1280}, {c.x1, 1280}, {c.x1, 0}};
        ctx.AddQuad(tex, corners, uv, Color::White());
        ctx.End();
        Image out;
        ASSERT_TRUE(rb->ReadPixels(out));
        int lo = static_cast<int>(std::ceil(std::min(c.x0, c.x1))) + 2;
        int hi = static_cast<int>(std::floor(std::max(c.x0, c.x1))) - 2;
        int holes = 0, firstX = -1, firstY = -1;
        for (int y = 20; y < 1260; y += 9)
            for (int x = std::max(lo, 0); x < std::min(hi, 720); ++x)
                if (PixelAt(out, x, y)[0] < 128 && holes++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(holes, 0) << c.name << ": first at " << firstX << "," << firstY;
        // The red side lies where the quad's first corners put it.
        int redX = static_cast<int>(c.x0 + (c.x1 - c.x0) * 0.1f);
        int whiteX = static_cast<int>(c.x0 + (c.x1 - c.x0) * 0.9f);
        if (redX >= 0 && redX < 720) {
            EXPECT_LT(PixelAt(out, redX, 640)[1], 80) << c.name;
        }
        if (whiteX >= 0 && whiteX < 720) {
            EXPECT_GT(PixelAt(out, whiteX, 640)[1], 200) << c.name;
        }
        rb->Present();
    }
    rb->DestroyTexture(tex);
}

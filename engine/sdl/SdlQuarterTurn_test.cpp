// The UI batcher drawing through the software renderer: quads turned by a quarter turn must come
// out turned, not mirrored (SDL blits axis-aligned textured quads and reads those as flips).
#include "engine/sdl/SdlTestSupport.h"
#include "engine/ui/DrawContext.h"

using namespace engine;
using engine::test::PixelAt;

TEST(SdlQuarterTurn, TurnedQuadsKeepTheirCornersWhereTheTurnPutsThem) {
    SdlPlatformOptions o;
    o.headless = true;
    o.width = 90; // the portrait aspect, so the viewport is the whole target
    o.height = 160;
    auto platform = SdlPlatform::Create(o);
    ASSERT_TRUE(platform);
    RenderBackend* rb = platform->Renderer();
    // 2x2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
    Image img;
    img.width = img.height = 2;
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    TextureId tex = rb->CreateTexture(img, false);
    const Vec2 uv[4] = {
        {0, 1}, {0, 0}, {1, 0}, {1, 1}}; // bottom-left, top-left, top-right, bottom-right
    struct Case {
        const char* name;
        Vec2 corners[4]; // canvas units = pixels here, y up
        int rx, ry;      // pixel (y down) where red must land
    };
    // A square 20..80 turned about its centre: the picture's top-left corner moves with the turn.
    const Case cases[] = {
        {"unturned", {{20, 20}, {20, 80}, {80, 80}, {80, 20}}, 25, 85},
        {"quarter turn counter-clockwise", {{80, 20}, {20, 20}, {20, 80}, {80, 80}}, 25, 135},
        {"quarter turn clockwise", {{20, 80}, {80, 80}, {80, 20}, {20, 20}}, 75, 85},
    };
    for (const Case& c : cases) {
        rb->BeginFrame({0, 0, 0, 1});
        DrawContext ctx;
        ctx.Begin(rb, 1.0f, 160);
        ctx.AddQuad(tex, c.corners, uv, Color::White());
        ctx.End();
        Image out;
        ASSERT_TRUE(rb->ReadPixels(out));
        auto p = PixelAt(out, c.rx, c.ry);
        EXPECT_GT(p[0], 200) << c.name;
        EXPECT_LT(p[1], 60) << c.name;
        EXPECT_LT(p[2], 60) << c.name;
        rb->Present();
    }
    rb->DestroyTexture(tex);
}

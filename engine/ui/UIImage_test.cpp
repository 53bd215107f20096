/*
 * Checks the geometry an image sends to the renderer and the points at which it takes hits. The
 * fixture places an image at a known canvas position, and each drawing test changes settings,
 * draws again and compares vertex positions and uvs with values worked out by hand. Sprites are
 * small in-memory objects, so no asset has to be loaded. Several tests reuse one image through
 * successive steps, so a later step depends on the settings left by the earlier ones.
 */
#include "engine/ui/UIImage.h"

#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace engine::testing;

namespace {
class ImageTest : public ::testing::Test, public WidgetFixture {
protected:
    // A 100x100 image with its bottom-left corner at canvas (100, 100).
    UIImage* MakeImage(Vec2 size = {100, 100}) {
        auto* go = NewUIObject("Image", Root());
        RectOf(go)->Place({0, 0}, {100, 100}, size, {0, 0});
        return go->AddComponent<UIImage>();
    }
    // Leaves border and pixels untouched; tests that need them set them on the returned sprite,
    // which is why it is not const.
    static std::shared_ptr<Sprite> MakeSprite(Rect uv, Vec2 size) {
        auto s = std::make_shared<Sprite>();
        s->name = "pic";
        s->texture = 7;
        s->uv = uv;
        s->size = size;
        return s;
    }
    struct Bounds {
        // Starts inside out, so the first vertex replaces both limits; if nothing is drawn, only
        // the vertex count is meaningful.
        Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f}, uvMin{1e9f, 1e9f}, uvMax{-1e9f, -1e9f};
        size_t vertices = 0;
    };
    // Draws a fresh frame and measures all of its vertices, so the image has to be the only thing
    // drawn.
    Bounds Drawn() {
        Draw();
        Bounds b;
        for (auto& v : platform.renderer.AllVertices()) {
            // The renderer's y runs down; the subtraction turns it back to canvas y, so results
            // compare directly with the (100, 100) corner.
            Vec2 p{v.pos.x, 1920 - v.pos.y};
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
            b.uvMin = {std::min(b.uvMin.x, v.uv.x), std::min(b.uvMin.y, v.uv.y)};
            b.uvMax = {std::max(b.uvMax.x, v.uv.x), std::max(b.uvMax.y, v.uv.y)};
            ++b.vertices;
        }
        return b;
    }
};
constexpr float kEps = 1e-3f;
} // namespace

TEST_F(ImageTest, FilledImagesCoverTheRightShareOfRectAndSprite) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // Tells the shapes apart where bounds alone cannot: a quad has 4, while a radial fan has
        // the centre, two end points and one for each corner passed.
        size_t vertices;
        Vec2 min, max, uvMin, uvMax;
    };
    // The sprite is the top-right quarter of its texture: u 0.5..1, v 0..0.5 (v runs down).
    const Case cases[] = {
        {"left quarter",
         FillMethod::Horizontal,
         0,
         true,
         0.25f,
         4,
         {100, 100},
         {125, 200},
         {0.5f, 0},
         {0.625f, 0.5f}},
        {"right quarter",
         FillMethod::Horizontal,
         1,
         true,
         0.25f,
         4,
         {175, 100},
         {200, 200},
         {0.875f, 0},
         {1, 0.5f}},
        {"bottom half",
         FillMethod::Vertical,
         0,
         true,
         0.5f,
         4,
         {100, 100},
         {200, 150},
         {0.5f, 0.25f},
         {1, 0.5f}},
        {"top half",
         FillMethod::Vertical,
         1,
         true,
         0.5f,
         4,
         {100, 150},
         {200, 200},
         {0.5f, 0},
         {1, 0.25f}},
        {"radial quarter from the top, clockwise",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         4,
         {150, 150},
         {200, 200},
         {0.75f, 0},
         {1, 0.25f}},
        {"radial half from the bottom, counter-clockwise",
         FillMethod::Radial360,
         0,
         false,
         0.5f,
         5,
         {150, 100},
         {200, 200},
         {0.75f, 0},
         {1, 0.5f}},
        {"radial eighth from the right, clockwise",
         FillMethod::Radial360,
         1,
         true,
         0.125f,
         3,
         {150, 100},
         {200, 150},
         {0.75f, 0.25f},
         {1, 0.5f}},
        {"radial full",
         FillMethod::Radial360,
         0,
         true,
         1,
         4,
         {100, 100},
         {200, 200},
         {0.5f, 0},
         {1, 0.5f}},
    };
    // The image covers 100..200 on both axes, so its centre is (150, 150), and the matching centre
    // of the uv range is (0.75, 0.25). The radial cases have this point as one limit of their
    // bounds. The half from the bottom, counter-clockwise, passes two corners on the right side,
    // which gives 5 vertices and x from 150 to 200.
    UIImage* img = MakeImage();
    img->SetSprite(MakeSprite({0.5f, 0, 0.5f, 0.5f}, {100, 100}));
    img->SetType(ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every fill setting is written for each case, so none carries over from the case before.
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        Bounds b = Drawn();
        EXPECT_EQ(b.vertices, c.vertices);
        EXPECT_NEAR(b.min.x, c.min.x, kEps);
        EXPECT_NEAR(b.min.y, c.min.y, kEps);
        EXPECT_NEAR(b.max.x, c.max.x, kEps);
        EXPECT_NEAR(b.max.y, c.max.y, kEps);
        EXPECT_NEAR(b.uvMin.x, c.uvMin.x, kEps);
        EXPECT_NEAR(b.uvMin.y, c.uvMin.y, kEps);
        EXPECT_NEAR(b.uvMax.x, c.uvMax.x, kEps);
        EXPECT_NEAR(b.uvMax.y, c.uvMax.y, kEps);
    }
    // An empty fill returns before any geometry is made.
    img->SetFillAmount(0);
    EXPECT_EQ(Drawn().vertices, 0u);
    img->SetFillAmount(3); // clamped
    EXPECT_FLOAT_EQ(img->FillAmount(), 1);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndStretchTheMiddle) {
    // 240 wide keeps every slice under the batcher's cell size, so each slice is one quad.
    UIImage* img = MakeImage({240, 60});
    auto sprite = MakeSprite({0, 0, 1, 1}, {100, 100});
    sprite->border = {20, 20, 20, 20};
    img->SetSprite(sprite);
    img->SetType(ImageType::Sliced);
    Draw();
    // Sets fold the shared edges together, so the 36 vertices reduce to the four slice lines on
    // each axis.
    std::set<float> xs, ys, us;
    for (auto& v : platform.renderer.AllVertices()) {
        xs.insert(v.pos.x);
        ys.insert(1920 - v.pos.y);
        us.insert(v.uv.x);
    }
    EXPECT_EQ(platform.renderer.VertexCount(), 36u); // nine quads
    // The ends keep their 20 units, so the inner lines are 100 + 20 and 340 - 20, while the middle
    // stretches to 200.
    EXPECT_EQ(xs, (std::set<float>{100, 120, 320, 340}));
    EXPECT_EQ(ys, (std::set<float>{100, 120, 140, 160}));
    // 20 of the sprite's 100 units is 0.2 from either side, whatever the drawn width.
    EXPECT_EQ(us, (std::set<float>{0, 0.2f, 0.8f, 1}));

    // Narrower than both borders: they shrink in proportion and the middle column goes.
    RectOf(img->gameObject())->SetSizeDelta({30, 60});
    Draw();
    xs.clear();
    for (auto& v : platform.renderer.AllVertices())
        xs.insert(v.pos.x);
    // Borders of 20 + 20 shrink to 15 + 15 in a width of 30. The middle column has no width and is
    // skipped, leaving 2 columns by 3 rows, or 6 quads.
    EXPECT_EQ(platform.renderer.VertexCount(), 24u);
    EXPECT_EQ(xs, (std::set<float>{100, 115, 130}));

    // A border set on the image wins over the sprite's.
    img->SetBorder({10, 0, 10, 0});
    RectOf(img->gameObject())->SetSizeDelta({240, 60});
    Draw();
    xs.clear();
    for (auto& v : platform.renderer.AllVertices())
        xs.insert(v.pos.x);
    // Left and right are now 10 instead of the sprite's 20, so the inner lines move to 110 and
    // 330.
    EXPECT_EQ(xs, (std::set<float>{100, 110, 330, 340}));

    // Drawn at half its border size (a pill lower than its picture): every end halves, the
    // picture's fractions stay, so the ends keep their shape.
    img->ClearBorder();
    // With the override cleared, the sprite's 20 applies again and is halved to 10 when drawn.
    img->SetBorderScale(0.5f);
    RectOf(img->gameObject())->SetSizeDelta({240, 60});
    Draw();
    xs.clear(), ys.clear(), us.clear();
    for (auto& v : platform.renderer.AllVertices()) {
        xs.insert(v.pos.x);
        ys.insert(1920 - v.pos.y);
        us.insert(v.uv.x);
    }
    EXPECT_EQ(xs, (std::set<float>{100, 110, 330, 340}));
    EXPECT_EQ(ys, (std::set<float>{100, 110, 150, 160}));
    // Still 0.2 and 0.8: the scale must not leak into the sprite fractions.
    EXPECT_EQ(us, (std::set<float>{0, 0.2f, 0.8f, 1}));
}

TEST_F(ImageTest, AlphaHitTestReadsTheLastColumnAndRowAtTheFarEdges) {
    // A 6x6 page; the sprite is its inner 4x4 at (1,1). Opaque: the sprite's top row, and
    // the page's column 5 and row 5 just outside the sprite (what an unclamped read would hit).
    auto page = std::make_shared<Image>();
    page->width = page->height = 6;
    // Starts fully transparent, so only the pixels marked below can take a hit.
    page->rgba.assign(6 * 6 * 4, 0);
    // Writes only the alpha byte, the fourth of each pixel, as the hit test reads no colour.
    auto opaque = [&](int x, int y, uint8_t a = 255) { page->rgba[(y * 6 + x) * 4 + 3] = a; };
    for (int x = 1; x <= 4; ++x)
        opaque(x, 1);
    for (int i = 0; i < 6; ++i)
        opaque(5, i), opaque(i, 5);
    opaque(2, 3, 128);
    // The uv covers the same inner 4x4 as pixelRect below, and at size 40 each sprite pixel is 10
    // units wide.
    auto sprite = MakeSprite({1 / 6.f, 1 / 6.f, 4 / 6.f, 4 / 6.f}, {40, 40});
    sprite->pixels = page;
    sprite->pixelRect = {1, 1, 4, 4};
    UIImage* img = MakeImage({40, 40});
    img->SetSprite(sprite);
    img->SetAlphaHitThreshold(1 / 255.0f);
    struct Case {
        float u, v;
        bool hit;
    };
    // v runs up while rows run down, so v = 1 is the opaque top row. The case (1, 0.5) gives
    // column 4, clamped to 3, which is page pixel (4, 3) and transparent; unclamped it would read
    // the opaque column 5. The case (0.4, 0.4) gives column 1 and row 2, page pixel (2, 3), whose
    // alpha is 128.
    const Case cases[] = {
        {1, 0.5f, false},  {0.5f, 0, false},      {1, 0, false},      {0.5f, 1, true},
        {1, 1, true},      {0, 1, true},          {0.4f, 0.4f, true}, // the half-opaque pixel
        {1.01f, 1, false}, {0.5f, -0.01f, false},
    };
    for (const Case& c : cases) // the rect's pivot is its bottom-left corner
        EXPECT_EQ(img->HitTest({c.u * 40, c.v * 40}), c.hit) << c.u << "," << c.v;

    // 128 / 255 is about 0.502, which is below 0.6.
    img->SetAlphaHitThreshold(0.6f); // the half-opaque pixel no longer counts
    EXPECT_FALSE(img->HitTest({0.4f * 40, 0.4f * 40}));
    EXPECT_TRUE(img->HitTest({0.5f * 40, 40}));
    // Through the event system: the transparent part lets the tap through.
    img->SetAlphaHitThreshold(0.5f);
    // Canvas (120, 139) is local (20, 39), in the opaque top row. The point at height 110 falls in
    // the bottom row, which is transparent.
    EXPECT_EQ(EventSystem::Raycast({120, 139}), img);
    EXPECT_EQ(EventSystem::Raycast({120, 110}), nullptr);
    // No pixels to read: nothing is opaque. No threshold: the whole rect.
    sprite->pixels = nullptr;
    // The image holds this same sprite object, so clearing its pixels takes effect without setting
    // the sprite again.
    EXPECT_FALSE(img->HitTest({20, 39}));
    img->SetAlphaHitThreshold(0);
    EXPECT_TRUE(img->HitTest({20, 20}));
}

TEST_F(ImageTest, PlainColourAspectAndNativeSize) {
    UIImage* img = MakeImage();
    img->SetColor({1, 0, 0, 1});
    Bounds b = Drawn();
    // Has to stop the test on failure, because the next lines index the first draw.
    ASSERT_EQ(platform.renderer.draws.size(), 1u);
    // Without a sprite the image draws with texture 0 and the tint as its colour.
    EXPECT_EQ(platform.renderer.draws[0].texture, 0u);
    EXPECT_EQ(platform.renderer.draws[0].vertices[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(b.vertices, 4u);

    img->SetSprite(MakeSprite({0, 0, 1, 1}, {200, 100}));
    img->SetPreserveAspect(true);
    // The sprite is twice as wide as high, so the 100x100 rectangle keeps its width and the height
    // drops to 50.
    b = Drawn();
    EXPECT_FLOAT_EQ(b.min.y, 100); // pivot at the bottom: the picture sits on the bottom edge
    EXPECT_FLOAT_EQ(b.max.y, 150);
    EXPECT_FLOAT_EQ(b.max.x - b.min.x, 100);

    img->SetNativeSize();
    EXPECT_EQ(RectOf(img->gameObject())->Size(), Vec2(200, 100));
    // Axis 0 is the width, which comes from the sprite and not from the rectangle.
    EXPECT_EQ(LayoutUtility::GetPreferredSize(RectOf(img->gameObject()), 0), 200);
}

TEST_F(ImageTest, CloneKeepsSpriteAndFillSettings) {
    UIImage* img = MakeImage();
    auto sprite = MakeSprite({0, 0, 1, 1}, {10, 10});
    img->SetSprite(sprite);
    img->SetType(ImageType::Filled);
    // These settings all differ from the defaults, so a field that Clone forgot would show up
    // below.
    img->SetFillMethod(FillMethod::Radial360);
    img->SetFillAmount(0.3f);
    img->SetFillClockwise(false);
    img->SetAlphaHitThreshold(0.2f);
    auto* c = GameObject::Instantiate(*img->gameObject(), Root())->GetComponent<UIImage>();
    ASSERT_NE(c, nullptr);
    // Compares pointers: the clone must share the sprite, not hold an equal copy.
    EXPECT_EQ(c->GetSprite(), sprite);
    EXPECT_EQ(c->Type(), ImageType::Filled);
    EXPECT_EQ(c->GetFillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(c->FillAmount(), 0.3f);
    EXPECT_FALSE(c->FillClockwise());
    EXPECT_FLOAT_EQ(c->AlphaHitThreshold(), 0.2f);
}

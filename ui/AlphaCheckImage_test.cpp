#include "shell/GameTest.h"
#include "ui/AlphaCheckImage.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// An atlas page of 4x4 pixels: the sprite is its top-left 2x2 block, opaque in its top-left pixel
// only; every pixel of the page around it is opaque (the neighbouring sprites).
std::shared_ptr<engine::Sprite> SpriteInPage() {
    auto s = GameTest::MakeSprite(4, 4, [](int x, int y) {
        const bool inside = x < 2 && y < 2;
        return Color(1, 1, 1, !inside || (x == 0 && y == 0) ? 1.0f : 0.0f);
    });
    s->pixelRect = {0, 0, 2, 2};
    s->size = {100, 100};
    return s;
}

class AlphaCheckImageTest : public GameTest {
protected:
    AlphaCheckImageTest() : GameTest(Widgets()) {}

protected:
    AlphaCheckImage* MakeImage(Vec2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::NewUIObject("Donut", Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, {100, 100}, pivot);
        auto* image = go->AddComponent<AlphaCheckImage>();
        image->SetSprite(SpriteInPage());
        return image;
    }
};

TEST_F(AlphaCheckImageTest, TheFarEdgesReadTheSpritesOwnLastColumnAndRow) {
    struct Case {
        float u, v;
        bool hit;
        int x, y; // the page pixel read
    };
    // v runs up, the page's rows run down: v = 1 is the sprite's top row.
    const Case cases[] = {
        {0.0f, 1.0f, true, 0, 0},   {0.25f, 0.75f, true, 0, 0}, {0.75f, 0.75f, false, 1, 0},
        {1.0f, 1.0f, false, 1, 0},  // u = 1: the last column, not the neighbour's
        {0.25f, 0.0f, false, 0, 1}, // v = 0: the last row, not the one below
        {1.0f, 0.0f, false, 1, 1},  {0.49f, 0.51f, true, 0, 0},
    };
    auto sprite = SpriteInPage();
    for (const auto& c : cases) {
        engine::RectI px;
        ASSERT_TRUE(AlphaCheckImage::PixelAt(*sprite, c.u, c.v, px)) << c.u << "," << c.v;
        EXPECT_EQ(px.x, c.x) << c.u << "," << c.v;
        EXPECT_EQ(px.y, c.y) << c.u << "," << c.v;
    }
    auto* image = MakeImage();
    for (const auto& c : cases) // local space: the pivot is the rect's centre
        EXPECT_EQ(image->HitTest({c.u * 100 - 50, c.v * 100 - 50}), c.hit) << c.u << "," << c.v;
}

TEST_F(AlphaCheckImageTest, OutsideTheRectOrWithoutPixelsNothingIsHit) {
    auto* image = MakeImage({0, 0});
    EXPECT_TRUE(image->HitTest({10, 90}));
    for (Vec2 p : {Vec2{-1, 90}, Vec2{10, 101}, Vec2{101, 101}, Vec2{10, -0.5f}})
        EXPECT_FALSE(image->HitTest(p)) << p.x << "," << p.y;

    auto noTexture = SpriteInPage();
    noTexture->texture = 0;
    image->SetSprite(noTexture);
    EXPECT_FALSE(image->HitTest({10, 90})) << "no texture";
    auto noPixels = SpriteInPage();
    noPixels->pixels.reset();
    image->SetSprite(noPixels);
    EXPECT_FALSE(image->HitTest({10, 90})) << "no pixels";
    image->SetSprite(std::shared_ptr<engine::Sprite>{});
    EXPECT_FALSE(image->HitTest({10, 90})) << "no sprite";
}

TEST_F(AlphaCheckImageTest, TapsOnTransparentPixelsReachWhatLiesBehind) {
    auto* behind = engine::NewUIObject("Table", Root());
    engine::RectOf(behind)->Stretch();
    auto* table = behind->AddComponent<engine::SolidRect>();
    auto* image = MakeImage();
    // The rect spans 490..590 x 910..1010 on the canvas; its opaque quarter is the top-left.
    EXPECT_EQ(engine::EventSystem::Raycast({500, 1000}), image);
    EXPECT_EQ(engine::EventSystem::Raycast({580, 1000}), table);
    EXPECT_EQ(engine::EventSystem::Raycast({590, 1010}), table) << "the top-right corner";
    EXPECT_EQ(engine::EventSystem::Raycast({500, 910}), table) << "the bottom edge";

    auto* copy = GameObject::Instantiate(*image->gameObject(), Root());
    auto* cloned = copy->GetComponent<AlphaCheckImage>();
    ASSERT_NE(cloned, nullptr) << "a clone keeps the pixel test";
    EXPECT_FALSE(cloned->HitTest({40, 40}));
    EXPECT_TRUE(cloned->HitTest({-40, 40}));
}

} // namespace

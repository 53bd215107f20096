#include "engine/ui/Atlas.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/NullPlatform.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

using namespace engine;

namespace {

class CountingRenderer : public RenderBackend {
public:
    TextureId CreateTexture(const Image& image, bool) override {
        created.push_back(image.width * 10000 + image.height);
        return static_cast<TextureId>(created.size());
    }
    void UpdateTexture(TextureId, int, int, const Image&) override {}
    void DestroyTexture(TextureId id) override { destroyed.push_back(id); }
    Vec2 ViewportSize() const override { return {1080, 1920}; }
    void BeginFrame(Color) override {}
    void SetClip(const RectI*) override {}
    void DrawGeometry(TextureId, const Vertex*, int, const int*, int) override {}
    bool ReadPixels(Image&) override { return false; }
    void Present() override {}
    std::vector<int> created;
    std::vector<TextureId> destroyed;
};

// Decodes "pages" from memory: page files are named in `images`.
class FixturePlatform : public NullPlatform {
public:
    RenderBackend* Renderer() override { return renderer; }
    bool DecodeImage(const std::string& path, Image& out) override {
        decoded.push_back(std::filesystem::path(path).filename().string());
        auto it = images.find(decoded.back());
        if (it == images.end()) return false;
        out = it->second;
        return true;
    }
    RenderBackend* renderer = nullptr;
    std::map<std::string, Image> images;
    std::vector<std::string> decoded;
};

Image Filled(int w, int h, uint8_t alpha) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, alpha);
    return img;
}

const char* kIndex = R"({
 "version": 1, "scale": 0.5, "padding": 2,
 "pages": [{"file": "food_0.png", "group": "food", "width": 64, "height": 32},
           {"file": "ui_0.png", "group": "ui", "width": 16, "height": 16}],
 "sprites": {
  "donut":   {"page": 0, "x": 2, "y": 2, "w": 20, "h": 10, "width": 40, "height": 20,
              "pivot": [0.5, 0.25]},
  "donut_2": {"page": 0, "x": 2, "y": 2, "w": 20, "h": 10, "width": 40, "height": 20},
  "panel":   {"page": 1, "x": 2, "y": 4, "w": 8, "h": 8, "width": 16, "height": 16,
              "border": [4, 4, 4, 4]},
  "stray":   {"page": 1, "x": 12, "y": 12, "w": 8, "h": 8, "width": 16, "height": 16}
 }})";

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        root =
            std::filesystem::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "atlas");
        Write("atlas/atlas.json", kIndex);
        Write("atlas/steps.json", R"({"donut": ["donut_1", "donut_2"]})");
        AssetStore::SetRoots({root.string()});
        platform.images["food_0.png"] = Filled(64, 32, 255);
        platform.images["ui_0.png"] = Filled(16, 16, 128);
    }
    void TearDown() override {
        AssetStore::SetRoots({});
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic((root / rel).string(), text));
    }
    std::filesystem::path root;
    FixturePlatform platform;
};

} // namespace

TEST_F(AtlasTest, SpritesCarryRectUvSizePivotAndPixels) {
    CountingRenderer renderer;
    platform.renderer = &renderer;
    Atlas atlas(platform);
    ASSERT_TRUE(atlas.Load());
    EXPECT_EQ(atlas.PageCount(), 2u);
    EXPECT_EQ(atlas.DecodedPageCount(), 0u); // nothing decoded before it is asked for

    auto s = atlas.MakeSprite("donut");
    ASSERT_NE(s, nullptr);
    // With a renderer the page becomes a texture on the first draw, not when the sprite is made.
    EXPECT_EQ(atlas.DecodedPageCount(), 0u);
    EXPECT_EQ(s->DrawTexture(), 1u);
    EXPECT_EQ(s->DrawTexture(), 1u);
    EXPECT_EQ(s->pixelRect, (RectI{2, 2, 20, 10}));
    EXPECT_FLOAT_EQ(s->uv.x, 2 / 64.0f);
    EXPECT_FLOAT_EQ(s->uv.y, 2 / 32.0f);
    EXPECT_FLOAT_EQ(s->uv.w, 20 / 64.0f);
    EXPECT_FLOAT_EQ(s->uv.h, 10 / 32.0f);
    EXPECT_EQ(s->size, (Vec2{40, 20})); // reference units, whatever the atlas scale
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0.25f}));
    // With a renderer only the groups that take opaque-pixel hits keep a CPU copy ("ui").
    EXPECT_EQ(s->pixels, nullptr);
    EXPECT_EQ(atlas.MakeSprite("donut_2")->pivot, (Vec2{0.5f, 0.5f}));

    EXPECT_EQ(platform.decoded, std::vector<std::string>{"food_0.png"});
    EXPECT_EQ(renderer.created, std::vector<int>{64 * 10000 + 32});
    EXPECT_EQ(atlas.MemoryBytes(), 0u);
    EXPECT_EQ(atlas.TextureBytes(), 64u * 32 * 4);
    ASSERT_NE(atlas.Info("panel"), nullptr);
    EXPECT_TRUE(atlas.Info("panel")->hasBorder);
    EXPECT_FLOAT_EQ(atlas.Info("panel")->border[2], 4);
    EXPECT_EQ(atlas.Steps("donut"), (std::vector<std::string>{"donut_1", "donut_2"}));
    EXPECT_TRUE(atlas.Steps("noodles").empty());
}

// Three 64x32 pages of 8 KB each under a 20 KB budget: a page nothing drew this frame makes
// room for the next, the page drawn longest ago first; sprites made before draw on after their
// page comes back.
TEST_F(AtlasTest, PagesPastTheBudgetAreDroppedLeastRecentlyDrawnFirst) {
    Write("atlas/atlas.json", R"({
     "pages": [{"file": "a.png", "group": "a", "width": 64, "height": 32},
               {"file": "b.png", "group": "b", "width": 64, "height": 32},
               {"file": "c.png", "group": "c", "width": 64, "height": 32},
               {"file": "ui_0.png", "group": "ui", "width": 16, "height": 16}],
     "sprites": {"a": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8},
                 "b": {"page": 1, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8},
                 "c": {"page": 2, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8},
                 "u": {"page": 3, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8}}})");
    for (const char* f : {"a.png", "b.png", "c.png"})
        platform.images[f] = Filled(64, 32, 255);
    CountingRenderer renderer;
    platform.renderer = &renderer;
    Atlas atlas(platform);
    atlas.SetTextureBudget(20 * 1024);
    ASSERT_TRUE(atlas.Load());
    auto u = atlas.MakeSprite("u"); // kept for hit tests: never dropped
    auto a = atlas.MakeSprite("a"), b = atlas.MakeSprite("b"), c = atlas.MakeSprite("c");
    ASSERT_TRUE(u && a && b && c);
    // Each step here is two frames on: nothing on screen in between.
    auto later = [] {
        Time::BeginFrame(1 / 60.0);
        Time::BeginFrame(1 / 60.0);
    };
    Time::Reset();
    later();
    EXPECT_NE(a->DrawTexture(), 0u);
    EXPECT_NE(b->DrawTexture(), 0u); // both drawn in one frame: over nothing yet
    later();
    b->DrawTexture();
    EXPECT_NE(c->DrawTexture(), 0u);                          // a was drawn longest ago: it goes
    EXPECT_EQ(renderer.destroyed, std::vector<TextureId>{2}); // u is 1, a 2, b 3, c 4
    EXPECT_EQ(atlas.DecodedPageCount(), 3u);
    EXPECT_LE(atlas.TextureBytes(), 20u * 1024);
    later();
    EXPECT_EQ(a->DrawTexture(), 5u); // decoded anew; b made room
    EXPECT_EQ(renderer.destroyed, (std::vector<TextureId>{2, 3}));
    EXPECT_EQ(b->DrawTexture(), 6u); // c was not drawn yet this frame
    EXPECT_EQ(renderer.destroyed, (std::vector<TextureId>{2, 3, 4}));
    // Every page drawn in this frame stays, even past the budget.
    EXPECT_EQ(c->DrawTexture(), 7u);
    EXPECT_EQ(renderer.destroyed.size(), 3u);
    EXPECT_GT(atlas.TextureBytes(), 20u * 1024);
    EXPECT_EQ(u->DrawTexture(), 1u);
    // Between frames, pages past the budget go as soon as a frame has not drawn them, with no
    // new page to make room for: the screen that showed a and b has gone, c stays on show.
    atlas.UploadPrefetched();
    Time::BeginFrame(1 / 60.0);
    atlas.UploadPrefetched(); // drawn in the frame before: still on screen
    EXPECT_EQ(renderer.destroyed.size(), 3u);
    c->DrawTexture();
    later();
    atlas.UploadPrefetched();
    EXPECT_EQ(renderer.destroyed, (std::vector<TextureId>{2, 3, 4, 5})); // a, then under budget
    EXPECT_LE(atlas.TextureBytes(), 20u * 1024);
    EXPECT_EQ(c->DrawTexture(), 7u);
    EXPECT_EQ(b->DrawTexture(), 6u);
    Time::Reset();
}

// Two 8 KB pages on show under a 20 KB budget, then the screen changes: the page the new screen
// draws takes the place of one the last frame drew, so the change does not hold both screens'
// pages. A frame that draws a page it dropped after all takes it back and drops no other.
TEST_F(AtlasTest, AScreenChangeHoldsTheNewScreensPagesNotTheOldOnesToo) {
    Write("atlas/atlas.json", R"({
     "pages": [{"file": "a.png", "group": "a", "width": 64, "height": 32},
               {"file": "b.png", "group": "b", "width": 64, "height": 32},
               {"file": "c.png", "group": "c", "width": 64, "height": 32}],
     "sprites": {"a": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8},
                 "b": {"page": 1, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8},
                 "c": {"page": 2, "x": 0, "y": 0, "w": 8, "h": 8, "width": 8, "height": 8}}})");
    for (const char* f : {"a.png", "b.png", "c.png"})
        platform.images[f] = Filled(64, 32, 255);
    struct Case {
        const char* what;
        std::vector<char> nextFrame;      // what the frame after "a, b" draws, in order
        std::vector<TextureId> destroyed; // a is 1, b 2, c 3, then anew
        size_t pages;
    };
    for (const Case& c : {Case{"a screen showing c and b", {'c', 'b'}, {1}, 2},
                          Case{"a screen showing c only", {'c'}, {1}, 2},
                          Case{"c, then a after all", {'c', 'a', 'b'}, {1}, 3}}) {
        CountingRenderer renderer;
        platform.renderer = &renderer;
        Atlas atlas(platform);
        atlas.SetTextureBudget(20 * 1024);
        ASSERT_TRUE(atlas.Load());
        std::map<char, std::shared_ptr<Sprite>> sprite;
        for (char n : {'a', 'b', 'c'})
            sprite[n] = atlas.MakeSprite(std::string(1, n));
        Time::Reset();
        Time::BeginFrame(1 / 60.0);
        sprite['a']->DrawTexture();
        sprite['b']->DrawTexture();
        Time::BeginFrame(1 / 60.0);
        atlas.UploadPrefetched(); // between frames both stay: they are on screen
        EXPECT_TRUE(renderer.destroyed.empty()) << c.what;
        for (char n : c.nextFrame)
            EXPECT_NE(sprite[n]->DrawTexture(), 0u) << c.what;
        EXPECT_EQ(renderer.destroyed, c.destroyed) << c.what;
        EXPECT_EQ(atlas.DecodedPageCount(), c.pages) << c.what;
        Time::Reset();
    }
}

TEST_F(AtlasTest, PrefetchedPagesDecodeOnceAndSpritesOutliveTheAtlas) {
    CountingRenderer renderer;
    platform.renderer = &renderer;
    std::shared_ptr<Sprite> donut;
    std::atomic<int> decodes{0};
    {
        Atlas atlas; // no platform yet: the index loads and the pages prefetch
        ASSERT_TRUE(atlas.Load());
        atlas.Prefetch({"donut", "donut_2", "nope"}, [&](const std::string&, Image& out) {
            ++decodes;
            out = Filled(64, 32, 255);
            return true;
        });
        EXPECT_EQ(atlas.MakeSprite("donut"), nullptr); // nothing to make textures with
        atlas.UsePlatform(platform);
        // Once decoded, the page becomes a texture between frames, before anything draws it.
        for (int i = 0; i < 500 && atlas.DecodedPageCount() == 0; ++i) {
            atlas.UploadPrefetched();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(atlas.DecodedPageCount(), 1u);
        EXPECT_EQ(renderer.created.size(), 1u);
        EXPECT_EQ(atlas.MemoryBytes(), 0u);
        donut = atlas.MakeSprite("donut");
        ASSERT_NE(donut, nullptr);
        EXPECT_EQ(donut->DrawTexture(), 1u);
        EXPECT_EQ(decodes.load(), 1); // one page for both sprites, by the prefetch
        EXPECT_TRUE(platform.decoded.empty());
    }
    EXPECT_EQ(donut->DrawTexture(), 0u); // the atlas is gone: draws nothing, touches nothing
    EXPECT_EQ(renderer.destroyed, std::vector<TextureId>{1});
}

TEST_F(AtlasTest, TheFirstFrameLetsItsPagesPixelsGoOnlyOnceItIsUp) {
    CountingRenderer renderer;
    platform.renderer = &renderer;
    Atlas atlas(platform);
    ASSERT_TRUE(atlas.Load());
    const size_t page = 64u * 32 * 4;
    // Before any frame (loading and benchmarks that never tick), as after the first one, a page
    // made a texture lets its pixels go at once.
    Time::Reset();
    auto donut = atlas.MakeSprite("donut");
    ASSERT_NE(donut, nullptr);
    EXPECT_NE(donut->DrawTexture(), 0u);
    EXPECT_EQ(atlas.FirstFramePixelBytes(), 0u);
    atlas.UnloadGroup("food");

    // In the first frame they wait for the frame after it (ui pages keep theirs anyway).
    Time::BeginFrame(1 / 60.0);
    donut = atlas.MakeSprite("donut");
    EXPECT_NE(donut->DrawTexture(), 0u);
    EXPECT_NE(atlas.MakeSprite("panel"), nullptr);
    EXPECT_EQ(atlas.FirstFramePixelBytes(), page);
    EXPECT_EQ(atlas.MemoryBytes(), 16u * 16 * 4) << "only the ui page keeps its pixels";
    atlas.UploadPrefetched(); // the first frame's own end
    EXPECT_EQ(atlas.FirstFramePixelBytes(), page);
    Time::BeginFrame(1 / 60.0);
    atlas.UploadPrefetched();
    EXPECT_EQ(atlas.FirstFramePixelBytes(), 0u);

    atlas.UnloadGroup("food");
    donut = atlas.MakeSprite("donut");
    EXPECT_NE(donut->DrawTexture(), 0u);
    EXPECT_EQ(atlas.FirstFramePixelBytes(), 0u);
    Time::Reset();
}

TEST_F(AtlasTest, GroupsThatTakePixelHitsKeepTheirPixelsBesideTheTexture) {
    CountingRenderer renderer;
    platform.renderer = &renderer;
    Atlas atlas(platform);
    atlas.SetKeepPixelGroups({"food"});
    ASSERT_TRUE(atlas.Load());
    auto s = atlas.MakeSprite("donut");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pixels, nullptr);
    EXPECT_EQ(s->pixels->width, 64);
    EXPECT_EQ(atlas.MemoryBytes(), 64u * 32 * 4);
    EXPECT_EQ(atlas.TextureBytes(), 64u * 32 * 4);
}

TEST_F(AtlasTest, HeadlessKeepsPixelsWithoutTextures) {
    Atlas atlas(platform); // NullPlatform has no renderer
    ASSERT_TRUE(atlas.Load());
    auto s = atlas.MakeSprite("panel");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture, 0u);
    ASSERT_NE(s->pixels, nullptr);
    EXPECT_EQ(s->pixels->rgba[(4 * 16 + 2) * 4 + 3], 128); // the pixel at the sprite's corner
}

TEST_F(AtlasTest, AssetStoreServesSpritesWhileTheAtlasLives) {
    LogCapture cap;
    Log::SetQuiet(true);
    auto atlas = std::make_shared<Atlas>(platform);
    ASSERT_TRUE(atlas->Load());
    Atlas::Register(atlas);
    auto a = AssetStore::Get<Sprite>("donut");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(AssetStore::Get<Sprite>("donut"), a); // cached
    EXPECT_EQ(AssetStore::Find<Sprite>("nope"), nullptr);
    EXPECT_EQ(AssetStore::Get<Sprite>("stray"), nullptr); // outside its page: dropped at load
    EXPECT_TRUE(
        cap.Contains("Atlas sprite stray lies outside its page; skipped", LogLevel::Warning));
    atlas.reset();
    AssetStore::ClearCache();
    EXPECT_EQ(AssetStore::Find<Sprite>("donut"), nullptr);
    Log::SetQuiet(false);
}

TEST_F(AtlasTest, GroupsLoadAndUnloadTheirPages) {
    CountingRenderer renderer;
    platform.renderer = &renderer;
    Atlas atlas(platform);
    ASSERT_TRUE(atlas.Load());
    EXPECT_TRUE(atlas.LoadGroup("ui"));
    EXPECT_EQ(atlas.DecodedPageCount(), 1u);
    EXPECT_EQ(atlas.MemoryBytes(), 16u * 16 * 4);
    atlas.UnloadGroup("ui");
    EXPECT_EQ(atlas.DecodedPageCount(), 0u);
    EXPECT_EQ(renderer.destroyed, std::vector<TextureId>{1});
    LogCapture cap;
    Log::SetQuiet(true);
    EXPECT_FALSE(atlas.LoadGroup("streamer"));
    Log::SetQuiet(false);
}

TEST_F(AtlasTest, FailuresAreLoggedNotFatal) {
    LogCapture cap;
    Log::SetQuiet(true);
    {
        platform.images.erase("food_0.png");
        Atlas atlas(platform);
        ASSERT_TRUE(atlas.Load());
        EXPECT_EQ(atlas.MakeSprite("donut"), nullptr);
        EXPECT_EQ(atlas.MakeSprite("donut_2"), nullptr);
        EXPECT_EQ(platform.decoded.size(), 1u); // a bad page is tried once
        EXPECT_NE(atlas.MakeSprite("panel"), nullptr);
    }
    {
        platform.images["food_0.png"] = Filled(32, 32, 255); // not the size the index says
        Atlas atlas(platform);
        ASSERT_TRUE(atlas.Load());
        EXPECT_EQ(atlas.MakeSprite("donut"), nullptr);
    }
    EXPECT_TRUE(cap.Contains("Atlas page could not be decoded", LogLevel::Error));
    Write("atlas/atlas.json", R"({"pages": [{"file": 3}]})");
    Atlas broken(platform);
    EXPECT_FALSE(broken.Load());
    EXPECT_FALSE(broken.Load("atlas/none.json"));
    EXPECT_TRUE(
        cap.Contains("Atlas index missing or unreadable: atlas/none.json", LogLevel::Error));
    Log::SetQuiet(false);
}

// Corners near the top of the int range are compared without overflowing, and numbers no field
// can hold make the index malformed.
TEST_F(AtlasTest, HugeNumbersAreRefusedNotOverflowed) {
    LogCapture cap;
    Log::SetQuiet(true);
    Write("atlas/atlas.json", R"({
     "pages": [{"file": "ui_0.png", "width": 16, "height": 16}],
     "sprites": {"far":  {"page": 0, "x": 2147483647, "y": 0, "w": 1, "h": 1, "width": 1, "height": 1},
                 "tall": {"page": 0, "x": 0, "y": 8, "w": 4, "h": 2147483647, "width": 1, "height": 1},
                 "ok":   {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16, "width": 1, "height": 1}}})");
    Atlas atlas(platform);
    ASSERT_TRUE(atlas.Load());
    EXPECT_EQ(atlas.Info("far"), nullptr);
    EXPECT_EQ(atlas.Info("tall"), nullptr);
    EXPECT_NE(atlas.Info("ok"), nullptr);
    for (const char* sprite :
         {R"("x": 1e300, "y": 0, "w": 1, "h": 1, "width": 1, "height": 1)",
          R"("x": 4294967296, "y": 0, "w": 1, "h": 1, "width": 1, "height": 1)",
          R"("x": 0, "y": 0, "w": 1, "h": 1, "width": 1e39, "height": 1)"}) {
        Write("atlas/atlas.json",
              std::string(R"({"pages": [{"file": "ui_0.png", "width": 16, "height": 16}],)") +
                  R"("sprites": {"s": {"page": 0, )" + sprite + "}}}");
        Atlas bad(platform);
        EXPECT_FALSE(bad.Load()) << sprite;
    }
    EXPECT_TRUE(cap.Contains("Malformed atlas index", LogLevel::Error));
    Log::SetQuiet(false);
}

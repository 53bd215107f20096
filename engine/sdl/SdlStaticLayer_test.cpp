// Static layers on both renderers (software: read back and turned to straight alpha; opengl:
// copied premultiplied from the texture they were drawn into): a frame whose still parts are
// copied from their layer must look like the frame drawn piece by piece, any change inside a
// layer must show on the frame it happens in, and the clear left out under an opaque layer over
// the whole viewport must come back the moment that layer does not cover it.
#include "engine/core/Scene.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace {

// A soft disc: colour kept under the transparent rim, alpha falling off towards the edge.
Image SoftDisc(int size, test::Rgba c) {
    Image img{size, size, {}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = float(x) + 0.5f - float(size) / 2, dy = float(y) + 0.5f - float(size) / 2;
            float d = std::sqrt(dx * dx + dy * dy) / (float(size) / 2);
            int a = int(std::lround(std::clamp(1.2f - d, 0.0f, 1.0f) * float(c[3])));
            for (int v : {c[0], c[1], c[2], a})
                img.rgba.push_back(uint8_t(v));
        }
    return img;
}

// Stripes, so a moved or swapped picture cannot look the same.
Image Stripes(int w, int h) {
    Image img{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int v : {(x / 4) % 2 ? 230 : 60, 120 + y % 90, (y / 8) % 2 ? 200 : 40, 255})
                img.rgba.push_back(uint8_t(v));
    return img;
}

class SdlStaticLayerTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's driver, loaded and unloaded at run time, keeps allocations the leak checker
        // reports against unknown code; the default build runs the opengl cases.
        if (std::string(GetParam()) == "opengl") GTEST_SKIP() << "opengl under ASan";
#endif
        platform = test::Headless(360, 640, GetParam());
        ASSERT_NE(platform, nullptr);
        if (platform->RendererName() != GetParam())
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        r = &platform->Render();
        ASSERT_TRUE(r->SupportsLayers()) << GetParam() << " has static layers";
        EXPECT_EQ(r->PremultipliedLayers(), std::string(GetParam()) == "opengl");
        SceneManager::UnloadAll();
        Canvas::SetViewport(r->ViewportSize());
        canvas = NewCanvas("Canvas");
        stripes = Sprite("stripes", r->CreateTexture(Stripes(64, 96), true), {900, 1500});
        disc =
            Sprite("disc", r->CreateTexture(SoftDisc(48, {250, 120, 30, 200}), true), {300, 300});
        blue = Sprite("blue", r->CreateTexture(SoftDisc(32, {40, 90, 250, 255}), true), {240, 240});

        // Under everything, a bar that moves each frame: the layers blend over it.
        under = AddImage(canvas->gameObject(), "Under", blue, {-200, 300}, {500, 260});
        // The backdrop: stripes not quite to the edges, soft discs over them and hanging out
        // past them, all in one layer, turned a little and half inside a clip.
        backdrop = NewUIObject("Backdrop", canvas->gameObject());
        RectOf(backdrop)->Stretch();
        backdrop->AddComponent<StaticLayer>();
        wall = AddImage(backdrop, "Wall", stripes, {0, 0}, {900, 1500});
        for (int i = 0; i < 5; ++i) {
            UIImage* d =
                AddImage(backdrop, "Disc" + std::to_string(i), disc,
                         {-420.0f + 200.0f * float(i), 720.0f - 150.0f * float(i)}, {300, 300});
            d->Rect()->SetLocalRotation(13.0f * float(i));
            d->SetColor({1, 1, 1, 0.5f + 0.1f * float(i)});
            discs.push_back(d);
        }
        GameObject* masked = NewUIObject("Masked", backdrop);
        RectOf(masked)->Place({0.5f, 0.5f}, {250, -500}, {400, 300});
        masked->AddComponent<RectMask>();
        AddImage(masked, "Clipped", disc, {-100, 0}, {500, 500});
        // The table: a still top with something moving on it (children are not in the layer).
        table = NewUIObject("Table", canvas->gameObject());
        RectOf(table)->Place({0.5f, 0}, {0, 0}, {1080, 500}, {0.5f, 0});
        auto* top = table->AddComponent<UIImage>();
        top->SetSprite(stripes);
        top->SetColor({0.9f, 0.8f, 0.7f, 0.85f});
        table->AddComponent<StaticLayer>()->SetIncludesChildren(false);
        onTable = AddImage(table, "Cup", blue, {0, 0}, {200, 200});
    }
    void TearDown() override {
        SceneManager::UnloadAll();
    }

    static std::shared_ptr<const engine::Sprite> Sprite(const char* name, TextureId t, Vec2 size) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        s->texture = t;
        s->size = size;
        return s;
    }
    static UIImage* AddImage(GameObject* parent, const std::string& name,
                             std::shared_ptr<const engine::Sprite> sprite, Vec2 pos, Vec2 size) {
        GameObject* go = NewUIObject(name, parent);
        RectOf(go)->Place({0.5f, 0.5f}, pos, size);
        auto* img = go->AddComponent<UIImage>();
        img->SetSprite(std::move(sprite));
        return img;
    }

    engine::Image Draw(DrawContext& ctx) {
        r->BeginFrame({0.2f, 0.25f, 0.3f, 1});
        const float scale = canvas->ScaleFactor();
        ctx.Begin(r, scale, r->ViewportSize().y / scale);
        canvas->Draw(ctx);
        ctx.End();
        engine::Image out;
        EXPECT_TRUE(r->ReadPixels(out));
        return out;
    }
    // The cached frame against the same frame drawn piece by piece.
    void ExpectSameAsDrawnDirectly(const engine::Image& cached) {
        DrawContext direct;
        direct.SetLayerCaching(false);
        engine::Image reference = Draw(direct);
        ASSERT_EQ(cached.width, reference.width);
        int worst = 0, differing = 0;
        for (size_t i = 0; i < cached.rgba.size(); i += 4) {
            int d = 0;
            for (size_t c = 0; c < 3; ++c)
                d = std::max(d, std::abs(int(cached.rgba[i + c]) - int(reference.rgba[i + c])));
            worst = std::max(worst, d);
            differing += d > 0;
        }
        // Where a layer is opaque its copy is exact. Where it is see-through (the faded table
        // top, the soft discs over the clear colour) its colour is stored times its alpha in
        // 8 bits (and, on software, divided back out before the copy blends it again): one more
        // rounding each way, so up to 2 steps of 255 in a channel, never more.
        EXPECT_LE(worst, 2) << differing << " pixels differ";
    }

    std::unique_ptr<SdlPlatform> platform;
    SdlRenderBackend* r = nullptr;
    Canvas* canvas = nullptr;
    std::shared_ptr<const engine::Sprite> stripes, disc, blue;
    GameObject *backdrop = nullptr, *table = nullptr;
    UIImage *under = nullptr, *wall = nullptr, *onTable = nullptr;
    std::vector<UIImage*> discs;
};

TEST_P(SdlStaticLayerTest, CopiedLayersLookLikeTheirPiecesDrawnDirectly) {
    DrawContext ctx;
    Draw(ctx);
    EXPECT_EQ(ctx.LayerRedraws(), 2); // backdrop and table top, the first time
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        under->Rect()->SetAnchoredPosition({-200.0f + 90.0f * float(frame), 300});
        onTable->Rect()->SetAnchoredPosition({120.0f * float(frame), 40});
        engine::Image cached = Draw(ctx);
        EXPECT_EQ(ctx.LayerRedraws(), 0); // nothing in them moved
        ExpectSameAsDrawnDirectly(cached);
    }
}

TEST_P(SdlStaticLayerTest, AnyChangeInALayerRedrawsItOnThatFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
        int redraws; // the layers that show what changed
    };
    engine::Image bright = test::SolidImage(8, 8, {255, 255, 255, 255});
    const Case cases[] = {
        {"a piece recoloured",
         [&] {
             discs[1]->SetColor({0.1f, 1, 0.2f, 1});
         },
         1},
        {"a piece moved",
         [&] {
             discs[2]->Rect()->SetAnchoredPosition({30, 40});
         },
         1},
        {"a piece turned", [&] { discs[3]->Rect()->SetLocalRotation(77); }, 1},
        {"a piece hidden", [&] { wall->gameObject()->SetActive(false); }, 1},
        {"a piece shown", [&] { wall->gameObject()->SetActive(true); }, 1},
        {"a piece's picture swapped", [&] { discs[0]->SetSprite(stripes); }, 1},
        // The wall and the table top both show the stripes.
        {"new pixels in a texture it shows",
         [&] { r->UpdateTexture(stripes->texture, 10, 20, bright); }, 2},
        {"the table top faded",
         [&] {
             table->GetComponent<UIImage>()->SetColor({1, 1, 1, 0.3f});
         },
         1},
    };
    DrawContext ctx;
    Draw(ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        engine::Image cached = Draw(ctx);
        EXPECT_EQ(ctx.LayerRedraws(), c.redraws);
        ExpectSameAsDrawnDirectly(cached);
        Draw(ctx);
        EXPECT_EQ(ctx.LayerRedraws(), 0); // and copied again from the next frame on
    }
}

TEST_P(SdlStaticLayerTest, ALayerThatChangesEveryFrameIsDrawnDirectlyForAWhile) {
    DrawContext ctx;
    Draw(ctx);
    std::vector<int> redraws;
    for (int frame = 0; frame < 5; ++frame) {
        discs[4]->Rect()->SetLocalRotation(10.0f * float(frame));
        engine::Image cached = Draw(ctx);
        redraws.push_back(ctx.LayerRedraws());
        ExpectSameAsDrawnDirectly(cached);
    }
    // The first frame of the backdrop counts too: it is restless from the second change on.
    EXPECT_EQ(redraws, (std::vector<int>{1, 0, 0, 0, 0}));
    // Still again: once the rest is over it is a picture again, redrawn once.
    int redrawn = 0, first = -1;
    for (uint64_t frame = 0; frame < DrawContext::kRestFrames; ++frame) {
        Draw(ctx);
        if (ctx.LayerRedraws() > 0 && first < 0) first = static_cast<int>(frame);
        redrawn += ctx.LayerRedraws();
    }
    EXPECT_EQ(redrawn, 1);
    EXPECT_GT(first, static_cast<int>(DrawContext::kRestFrames) - 10);
    ExpectSameAsDrawnDirectly(Draw(ctx));
    EXPECT_EQ(ctx.LayerRedraws(), 0);
}

TEST_P(SdlStaticLayerTest, HiddenLayersGiveBackTheirPictures) {
    DrawContext ctx;
    Draw(ctx);
    EXPECT_EQ(r->LayerCount(), 2u);
    backdrop->SetActive(false);
    Draw(ctx);
    EXPECT_EQ(r->LayerCount(), 1u);
    backdrop->SetActive(true);
    ExpectSameAsDrawnDirectly(Draw(ctx));
    EXPECT_EQ(ctx.LayerRedraws(), 1);
    ctx.ReleaseLayers(r);
    EXPECT_EQ(r->LayerCount(), 0u);
}

TEST_P(SdlStaticLayerTest, TheClearIsLeftOutOnlyUnderAnOpaqueLayerOverTheWholeViewport) {
    under->gameObject()->SetActive(false);
    backdrop->SetActive(false);
    table->SetActive(false);
    GameObject* cover = NewUIObject("Cover", canvas->gameObject());
    RectOf(cover)->Stretch();
    cover->AddComponent<StaticLayer>();
    UIImage* wallpaper = cover->AddComponent<UIImage>();
    wallpaper->SetSprite(stripes);
    const test::Rgba clearPixel{51, 64, 77, 255};
    struct Case {
        const char* what;
        std::function<void()> set;
        bool skipped;
        bool clearShows; // the clear colour at the top left corner
    };
    const Case cases[] = {
        {"an opaque layer over the viewport", [] {}, true, false},
        {"that layer hidden", [&] { cover->SetActive(false); }, false, true},
        {"shown again", [&] { cover->SetActive(true); }, true, false},
        {"see-through",
         [&] {
             wallpaper->SetColor({1, 1, 1, 0.9f});
         },
         false, false},
        {"opaque again but short of the left edge",
         [&] {
             wallpaper->SetColor(Color::White());
             RectOf(cover)->Stretch(30, 0, 0, 0);
         },
         false, true},
        {"over the viewport once more", [&] { RectOf(cover)->Stretch(); }, true, false},
        {"something drawn before it",
         [&] {
             under->gameObject()->SetActive(true);
             under->gameObject()->SetAsFirstSibling();
         },
         false, false},
    };
    DrawContext ctx;
    Draw(ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // Two frames: the first may redraw the layer, the second copies it.
        Draw(ctx);
        engine::Image frame = Draw(ctx);
        EXPECT_EQ(r->Stats().clears, 1);
        EXPECT_EQ(r->Stats().clearsSkipped, c.skipped ? 1 : 0);
        EXPECT_EQ(test::PixelAt(frame, 0, 0) == clearPixel, c.clearShows);
        ExpectSameAsDrawnDirectly(frame);
    }
}

TEST_P(SdlStaticLayerTest, WhatALaterLayerCoversOpaquelyIsLeftOutOfAnEarlierCopy) {
    // Straight on the backend: an opaque room over the viewport, a pen drawn over it (partly
    // where the counter will stand), then a counter whose top rows are see-through and the rest
    // opaque. The pen's picture is repainted in the middle of some frames after its first quad,
    // which shows its left end; its second quad shows the right end.
    const int w = int(r->ViewportSize().x), h = int(r->ViewportSize().y);
    const int top = h * 3 / 5, rim = 8; // the counter's first row, its see-through rows
    const test::Rgba room{40, 120, 200, 255}, wood{200, 160, 90, 255}, red{220, 30, 30, 255},
        green{30, 200, 60, 255};
    const TextureId white = r->CreateTexture(test::SolidImage(4, 4, {255, 255, 255, 255}), false);
    const TextureId pen = r->CreateTexture(test::SolidImage(16, 4, red), false);
    auto colour = [](const test::Rgba& c, float a = 1) {
        return Color{float(c[0]) / 255, float(c[1]) / 255, float(c[2]) / 255, a};
    };
    auto penQuad = [&](float x, float y, float u0, float u1) {
        test::Quad q(x, y, 40, 40);
        q.v[0].uv.x = q.v[3].uv.x = u0;
        q.v[1].uv.x = q.v[2].uv.x = u1;
        q.Draw(*r, pen);
    };
    enum Repaint { None, Shown, Unseen }; // the whole pen, or only the end not drawn yet
    struct Case {
        const char* what;
        bool redraw; // the layers' pictures drawn on this frame
        Repaint repaint;
    };
    const Case cases[] = {
        {"pictures drawn", true, Shown},
        {"pictures copied", false, None},
        {"copied, the pen repainted between", false, Shown},
        {"copied, the end of the pen not drawn yet repainted", false, Unseen},
    };
    TextureId roomLayer = 0, counterLayer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->UpdateTexture(pen, 0, 0, test::SolidImage(16, 4, red));
        r->BeginFrame({0, 0, 0, 1});
        if (c.redraw) {
            ASSERT_TRUE(r->BeginLayer(roomLayer, {0, 0, w, h}));
            test::Quad(0, 0, float(w), float(h), colour(room)).Draw(*r, white);
            r->EndLayer(roomLayer);
        }
        r->DrawLayer(roomLayer);
        penQuad(20, float(top - 20), 0, 0.25f); // half under the counter
        if (c.repaint == Shown) r->UpdateTexture(pen, 0, 0, test::SolidImage(16, 4, green));
        if (c.repaint == Unseen) r->UpdateTexture(pen, 8, 0, test::SolidImage(8, 4, green));
        penQuad(100, 40, 0.5f, 1);
        if (c.redraw) {
            ASSERT_TRUE(r->BeginLayer(counterLayer, {0, top, w, h - top}));
            test::Quad(0, 0, float(w), float(rim), colour(wood, 0.5f)).Draw(*r, white);
            test::Quad(0, float(rim), float(w), float(h - top - rim), colour(wood)).Draw(*r, white);
            r->EndLayer(counterLayer);
        }
        r->DrawLayer(counterLayer);
        engine::Image frame;
        ASSERT_TRUE(r->ReadPixels(frame));
        const int64_t copied = r->Stats().layerPixels;
        r->Present();
        EXPECT_TRUE(test::Near(test::PixelAt(frame, 5, 5), room, 0));
        EXPECT_TRUE(test::Near(test::PixelAt(frame, 30, top - 10), red, 0)); // above the counter
        EXPECT_TRUE(test::Near(test::PixelAt(frame, 30, top + rim + 5), wood, 0)); // under it
        EXPECT_TRUE(test::Near(test::PixelAt(frame, 120, 60), c.repaint != None ? green : red, 0));
        EXPECT_TRUE(test::Near(test::PixelAt(frame, w - 5, h - 5), wood, 0));
        const test::Rgba half{(room[0] + wood[0]) / 2, (room[1] + wood[1]) / 2,
                              (room[2] + wood[2]) / 2, 255};
        EXPECT_TRUE(test::Near(test::PixelAt(frame, w / 2, top + rim / 2), half, 2));
        if (!r->PremultipliedLayers()) continue;
        // Copied after the room, the counter's opaque rows leave those rows out of the room's
        // copy; repainting what a held draw shows makes the room's copy before the counter's is
        // known, repainting what none shows does not.
        const int64_t whole = int64_t(w) * h + int64_t(w) * (h - top);
        const bool leftOut = !c.redraw && c.repaint != Shown;
        EXPECT_EQ(copied, leftOut ? whole - int64_t(w) * (h - top - rim) : whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlStaticLayerTest, ::testing::Values("software", "opengl"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace engine

#pragma once
// Shared by the tests of ui/: a fresh scene with a 1080x1920 canvas on the widget fakes, a fixed
// 60 Hz clock, tweens stepped by the frame loop, a screen density the test sets, and sprites made
// from pixels. Header-only; only the tests include it.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class UiPlatform : public engine::testing::FakePlatform {
public:
    float ScreenDensity() const override { return density; }
    float density = 160;
};

class UiTest : public ::testing::Test {
public:
    // w x h pixels, each set by fn(x, y) (y from the top); drawn at size (pixels when zero).
    template <typename Fn>
    static std::shared_ptr<engine::Sprite> MakeSprite(int w, int h, Fn fn, engine::Vec2 size = {}) {
        auto img = std::make_shared<engine::Image>();
        img->width = w;
        img->height = h;
        img->rgba.resize(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Color c = fn(x, y);
                uint8_t* p = &img->rgba[(size_t(y) * w + x) * 4];
                p[0] = uint8_t(c.r * 255 + 0.5f);
                p[1] = uint8_t(c.g * 255 + 0.5f);
                p[2] = uint8_t(c.b * 255 + 0.5f);
                p[3] = uint8_t(c.a * 255 + 0.5f);
            }
        auto s = std::make_shared<engine::Sprite>();
        s->name = "test";
        s->texture = 1;
        s->pixels = img;
        s->pixelRect = {0, 0, w, h};
        s->size = size.x > 0 ? size : engine::Vec2{float(w), float(h)};
        return s;
    }

protected:
    void SetUp() override {
        engine::SceneManager::UnloadAll();
        engine::EventSystem::Reset();
        engine::TweenManager::KillAll();
        engine::Time::Reset();
        engine::Time::SetFixedStep(0);
        engine::Canvas::SetViewport({1080, 1920});
        engine::Runtime::Init(&platform, engine::RuntimeOptions{true, 1.0f / 60.0f, {}});
        engine::World::ClearHooks();
        engine::World::AddHook(engine::World::Phase::AfterUpdate, [] {
            engine::TweenManager::Update(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
        });
        canvas = engine::NewCanvas("Canvas");
    }
    void TearDown() override {
        engine::TweenManager::KillAll();
        engine::SceneManager::UnloadAll();
        engine::World::ClearHooks();
        engine::Runtime::Shutdown();
        engine::EventSystem::Reset();
        engine::Time::Reset();
        engine::Canvas::SetViewport({1080, 1920});
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Tick();
    }
    engine::GameObject* Root() const { return canvas->gameObject(); }
    // A UI object of the given size at the canvas centre.
    engine::GameObject* Element(const std::string& name, engine::Vec2 size,
                                engine::GameObject* parent = nullptr) const {
        auto* go = engine::NewUIObject(name, parent ? parent : Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, size);
        return go;
    }

    UiPlatform platform;
    engine::Canvas* canvas = nullptr;
};

/*
 * Runs the loading screen under two fixtures. The first works on logic alone: it registers a game
 * scene holding a single object, steers ads and the remote switch through fixture fields, and
 * steps frames until that scene is active. The second builds the same screen with drawing
 * available and checks textures, draw order, the list of texts to render ahead and the backdrop
 * chosen without a renderer.
 */
#include "shell/LoadSceneUI.h"

#include "core/StoredSettings.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/GameTest.h"
#include "shell/Scenes.h"
#include "shell/ScenesKit.h"

#include <algorithm>

namespace {

class LoadingTest : public GameTest {
protected:
    LoadingTest() : GameTest(Logic()) {}

protected:
    // The scene is registered before the screen is built, so its name resolves whenever the
    // screen's routine asks for it. With timeLoading set to 1, a run with ads ready enters the
    // game after about one game second.
    void SetUp() override {
        GameTest::SetUp();
        engine::SceneManager::Register(LoadSceneUI::GameSceneName, [](engine::Scene&) {
            engine::GameObject::Create("GameRoot");
        });
        loading = scenes::BuildLoadingScreen(canvas);
        loading->timeLoading = 1;
    }
    bool InGame() const {
        return engine::SceneManager::ActiveScene()->Name() == LoadSceneUI::GameSceneName;
    }
    // Game seconds until the game scene is active (at most `limit`).
    double RunUntilInGame(float limit = 20) {
        // The frame limit turns a scene that never activates into a result of -1 instead of an
        // endless loop. At a step of 1/60 s, a limit of 20 would allow about 1200 frames.
        for (int i = 0; i < static_cast<int>(limit / Step) && !InGame(); ++i)
            Frame();
        // This is the clock's reading, not the time since the call: the ad controller test runs
        // 4.5 s beforehand and still compares the result with 5 + timeLoading.
        return InGame() ? Now() : -1;
    }
    LoadSceneUI* loading = nullptr;
};

// The first-launch rule: only a launch without "FirstLoadGame" reads the remote switch, and only
// a false switch skips the interstitial (and stores the key).
TEST_F(LoadingTest, FirstLaunchRule) {
    // Two inputs, then three outcomes. The second row shows that only the skipping path stores the
    // key: after a first launch with an ad it is still absent, so the next launch would read the
    // switch again.
    struct Case {
        const char* name;
        bool keyStored;
        bool showInterLoading;
        bool expectAd;
        bool expectKeyAfter;
        bool expectRemoteRead;
    };
    for (const Case& c : {Case{"first launch, switch off", false, false, false, true, true},
                          Case{"first launch, switch on", false, true, true, false, true},
                          Case{"later launch, switch off", true, false, true, true, false},
                          Case{"later launch, switch on", true, true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture, so stored keys, shown ads and remote reads don't leak
        // from one row into the next. The first TearDown undoes the SetUp that gtest has already
        // run.
        TearDown();
        SetUp();
        if (c.keyStored) StoredSettings::MarkFirstLoadGame();
        remote["ShowInterLoading"] = c.showInterLoading;
        EXPECT_GT(RunUntilInGame(), 0);
        EXPECT_EQ(interstitialTimes.size(), c.expectAd ? 1u : 0u);
        EXPECT_EQ(StoredSettings::HasFirstLoadGame(), c.expectKeyAfter);
        EXPECT_EQ(!remoteReads.empty(), c.expectRemoteRead);
    }
}

TEST_F(LoadingTest, HeldSceneWaitsForTheInterstitialToAnswer) {
    holdAds = true;
    // Three seconds outlast the 1 s fill, so by now the routine has asked for the ad and only the
    // missing answer keeps the scene out.
    Run(3);
    ASSERT_EQ(pendingAds.size(), 1u);
    EXPECT_FALSE(InGame());
    ASSERT_TRUE(loading->SceneLoad());
    EXPECT_FLOAT_EQ(loading->SceneLoad()->Progress(), 0.9f) << "built, activation held";
    // The callback ignores its bool, so an answer of false enters the game just as true does.
    pendingAds[0](false);
    Frame();
    EXPECT_TRUE(InGame());
}

TEST_F(LoadingTest, BarFillsOverTimeLoadingWhenAdsAreReady) {
    loading->timeLoading = 2;
    auto* bar = loading->sliderLoading.Get();
    Run(1.0f);
    // One second of a 2 s fill gives 1 / 2 = 0.5. The tolerance of 0.05 of the bar equals 0.1 s,
    // room for the frames spent before the fill begins.
    EXPECT_NEAR(bar->Value(), 0.5f, 0.05f);
    double entered = RunUntilInGame();
    EXPECT_NEAR(entered, 2.0, 0.1);
}

TEST_F(LoadingTest, AdControllerThatNeverStartsCostsFiveSecondsAtMost) {
    adsReady = false;
    engine::Handle<engine::Slider> bar(loading->sliderLoading.Get());
    // Copied while the screen exists, because the final check runs after it has been destroyed.
    float timeLoading = loading->timeLoading;
    // 4.5 s lies inside the 5 s budget, so the stage is still the wait. Entry is then due at 5 + 1
    // = 6 s.
    Run(4.5f);
    EXPECT_EQ(loading->CurrentStage(), LoadSceneUI::Stage::WaitingForAds);
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->Value(), 0) << "the bar waits with the budget";
    double entered = RunUntilInGame();
    EXPECT_NEAR(entered, 5.0 + timeLoading, 0.1); // the loading screen is gone by now
}

TEST_F(LoadingTest, ZeroLoadingTimeGoesStraightToTheCheck) {
    loading->timeLoading = 0;
    // The loading screen is gone once the game scene is in: watch the bar while it lives.
    engine::Handle<engine::Slider> bar(loading->sliderLoading.Get());
    float highest = 0;
    double entered = -1;
    // The loop of RunUntilInGame is written out here because the bar has to be sampled before each
    // frame, while its handle is still live.
    for (int i = 0; i < static_cast<int>(20 / Step) && !InGame(); ++i) {
        if (bar) highest = std::max(highest, bar->Value());
        Frame();
    }
    if (InGame()) entered = Now();
    EXPECT_GT(entered, 0);
    EXPECT_LT(entered, 0.1);
    EXPECT_FLOAT_EQ(highest, 0) << "never updated";
}

// The loading screen drawn on the widget fakes, every picture a small texture of its own.
class LoadingDrawTest : public GameTest {
protected:
    LoadingDrawTest() : GameTest(Widgets()) {}
    void SetUp() override {
        GameTest::SetUp();
        // Each loaded sprite gets a texture of its own, so a draw can be traced to its picture by
        // texture id. The 64 bytes are 4 x 4 pixels of 4 channels, all 255: opaque white.
        engine::AssetStore::RegisterLoader<engine::Sprite>([this](const std::string& name) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            s->size = {64, 64};
            engine::Image img;
            img.width = img.height = 4;
            img.rgba.assign(64, 255);
            s->texture = platform.renderer.CreateTexture(img, true);
            return s;
        });
        // Sprites cached earlier would bypass the loader just registered.
        engine::AssetStore::ClearCache();
    }
};

TEST_F(LoadingDrawTest, FirstFrameDrawsOnlyPicturesAndTheBackdropTakesItsTextureAlong) {
    auto& renderer = platform.renderer;
    auto* screen = scenes::BuildLoadingScreen(canvas)->gameObject();
    EXPECT_EQ(screen->GetComponent<engine::SolidRect>(), nullptr);
    auto* backdrop = screen->GetComponent<engine::UIImage>();
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->GetSprite(), nullptr);
    // Only the id is kept. Holding the sprite itself could keep alive the texture that must go
    // with the screen.
    const engine::TextureId white = backdrop->GetSprite()->texture;
    ASSERT_TRUE(renderer.textures.count(white));
    EXPECT_EQ(backdrop->Color(), kit::Peach);

    engine::Runtime::Render(false);
    ASSERT_FALSE(renderer.draws.empty());
    EXPECT_EQ(renderer.draws.front().texture, white) << "the backdrop is drawn first";
    for (const auto& d : renderer.draws)
        EXPECT_NE(d.texture, 0) << "a flat-colour draw needs a shader of its own on GL";

    engine::GameObject::Destroy(screen);
    // The destroy takes effect during a frame, so the texture can be checked only after one.
    Frame();
    EXPECT_FALSE(renderer.textures.count(white)) << "the white texture goes with the screen";
}

TEST_F(LoadingDrawTest, EveryTextItShowsHasItsGlyphsRenderedAhead) {
    // The first frame's glyphs render while the renderer starts: a text the list misses would
    // be rendered on the first frame itself.
    auto* screen = scenes::BuildLoadingScreen(canvas)->gameObject();
    const auto listed = scenes::LoadingScreenTexts();
    std::vector<engine::Text*> texts;
    screen->GetComponentsInChildren<engine::Text>(texts, true);
    ASSERT_FALSE(texts.empty());
    for (const engine::Text* t : texts) {
        // Text, size, weight and font must match together, since a glyph rendered in another size
        // or style is of no use to the first frame.
        const bool found = std::any_of(listed.begin(), listed.end(), [t](const auto& l) {
            return l.text == t->GetText() && l.size == float(t->FontSize()) &&
                   l.bold == t->Bold() && l.font == t->Font();
        });
        EXPECT_TRUE(found) << "\"" << t->GetText() << "\" at " << t->FontSize();
    }
    EXPECT_EQ(listed.size(), texts.size()) << "a listed text the screen does not show";
}

TEST_F(LoadingDrawTest, WithoutARendererTheBackdropIsAFlatColour) {
    // Must be cleared before the screen is built, because the builder chooses the backdrop's
    // component at that point.
    platform.withRenderer = false;
    auto* screen = scenes::BuildLoadingScreen(canvas)->gameObject();
    auto* flat = screen->GetComponent<engine::SolidRect>();
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->Color(), kit::Peach);
    EXPECT_EQ(screen->GetComponent<engine::UIImage>(), nullptr);
}

} // namespace

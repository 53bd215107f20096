#pragma once
// The one test fixture of the game's folders (shell and up): a clean engine (scenes, tweens on
// the frame loop, the event system, a fixed clock, a 1080x1920 canvas on the widget fakes) and,
// as a test asks through its Setup, a fresh key-value store and save in a folder of their own,
// the source assets, blank pictures for every sprite name, a silent audio backend that counts
// what plays, the game's managers, scripted outside services that record what the screens
// asked for, and a screen manager with a completed screen that records what it was handed.
// Header-only; only tests include it. A test fixture derives from it and passes a preset:
//   class PopupTest : public GameTest { public: PopupTest() : GameTest(Logic()) {} };
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetTestSupport.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/Observer.h"
#include "shell/Popup.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"
#include "shell/UIManagerScreens.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A platform on the widget fakes whose screen density a test sets.
class TestPlatform : public engine::testing::FakePlatform {
public:
    float ScreenDensity() const override { return density; }
    float density = 160;
};

// Stands in for the completed screen: records what it was handed.
class FakeCompletedPanel : public engine::Component, public ICompletedScreen {
public:
    struct Call {
        CookMode mode;
        DecorList items;
        double time;
    };
    std::vector<Call> calls;
    void ShowCompletedPanel(CookMode mode, const DecorList& items) override {
        calls.push_back({mode, items, engine::Time::Now()});
    }
};

// A screen that only shows and hides, counting its intros.
struct StubScreen : engine::Component, IScreen {
    int intros = 0;
    void ShowIntro(UICallback cb) override {
        ++intros;
        gameObject()->SetActive(true);
        if (cb) cb();
    }
    void ShowOuttro(UICallback cb) override {
        if (cb) cb();
        gameObject()->SetActive(false);
    }
};

class GameTest : public ::testing::Test {
public:
    struct Setup {
        float step = 1.0f / 60.0f;
        // Frames run through engine::Runtime on the widget fakes (input, layout, a draw into
        // nothing); else the world is stepped straight at the fixed step.
        bool runtime = false;
        bool prefs = true;         // a fresh key-value store in a folder of its own
        bool instantRate = false;  // "InstantRate" stored: no review prompt after a return home
        bool sourceAssets = false; // the asset store reads the source tree's assets/
        bool skeletons = false;    // the skeleton loader registered
        float blankSprites = 0;    // > 0: every sprite name loads as a blank square this size
        bool audio = false;    // the silent backend with the clips click, levelup, popup, coin-land
        bool managers = false; // game, save, event bus and audio managers, registered first
        bool scripted = false; // ShellServices answer from the members below
        bool ownSave = false;  // `data`, fresh in the folder, is the running save
        bool screenManager = false; // a UIManager on the canvas with a FakeCompletedPanel
    };
    // The shell's screens: the world at 60 Hz, a store, scripted services.
    static Setup Logic() { return {.scripted = true}; }
    // Widgets alone: the runtime at 60 Hz, nothing of the game.
    static Setup Widgets() { return {.runtime = true, .prefs = false}; }
    // Whole screens: the runtime at 64 Hz (a step that adds up to whole and half seconds
    // exactly), the source assets, audio and the managers.
    static Setup Screens() {
        return {.step = 1.0f / 64.0f,
                .runtime = true,
                .instantRate = true,
                .sourceAssets = true,
                .audio = true,
                .managers = true};
    }
    // The recipes: the world at 60 Hz, the shipped dishes and skeletons with blank pictures, a
    // save of its own, rewarded ads that answer adResult, a screen manager; one chicken run.
    static Setup Recipes() {
        return {.sourceAssets = true,
                .skeletons = true,
                .blankSprites = 300,
                .scripted = true,
                .ownSave = true,
                .screenManager = true};
    }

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
    static std::string SpriteOf(const engine::UIImage* image) {
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    }

protected:
    explicit GameTest(Setup setup) : setup_(setup), Step(setup.step) {}

public:
    void SetUp() override {
        using namespace engine;
        SceneManager::UnloadAll();
        EventSystem::Reset();
        TweenManager::KillAll();
        GlyphCache::Instance().Reset();
        Time::Reset();
        Popup::ClearActivePopups();
        Canvas::SetViewport({1080, 1920});
        if (setup_.runtime) {
            Time::SetFixedStep(0);
            Runtime::Init(&platform, RuntimeOptions{true, Step, {}});
        } else {
            Time::SetFixedStep(Step);
        }
        World::ClearHooks();
        World::AddHook(World::Phase::AfterUpdate,
                       [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        if (setup_.prefs) OpenFolder();
        if (setup_.sourceAssets)
            AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        if (setup_.skeletons) SkeletonLoader::Register();
        if (float size = setup_.blankSprites; size > 0)
            AssetStore::RegisterLoader<Sprite>([size](const std::string& name) {
                auto s = std::make_shared<Sprite>();
                s->name = name;
                s->size = {size, size};
                return s;
            });
        AssetStore::ClearCache();
        if (setup_.audio) StartAudio();
        if (setup_.ownSave) {
            data.SetDataFolder(folder.string());
            data.ResetData();
            MukbangItemData::ClearData();
            DecorItemData::Instance().ClearData();
        }
        DataCache::Reset();
        if (setup_.ownSave) DataCache::CookModes = {CookMode::chicken};
        interstitialTimes.clear();
        collapseTimes.clear();
        pendingAds.clear();
        remoteReads.clear();
        remote.clear();
        adRequests = 0;
        if (setup_.scripted) ShellServices::Override(Scripted());
        uiCanvas = NewCanvas("Canvas");
        canvas = uiCanvas->gameObject();
        if (setup_.screenManager) {
            ui = canvas->AddComponent<UIManager>();
            completed = NewUIObject("CompletedPanel", canvas)->AddComponent<FakeCompletedPanel>();
            ui->_completedPanel = completed;
        }
        if (setup_.managers) BuildManagers();
    }

    void TearDown() override {
        using namespace engine;
        ShellServices::Reset();
        TweenManager::KillAll(false);
        SceneManager::UnloadAll();
        World::ClearHooks();
        Popup::ClearActivePopups();
        if (setup_.runtime) Runtime::Shutdown();
        EventSystem::Reset();
        GlyphCache::Instance().Reset();
        if (setup_.audio) {
            AudioSystem::Get().Shutdown();
            AudioSystem::RegisterClipLoader();
        }
        DataCache::Reset();
        AssetStore::ClearCache();
        if (setup_.prefs) Prefs::Close();
        Time::Reset();
        Canvas::SetViewport({1080, 1920});
        if (!folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    }

    // One frame: through the runtime, or a straight step of the world.
    void Frame() const {
        if (setup_.runtime) {
            engine::Runtime::Tick();
        } else {
            engine::Time::BeginFrame(0);
            engine::World::Step();
        }
    }
    void Frames(int n) const {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The frames nearest to `seconds` of game time.
    void Seconds(float seconds) const { Frames(static_cast<int>(seconds / Step + 0.5f)); }
    void Run(float seconds) const { Seconds(seconds); }
    // Steps until `done` holds (at most `limit` seconds); the game time it took.
    double RunUntil(const std::function<bool()>& done, float limit = 30) const {
        double start = engine::Time::Now();
        while (!done() && engine::Time::Now() - start < limit)
            Frame();
        return engine::Time::Now() - start;
    }
    static double Now() { return engine::Time::Now(); }

    engine::GameObject* Root() const { return canvas; }
    // A UI object of the given size at the canvas centre.
    engine::GameObject* Element(const std::string& name, engine::Vec2 size,
                                engine::GameObject* parent = nullptr) const {
        auto* go = engine::NewUIObject(name, parent ? parent : Root());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, size);
        return go;
    }

    // The running save: the managers' (Screens) or `data` (Recipes).
    DataManager& Data() { return setup_.ownSave ? data : *DataManagerComponent::Current(); }
    int Plays(const std::string& clip) const { return backend->PlayCount(clip); }
    std::shared_ptr<const DecorItemSO> Ingredient(DecorType type, int id) const {
        return DecorItemData::Instance().GetDecorItem(type, id);
    }
    void SetLevel(int level) { Data().Savegame().LevelSavegame.Level = level; }
    void SetCoins(int coins) { Data().Savegame().CurrencySavegame.CoinsAmount = coins; }

    // Interstitials answer at once with `interstitialResult`, or are held in `pendingAds` when
    // holdAds is set; rewarded ads answer `adResult` and count in adRequests; every interstitial
    // is recorded with its game time.
    ShellServices::Calls Scripted() {
        ShellServices::Calls c;
        c.showInterstitial = [this](ShellServices::AdCallback cb) {
            interstitialTimes.push_back(Now());
            if (holdAds)
                pendingAds.push_back(std::move(cb));
            else
                cb(interstitialResult);
        };
        c.showCollapse = [this] { collapseTimes.push_back(Now()); };
        c.adsInitialized = [this] { return adsReady; };
        c.remoteBool = [this](const std::string& key, bool def) {
            remoteReads.push_back(key);
            auto it = remote.find(key);
            return it == remote.end() ? def : it->second;
        };
        c.showRewarded = [this](ShellServices::AdCallback cb) {
            ++adRequests;
            cb(adResult);
        };
        if (setup_.ownSave) c.data = [this] { return &data; };
        return c;
    }

private:
    Setup setup_;

public:
    const float Step; // seconds per frame

    TestPlatform platform;
    engine::Canvas* uiCanvas = nullptr;
    engine::GameObject* canvas = nullptr;
    std::filesystem::path folder;
    engine::NullAudioBackend* backend = nullptr;
    DataManager data{"ABCDEF"};
    UIManager* ui = nullptr;
    FakeCompletedPanel* completed = nullptr;

    std::vector<double> interstitialTimes, collapseTimes;
    std::vector<ShellServices::AdCallback> pendingAds;
    std::vector<std::string> remoteReads;
    std::map<std::string, bool> remote;
    bool holdAds = false, interstitialResult = true, adsReady = true;
    int adRequests = 0;
    bool adResult = true;

private:
    void OpenFolder() {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("nomcast-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Prefs::Close();
        engine::Prefs::Open(folder.string());
        engine::Prefs::DeleteAll();
        if (setup_.instantRate) engine::Prefs::SetInt("InstantRate", 1);
    }
    void StartAudio() {
        using namespace engine;
        auto b = std::make_unique<NullAudioBackend>(16);
        backend = b.get();
        ASSERT_TRUE(AudioSystem::Get().Start(std::move(b)));
        clips.clear();
        for (const char* name : {"click", "levelup", "popup", "coin-land"}) {
            auto clip = std::make_shared<AudioClip>();
            clip->Name = name;
            clip->Seconds = 0.1;
            clip->Handle = backend->AddClip(name, 0.1);
            clip->BackendSerial = AudioSystem::Get().BackendSerial();
            clips[name] = clip;
        }
        AssetStore::RegisterLoader<AudioClip>([this](const std::string& n) {
            auto it = clips.find(n);
            return it == clips.end() ? nullptr : it->second;
        });
    }
    // Inactive while the components go in, so the save loads only after registration.
    void BuildManagers() {
        auto* managers = engine::GameObject::Create("Managers");
        managers->SetActive(false);
        managers->AddComponent<SceneSingletonRegistrar>();
        managers->AddComponent<GameManager>();
        managers->AddComponent<DataManagerComponent>();
        managers->AddComponent<Observer>();
        managers->AddComponent<AudioManager>();
        managers->SetActive(true);
    }

    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

#include "engine/sdl/EngineBoot.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NullPlatform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sdl/GlDriverPreload.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlImage.h"

#include "engine/sdl/SdlPlatform.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>

#ifndef NOMCAST_SOURCE_DIR
#define NOMCAST_SOURCE_DIR "."
#endif
#ifndef NOMCAST_BINARY_DIR
#define NOMCAST_BINARY_DIR "build/default"
#endif

namespace engine {
namespace {
// No window and nothing drawn, but pictures still decode: hit tests read sprite pixels.
class NoRenderPlatform : public NullPlatform {
public:
    bool DecodeImage(const std::string& path, Image& out) override {
        return SdlImage::Decode(path, out);
    }
    bool EncodePng(const std::string& path, const Image& image) override {
        return SdlImage::EncodePng(path, image);
    }
    std::string DefaultDataFolder() const override {
        char* p = SDL_GetPrefPath("Nomcast", "Nomcast");
        std::string folder = p ? p : "nomcast-data";
        if (!p) Log::Warning("No per-user data folder (is HOME set?); using {0}", folder);
        SDL_free(p);
        return folder;
    }
    CalendarDate LocalDate() const override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
};

struct BootState {
    BootOptions options;
    std::unique_ptr<Platform> platform;
    std::shared_ptr<Atlas> atlas;
    int folderLock = -1;
    int audioPause = -1;       // the pause listener that holds the sound in the background
    bool audioPending = false; // the device opens after the first frame
    int ticks = 0;
    bool started = false;
};
BootState& B() {
    static BootState b;
    return b;
}

// The first screen's glyphs, rendered into the glyph cache for a window of this size in pixels
// (the canvas fills its letterboxed viewport). A window that opens at another size only makes
// them go unused.
void RenderFirstTextsAhead(FontBackend* fonts, const std::vector<TextSample>& texts, int w, int h) {
    if (!fonts || texts.empty() || w <= 0 || h <= 0) return;
    const RectI viewport = Letterbox::Fit(w, h);
    const float scale = Canvas::ScaleFor({float(viewport.w), float(viewport.h)});
    for (const TextSample& t : texts) {
        const Text::FaceKey face = Text::FaceFor(t.font, t.bold, t.size, scale);
        const FontId id = GlyphCache::Instance().Open(fonts, face.path, face.px, face.embolden);
        GlyphCache::Instance().RenderAhead(fonts, id, DecodeUtf8(t.text));
    }
}
} // namespace

std::vector<std::string> EngineBoot::DefaultAssetRoots() {
    // Beside the executable first (<build>/app/nomcast -> <build>/assets), then the tree it was
    // built from, so the game runs from any working folder.
    std::vector<std::string> roots;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto buildAssets = exe.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(buildAssets / "atlas", ec))
            roots.push_back(buildAssets.string());
    }
    std::string built = std::string(NOMCAST_BINARY_DIR) + "/assets";
    if (roots.empty() || roots.front() != built) roots.push_back(built);
    roots.push_back(std::string(NOMCAST_SOURCE_DIR) + "/assets");
    return roots;
}

bool EngineBoot::Start(const BootOptions& options) {
    auto& b = B();
    if (b.started) Stop();
    b.options = options;
    Random::Seed(options.seed);
    Time::Reset();
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (options.audio != "disk") setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (options.audio == "disk") setenv("SDL_AUDIODRIVER", "disk", 1);

    // In a window SDL's events go up first, before any worker of ours: SDL's first init of a
    // subsystem loads the D-Bus library and, without a session bus, forks a helper that looks
    // for one. Forked any later, the heap the workers have touched would be copied on write, and
    // the loader would be busy with the GL driver below.
    const bool eventsEarly = !options.headless && SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (options.beforeWorkers) options.beforeWorkers();

    // The atlas index is read, and the first screen's pages decode, on a worker while SDL opens
    // the window and the renderer: nothing on this thread touches the atlas until the join below.
    AssetStore::SetRoots(options.assetRoots.empty() ? DefaultAssetRoots() : options.assetRoots);
    b.atlas = std::make_shared<Atlas>();
    if (!options.firstScreenSprites.empty())
        IMG_Init(IMG_INIT_PNG); // once on this thread: the decoders only use it
    std::future<bool> atlasIndex =
        std::async(std::launch::async, [atlas = b.atlas, sprites = options.firstScreenSprites] {
            if (!atlas->Load()) return false;
            if (!sprites.empty())
                atlas->Prefetch(sprites, [](const std::string& path, Image& out) {
                    return SdlImage::Decode(path, out);
                });
            return true;
        });
    // What the caller has to do that needs no screen runs beside the window's start too.
    std::future<void> beside;
    if (options.besideWindow) beside = std::async(std::launch::async, options.besideWindow);
    // In a window on X11's GL the driver loads on a worker while SDL opens its video
    // (GlDriverPreload.h). Started last: a thread created while the loader is busy waits for it
    // (its thread-local storage is set up under the loader's lock), and SDL's video start on this
    // thread creates none. Only the page decoders the atlas worker starts once it has read the
    // index may wait; they still finish long before the renderer is up.
    GlDriverPreload glPreload;
    const bool preloadGl = eventsEarly && GlDriverPreload::WorthIt(options.renderer);
    if (preloadGl) glPreload.Start();

    if (options.render || !options.headless) {
        SdlPlatformOptions po;
        po.headless = options.headless;
        po.width = options.width;
        po.height = options.height;
        po.renderer = options.renderer;
        po.vsync = options.vsync;
        // In a window the main thread would mostly wait for the GL driver meanwhile.
        po.beforeRenderer = [&texts = options.firstScreenTexts](SdlPlatform& p, int w, int h) {
            RenderFirstTextsAhead(p.Fonts(), texts, w, h);
        };
        b.platform = SdlPlatform::Create(po);
        // A platform that failed took its fonts along.
        if (!b.platform) GlyphCache::Instance().Reset();
        if (!b.platform) Log::Warning("No SDL platform; running without a screen");
    }
    glPreload.Join();
    if (eventsEarly) {
        // The platform holds the events itself now; without one, SDL goes down as it would have.
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        if (!b.platform && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    if (!b.platform) b.platform = std::make_unique<NoRenderPlatform>();
    const bool atlasLoaded = atlasIndex.get();
    if (beside.valid()) beside.get();

    std::string data = options.dataDir.empty() ? b.platform->DefaultDataFolder() : options.dataDir;
    if (!options.readOnly) FileSystem::CreateDirectories(data);
    if (options.lockDataFolder && !options.readOnly && !data.empty() &&
        !FileSystem::TryLockFolder(data, b.folderLock)) {
        Log::Error("The data folder {0} is in use by another running game", data);
        GlyphCache::Instance().Reset();
        b.platform.reset();
        b.atlas.reset();
        return false;
    }
    Prefs::Open(data, options.readOnly);

    AudioSystem::RegisterClipLoader();
    SkeletonLoader::Register();
    // Sprites by name from the build's atlases; pages decode on first use.
    b.atlas->UsePlatform(*b.platform);
    b.atlas->SetTextureBudget(options.textureBudget);
    if (atlasLoaded)
        Atlas::Register(b.atlas);
    else
        Log::Warning("No sprite atlas found under the asset roots");
    // Without a device this logs once and plays silence, so the game still starts.
    b.audioPending = false;
    b.ticks = 0;
    if (!options.audioOut.empty())
        AudioSystem::Get().Start(std::make_unique<RecordingAudioBackend>(options.audioOut));
    else if (options.audio != "none" && options.audioAfterFirstFrame)
        b.audioPending = true;
    else if (options.audio != "none")
        AudioSystem::Get().Start(std::make_unique<SdlAudioBackend>());

    RuntimeOptions ro;
    ro.render = options.render && b.platform->Renderer() != nullptr;
    ro.fixedStep = options.headless ? 1.0f / 60.0f : 0.0f;
    Runtime::Init(b.platform.get(), ro);
    World::ClearHooks();
    World::AddHook(World::Phase::AfterUpdate,
                   [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    World::AddHook(World::Phase::EndOfFrame,
                   [] { AudioSystem::Get().Update(Time::UnscaledDeltaTime()); });
    // In the background the sound holds where it is and plays on when the game comes back.
    b.audioPause =
        Runtime::AddPauseListener([](bool paused) { AudioSystem::Get().SetPaused(paused); });
    World::AddHook(World::Phase::EndOfFrame, [] {
        if (auto& atlas = B().atlas) atlas->UploadPrefetched();
    });
    if (b.audioPending) {
        // The end of the second frame's update: the first frame has been presented by then.
        World::AddHook(World::Phase::EndOfFrame, [] {
            auto& s = B();
            if (!s.audioPending || ++s.ticks < 2) return;
            s.audioPending = false;
            AudioSystem::Get().StartKeepingLoops(std::make_unique<SdlAudioBackend>());
        });
    }
    b.started = true;
    return true;
}

void EngineBoot::Stop() {
    auto& b = B();
    if (!b.started) return;
    SceneManager::UnloadAll();
    TweenManager::KillAll(false);
    World::ClearHooks();
    Prefs::Save();
    Runtime::RemovePauseListener(b.audioPause);
    b.audioPause = -1;
    AudioSystem::Get().SetPaused(false);
    AudioSystem::Get().Shutdown();
    AssetStore::ClearCache();
    b.atlas.reset();
    // Its faces belong to the platform's fonts, its pages to the platform's renderer.
    GlyphCache::Instance().Reset();
    Runtime::Shutdown();
    b.platform.reset();
    FileSystem::UnlockFolder(b.folderLock);
    b.started = false;
}

Platform* EngineBoot::GetPlatform() {
    return B().platform.get();
}
const BootOptions& EngineBoot::Options() {
    return B().options;
}

} // namespace engine

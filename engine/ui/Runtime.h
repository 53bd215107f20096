#pragma once
// The frame loop: platform events -> pointer routing -> logic (World::Step with its hooks) ->
// drawing every canvas through the batcher -> present. Headless runs use a fixed step, so a seeded
// run is deterministic and waiting costs no wall time.
#include "engine/core/Platform.h"
#include "engine/ui/DrawContext.h"

#include <functional>

namespace engine {

struct RuntimeOptions {
    bool render = true;  // false: logic only (long headless runs)
    float fixedStep = 0; // > 0: virtual time step in seconds
    Color clearColor{0.12f, 0.09f, 0.10f, 1};
};

class Runtime {
public:
    static void Init(Platform* platform, const RuntimeOptions& options);
    static void Shutdown();
    static Platform* GetPlatform();
    static const RuntimeOptions& Options();

    static void Frame(); // one whole frame, presented
    // Logic only for one frame (Time begins a frame, input, World::Step).
    static void Tick();
    // Draws every canvas; present=false leaves the frame readable by ReadPixels.
    static void Render(bool present);
    static bool CaptureFrame(Image& out);
    static bool SavePng(const std::string& path);

    static bool QuitRequested();
    static void RequestQuit();
    static void SetKeyHandler(std::function<void(const std::string& key)> fn);
    static void SetTextHandler(std::function<void(const std::string& utf8)> fn);
    // The application's pause (true: it went to the background) and resume. Listeners are
    // called in the order they were added; Remove takes the id Add returned.
    static int AddPauseListener(std::function<void(bool paused)> fn);
    static void RemovePauseListener(int id);
    // Tells every listener, as the platform's Paused / Resumed events do.
    static void ReportPause(bool paused);

    // Viewport pixels -> canvas units of the default reference canvas.
    static Vec2 ScreenToCanvas(Vec2 viewportPixels);

    static const DrawContext::Stats& LastDrawStats();
    static double LastUpdateMs();
    static double LastRenderMs();
    static DrawContext& Context();
};

} // namespace engine

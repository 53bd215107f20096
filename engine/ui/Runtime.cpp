/*
 * Runs the frame loop over one process-wide state. Tick measures time, hands platform events to
 * the event system and handlers, and steps the world; Render then draws the canvases through the
 * shared DrawContext; Frame does both and sleeps off spare time. Init must come first to supply
 * the platform, and Shutdown must run while that platform and its renderer still exist. Without a
 * platform, Tick still steps the world and Render does nothing.
 */
#include "engine/ui/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
struct RuntimeState {
    Platform* platform = nullptr;
    RuntimeOptions options;
    DrawContext ctx;
    bool quit = false;
    // Wall time at the start of the last Tick; negative means there has been none since Init.
    double lastWall = -1;
    double updateMs = 0, renderMs = 0;
    std::function<void(const std::string&)> onKey, onText;
    std::vector<InputEvent> events;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
    int nextPauseId = 1;
};
RuntimeState& R() {
    static RuntimeState r;
    return r;
}
// Without a renderer the canvas viewport keeps its previous value.
void SyncViewport() {
    auto& r = R();
    if (r.platform && r.platform->Renderer())
        Canvas::SetViewport(r.platform->Renderer()->ViewportSize());
}
} // namespace

// Handlers and pause listeners are not reset here, so those set before Init stay in place.
void Runtime::Init(Platform* platform, const RuntimeOptions& options) {
    auto& r = R();
    r.platform = platform;
    r.options = options;
    r.quit = false;
    r.lastWall = -1;
    Time::SetFixedStep(options.fixedStep);
    // The lambda holds the raw platform pointer, which is why Shutdown clears the date source.
    if (platform) Time::SetDateSource([platform] { return platform->LocalDate(); });
    SyncViewport();
}

void Runtime::Shutdown() {
    auto& r = R();
    // Layer pictures live in the renderer, which goes next.
    r.ctx.ReleaseLayers(r.platform ? r.platform->Renderer() : nullptr);
    Time::SetDateSource(nullptr);
    r.platform = nullptr;
}

Platform* Runtime::GetPlatform() {
    return R().platform;
}
const RuntimeOptions& Runtime::Options() {
    return R().options;
}
bool Runtime::QuitRequested() {
    return R().quit;
}
void Runtime::RequestQuit() {
    R().quit = true;
}
void Runtime::SetKeyHandler(std::function<void(const std::string&)> fn) {
    R().onKey = std::move(fn);
}
void Runtime::SetTextHandler(std::function<void(const std::string&)> fn) {
    R().onText = std::move(fn);
}
int Runtime::AddPauseListener(std::function<void(bool)> fn) {
    auto& r = R();
    r.pauseListeners.emplace_back(r.nextPauseId, std::move(fn));
    // Returns the id just stored and moves on, so a removed listener's id is not handed to the
    // next one.
    return r.nextPauseId++;
}
void Runtime::RemovePauseListener(int id) {
    auto& l = R().pauseListeners;
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->first != id) continue;
        l.erase(it);
        // erase invalidates the iterator, so the loop must end here; an unknown id falls through
        // and changes nothing.
        return;
    }
}
void Runtime::ReportPause(bool paused) {
    // A copy: a listener may add or remove listeners.
    auto listeners = R().pauseListeners;
    // Since the copy is walked, a listener removed during this round is still called, and one
    // added waits for the next.
    for (auto& [id, fn] : listeners)
        if (fn) fn(paused);
}
const DrawContext::Stats& Runtime::LastDrawStats() {
    return R().ctx.GetStats();
}
double Runtime::LastUpdateMs() {
    return R().updateMs;
}
double Runtime::LastRenderMs() {
    return R().renderMs;
}
DrawContext& Runtime::Context() {
    return R().ctx;
}

Vec2 Runtime::ScreenToCanvas(Vec2 px) {
    Vec2 vp = Canvas::Viewport();
    float s = vp.x / 1080.0f; // the viewport is letterboxed to the reference aspect
    if (s <= 0) s = 1;
    // Screen y grows downward and canvas y upward. In a 540x960 viewport s is 0.5, so pixel (270,
    // 240) becomes (540, 1440).
    return {px.x / s, (vp.y - px.y) / s};
}

void Runtime::Tick() {
    auto& r = R();
    double wall = r.platform ? r.platform->WallSeconds() : 0;
    // The first tick has no earlier reading to subtract, so it counts as a sixtieth of a second.
    double real = r.lastWall < 0 ? 1.0 / 60.0 : wall - r.lastWall;
    r.lastWall = wall;
    Time::BeginFrame(real);
    double t0 = r.platform ? r.platform->WallSeconds() : 0;
    // Input is handled before World::Step, so the logic sees this frame's events. They run in
    // arrival order, and a resize changes how later pointer positions in the same batch are
    // converted.
    if (r.platform) {
        r.events.clear();
        r.platform->PollEvents(r.events);
        for (auto& e : r.events) {
            switch (e.type) {
            case InputType::PointerDown:
                EventSystem::PointerDown(ScreenToCanvas(e.position), e.pointerId);
                break;
            case InputType::PointerMove:
                EventSystem::PointerMove(ScreenToCanvas(e.position), e.pointerId);
                break;
            case InputType::PointerUp:
                EventSystem::PointerUp(ScreenToCanvas(e.position), e.pointerId);
                break;
            case InputType::TextInput:
                // Calling an empty std::function throws, so an unset handler is skipped.
                if (r.onText) r.onText(e.text);
                break;
            case InputType::KeyDown:
                if (r.onKey) r.onKey(e.text);
                break;
            case InputType::Quit:
                r.quit = true;
                break;
            case InputType::Resized:
                SyncViewport();
                break;
            case InputType::Paused:
            case InputType::Resumed:
                ReportPause(e.type == InputType::Paused);
                break;
            }
        }
    }
    World::Step();
    Prefs::FlushIfDirty();
    // Covers event handling and the preferences flush as well as the world step.
    if (r.platform) r.updateMs = (r.platform->WallSeconds() - t0) * 1000.0;
}

void Runtime::Render(bool present) {
    auto& r = R();
    RenderBackend* rb = r.platform ? r.platform->Renderer() : nullptr;
    if (!rb || !r.options.render) return;
    double t0 = r.platform->WallSeconds();
    SyncViewport();
    rb->BeginFrame(r.options.clearColor);
    Vec2 vp = Canvas::Viewport();
    bool begun = false;
    for (Canvas* c : Canvas::All()) {
        if (!begun) {
            // The first canvas sets the scale for the whole batch, with the viewport height in its
            // units: 960 pixels at scale 0.5 are 1920. With no canvas the frame is only cleared.
            r.ctx.Begin(rb, c->ScaleFactor(), vp.y / c->ScaleFactor());
            begun = true;
        }
        c->Draw(r.ctx);
    }
    if (begun) r.ctx.End();
    if (present) rb->Present();
    // Taken after Present, so any wait in there counts as render time.
    r.renderMs = (r.platform->WallSeconds() - t0) * 1000.0;
}

void Runtime::Frame() {
    Tick();
    Render(true);
    auto& r = R();
    if (r.platform && !Time::FixedStep() && Time::TargetFrameRate() > 0) {
        double budget = 1.0 / Time::TargetFrameRate();
        // lastWall was set at the start of Tick, so logic and drawing both count: at 60 frames per
        // second, 10 ms spent leaves about 6.7 ms to sleep.
        double spent = r.platform->WallSeconds() - r.lastWall;
        if (spent < budget) r.platform->SleepSeconds(budget - spent);
    }
}

bool Runtime::CaptureFrame(Image& out) {
    auto& r = R();
    RenderBackend* rb = r.platform ? r.platform->Renderer() : nullptr;
    if (!rb) return false;
    bool wasRender = r.options.render;
    // Render returns early when rendering is off, so it is switched on for this one call and then
    // restored.
    r.options.render = true;
    Render(false);
    r.options.render = wasRender;
    // The pixels are read before Present, while the frame is still readable; Present follows even
    // when the read fails.
    bool ok = rb->ReadPixels(out);
    rb->Present();
    return ok;
}

bool Runtime::SavePng(const std::string& path) {
    Image img;
    if (!CaptureFrame(img)) {
        Log::Warning("No frame to save for {0}", path);
        return false;
    }
    // A successful capture implies a platform, so the pointer needs no check here.
    return R().platform->EncodePng(path, img);
}

} // namespace engine

#include "engine/sdl/SdlPlatform.h"

#include "engine/core/Log.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int kWindowW = 540, kWindowH = 960;
constexpr int kHeadlessW = 720, kHeadlessH = 1280;
} // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    if (!p->Init(options)) return nullptr;
    return p;
}

bool SdlPlatform::Init(const SdlPlatformOptions& o) {
    headless_ = o.headless;
    // An SDL_VIDEODRIVER set in the environment still wins (dummy works as well).
    if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL merges its own render commands only by default when no driver is named; always merge.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error("SDL video init failed: {0}", SDL_GetError());
        return false;
    }
    videoUp_ = true;
    startCounter_ = SDL_GetPerformanceCounter();
    counterPeriod_ = 1.0 / double(SDL_GetPerformanceFrequency());

    int w = o.width > 0 ? o.width : (headless_ ? kHeadlessW : kWindowW);
    int h = o.height > 0 ? o.height : (headless_ ? kHeadlessH : kWindowH);
    Uint32 flags = headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                               h, flags);
    if (!window_) {
        Log::Error("Cannot open a {0}x{1} window: {2}", w, h, SDL_GetError());
        return false;
    }
    if (!headless_) SDL_SetWindowMinimumSize(window_, 90, 160);
    std::string name = o.renderer.empty() && headless_ ? "software" : o.renderer;
    // "software-sdl": the software renderer with SDL's own triangle filler instead of ours.
    sdlFiller_ = name == kSdlFillerName;
    if (sdlFiller_) name = "software";
    fonts_ = std::make_unique<SdlFontBackend>();
    if (o.beforeRenderer) {
        int pw = 0, ph = 0;
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
        o.beforeRenderer(*this, pw, ph);
    }
    if (!CreateRenderer(name, o.vsync && !headless_)) return false;

    render_ = std::make_unique<SdlRenderBackend>(renderer_);
    if (sdlFiller_) render_->SetOwnRaster(false);
    IMG_Init(IMG_INIT_PNG);
    SDL_StopTextInput(); // desktop SDL starts with text input on; fields turn it on when focused
    UpdateViewport();
    Log::Info("SDL platform: {0} renderer, {1}x{2} output, viewport {3}x{4}", RendererName(),
              outputW_, outputH_, viewport_.w, viewport_.h);
    return true;
}

static int RenderDriverIndex(const std::string& name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

bool SdlPlatform::CreateRenderer(const std::string& name, bool vsync) {
    int index = -1;
    if (!name.empty()) {
        index = RenderDriverIndex(name);
        if (index < 0) Log::Warning("Renderer {0} is not available; using another", name);
    }
    // Headless runs fall back to software, the renderer that gives the same pixels anywhere.
    const int fallback = headless_ ? RenderDriverIndex("software") : -1;
    if (index < 0) index = fallback;
    const Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Left alone, SDL backs a software renderer's window surface with a GL texture, which loads
    // the whole GL stack for nothing when headless.
    if (index >= 0 && index == RenderDriverIndex("software"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, index, flags);
    if (!renderer_ && index != fallback) {
        Log::Warning("Renderer {0} failed ({1}); using another", name, SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, fallback, flags);
    }
    if (!renderer_) Log::Error("Cannot create a renderer: {0}", SDL_GetError());
    return renderer_ != nullptr;
}

SdlPlatform::~SdlPlatform() {
    fonts_.reset();
    render_.reset(); // its textures go before the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(kSubsystems);
    // Audio may still hold SDL; shut it all only when nothing else does.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string SdlPlatform::RendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    const std::string name = info.name;
    return name == "software" && render_ && !render_->OwnRaster() ? kSdlFillerName : name;
}

void SdlPlatform::UpdateViewport() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    pixelScale_ = {ww > 0 ? float(outputW_) / float(ww) : 1.0f,
                   wh > 0 ? float(outputH_) / float(wh) : 1.0f};
    viewport_ = Letterbox::Fit(outputW_, outputH_);
    render_->SetViewport(viewport_, outputW_, outputH_);
}

bool SdlPlatform::DecodeImage(const std::string& path, Image& out) {
    return SdlImage::Decode(path, out);
}

bool SdlPlatform::EncodePng(const std::string& path, const Image& image) {
    return SdlImage::EncodePng(path, image);
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, out);
    // Checked every frame: a move to a screen of another density changes the output size
    // without a resize of the window.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow != outputW_ || oh != outputH_) {
        UpdateViewport();
        InputEvent e;
        e.type = InputType::Resized;
        e.position = render_->ViewportSize();
        out.push_back(e);
    }
}

Vec2 SdlPlatform::FingerPosition(float nx, float ny) const {
    // Touch coordinates are normalised to the window.
    return {nx * float(outputW_) - float(viewport_.x), ny * float(outputH_) - float(viewport_.y)};
}

int SdlPlatform::PointerForFinger(int64_t fingerId, bool claim) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == fingerId) return int(i) + 1;
    if (!claim) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i]) {
            fingers_[i] = fingerId;
            return int(i) + 1;
        }
    }
    fingers_.push_back(fingerId);
    return int(fingers_.size());
}

void SdlPlatform::ReleaseFinger(int64_t fingerId) {
    for (auto& f : fingers_)
        if (f == fingerId) f.reset();
}

static void Push(std::vector<InputEvent>& out, InputType type, Vec2 pos, int pointer) {
    InputEvent e;
    e.type = type;
    e.position = pos;
    e.pointerId = pointer;
    out.push_back(std::move(e));
}

void SdlPlatform::Translate(const SDL_Event& ev, std::vector<InputEvent>& out) {
    switch (ev.type) {
    case SDL_QUIT:
        Push(out, InputType::Quit, {}, 0);
        break;
    case SDL_WINDOWEVENT: {
        // Minimised, hidden or out of focus is the game in the background; restored, shown or
        // focused again brings it back. The several events of one change make one report.
        Uint8 w = ev.window.event;
        bool away = w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED ||
                    w == SDL_WINDOWEVENT_HIDDEN;
        bool back = w == SDL_WINDOWEVENT_FOCUS_GAINED || w == SDL_WINDOWEVENT_RESTORED ||
                    w == SDL_WINDOWEVENT_SHOWN;
        if ((away && !paused_) || (back && paused_)) {
            paused_ = away;
            Push(out, away ? InputType::Paused : InputType::Resumed, {}, 0);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        Push(
            out, ev.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp,
            Letterbox::ToViewport({float(ev.button.x), float(ev.button.y)}, pixelScale_, viewport_),
            0);
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        Push(
            out, InputType::PointerMove,
            Letterbox::ToViewport({float(ev.motion.x), float(ev.motion.y)}, pixelScale_, viewport_),
            0);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // touch copies of the mouse
        int pointer = PointerForFinger(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (pointer < 0) break; // a finger that went down before we started listening
        InputType type = ev.type == SDL_FINGERDOWN ? InputType::PointerDown
                         : ev.type == SDL_FINGERUP ? InputType::PointerUp
                                                   : InputType::PointerMove;
        Push(out, type, FingerPosition(ev.tfinger.x, ev.tfinger.y), pointer);
        if (ev.type == SDL_FINGERUP) ReleaseFinger(ev.tfinger.fingerId);
        break;
    }
    case SDL_TEXTINPUT: {
        InputEvent e;
        e.type = InputType::TextInput;
        e.text = ev.text.text;
        out.push_back(std::move(e));
        break;
    }
    case SDL_KEYDOWN: {
        const char* name = SDL_GetKeyName(ev.key.keysym.sym);
        if (ev.key.repeat || !name || !*name) break; // one press is one event
        InputEvent e;
        e.type = InputType::KeyDown;
        e.text = name;
        out.push_back(std::move(e));
        break;
    }
    default:
        break;
    }
}

void SdlPlatform::StartTextInput() {
    SDL_StartTextInput();
}
void SdlPlatform::StopTextInput() {
    SDL_StopTextInput();
}

double SdlPlatform::WallSeconds() const {
    return double(SDL_GetPerformanceCounter() - startCounter_) * counterPeriod_;
}

CalendarDate SdlPlatform::LocalDate() const {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::string SdlPlatform::DefaultDataFolder() const {
    char* path = SDL_GetPrefPath("Nomcast", "Nomcast");
    if (!path) {
        Log::Warning("No per-user data folder ({0}; is HOME set?); using nomcast-data",
                     SDL_GetError());
        return "nomcast-data";
    }
    std::string folder = path;
    SDL_free(path);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

float SdlPlatform::ScreenDensity() const {
    float dpi = 0;
    if (!headless_ &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0)
        return dpi;
    return 160.0f;
}

} // namespace engine

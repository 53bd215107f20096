#pragma once
// The desktop and headless platform on SDL2: one window, one renderer, fonts, images and input.
// Windowed play is a portrait, resizable, high-DPI window with the canvas letterboxed to 9:16;
// headless runs use the offscreen video driver and the software renderer, which is deterministic.
// Audio is opened separately (SdlAudio); this class initialises only video and events.
#include "engine/core/Platform.h"
#include "engine/sdl/SdlFontBackend.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlPlatform;

struct SdlPlatformOptions {
    bool headless = false;
    // 0 picks the default: a 540x960 window (in points) or a 720x1280 headless target (pixels).
    int width = 0, height = 0;
    bool vsync = true; // windowed only; benchmarks turn it off
    // "software", "opengl", ... Empty: SDL's choice when windowed, "software" when headless.
    std::string renderer;
    std::string title = "Nomcast";
    // Runs once the window is open and the fonts are up, before the renderer starts (with the
    // window's size in pixels): for text work the first frame needs that needs no renderer.
    std::function<void(SdlPlatform&, int widthPx, int heightPx)> beforeRenderer;
};

class SdlPlatform final : public Platform {
public:
    // Null (after logging why) when SDL cannot open a window or a renderer.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    RenderBackend* Renderer() override { return render_.get(); }
    FontBackend* Fonts() override { return fonts_->Ready() ? fonts_.get() : nullptr; }
    bool DecodeImage(const std::string& path, Image& out) override;
    bool EncodePng(const std::string& path, const Image& image) override;
    // Pointer positions are viewport pixels; a size change also yields Resized with the new
    // viewport size in position.
    void PollEvents(std::vector<InputEvent>& out) override;
    void StartTextInput() override;
    void StopTextInput() override;
    double WallSeconds() const override;
    CalendarDate LocalDate() const override;
    std::string DefaultDataFolder() const override;
    float ScreenDensity() const override;

    // Translates one SDL event (PollEvents feeds every queued event through here).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    SdlRenderBackend& Render() { return *render_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* NativeRenderer() const { return renderer_; }
    // SDL's renderer name; "software-sdl" for the software renderer with SDL's triangle filler.
    std::string RendererName() const;
    static constexpr const char* kSdlFillerName = "software-sdl";
    bool Headless() const override { return headless_; }

private:
    SdlPlatform() = default;
    bool Init(const SdlPlatformOptions& options);
    bool CreateRenderer(const std::string& name, bool vsync);
    void UpdateViewport();
    Vec2 FingerPosition(float nx, float ny) const;
    int PointerForFinger(int64_t fingerId, bool claim);
    void ReleaseFinger(int64_t fingerId);

    bool headless_ = false;
    bool sdlFiller_ = false;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> render_;
    std::unique_ptr<SdlFontBackend> fonts_;
    RectI viewport_;
    int outputW_ = 0, outputH_ = 0;
    Vec2 pixelScale_{1, 1};
    uint64_t startCounter_ = 0;
    double counterPeriod_ = 0;
    // Touches get pointer ids 1.. by slot; the mouse is pointer 0.
    std::vector<std::optional<int64_t>> fingers_;
    bool paused_ = false; // the last reported background state
};

} // namespace engine

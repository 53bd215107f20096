#pragma once
// Loads the GL libraries that SDL's opengl renderer is about to load, on a worker, while the main
// thread opens SDL's video. Under Mesa most of the renderer's start is the dynamic loader mapping
// and relocating the GL driver and the code generator it links (40 ms of a 100 ms renderer
// start under Xvfb); loaded beside the video start, SDL's own dlopen calls later find the
// libraries in place and only count a reference.
//
// The loader holds one lock for a whole dlopen, so anything the main thread loads meanwhile waits
// for it: start the worker once SDL's event subsystem is up (its first init loads the D-Bus
// library), not before. The libraries are opened with the flags their real openers use and stay
// loaded for the life of the process, as they would once SDL had opened them.
#include <string>
#include <thread>
#include <vector>

namespace engine {

class GlDriverPreload {
public:
    GlDriverPreload() = default;
    ~GlDriverPreload() { Join(); }
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

    // Whether a window about to open with `renderer` ("" is SDL's choice, opengl first) goes
    // through X11's GL: a display is set and no other video driver is asked for.
    static bool WorthIt(const std::string& renderer);

    // Starts loading on a worker; does nothing when a load is already under way.
    void Start();
    // Waits for the worker; the libraries it could not open are simply left to SDL.
    void Join();

    // Mesa's driver for a vendor library that lives in `vendorDir`: the first folder of
    // `driversPath` (LIBGL_DRIVERS_PATH, colon-separated) when set, else the dri/ folder beside
    // it. Every Mesa driver name links the same file, so the software one serves any GPU too.
    // Empty when there is nowhere to look.
    static std::string MesaDriverPath(const char* driversPath, const std::string& vendorDir);

    // What the last load opened, by the name it was opened with (for tests and logs).
    const std::vector<std::string>& Loaded() const { return loaded_; }

private:
    void Load();

    std::thread worker_;
    std::vector<std::string> loaded_;
};

} // namespace engine

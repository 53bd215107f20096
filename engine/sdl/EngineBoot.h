#pragma once
// Brings the engine up for the executable, the benchmarks and scenario tests: platform (a window,
// or headless offscreen with the software renderer), data folder and prefs, asset roots, audio,
// the frame runtime and the per-frame hooks of tweens and audio.
#include "engine/core/Platform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct BootOptions {
    bool headless = false;
    bool render = true;  // false: no drawing at all (long headless runs)
    std::string dataDir; // empty: the platform's per-user folder
    uint64_t seed = 12345;
    std::string audio; // "" (device, or dummy when headless), "dummy", "disk", "none"
    // Headless: mix in game time at the fixed step and write the sound to this WAV file.
    std::string audioOut;
    int width = 0, height = 0; // 0: platform default
    std::string renderer;      // "software", "opengl", or empty
    bool vsync = true;
    std::vector<std::string> assetRoots; // empty: the build's generated assets, then the sources
    // Nothing is created or written in the data folder (reading a save for a report).
    bool readOnly = false;
    // Hold an advisory lock on the data folder: Start fails when another process holds it, so two
    // games never write one save.
    bool lockDataFolder = false;
    // Open the sound device only after the first frame is on screen (a window shows sooner;
    // what plays before then is silent, and looping music carries over to the device).
    bool audioAfterFirstFrame = false;
    // Sprites of the first screen: their atlas pages decode on worker threads while the window
    // and the renderer come up.
    std::vector<std::string> firstScreenSprites;
    // Texts of the first screen (on a canvas of the default reference resolution): their
    // glyphs render while the renderer starts, so the first frame only uploads them.
    std::vector<TextSample> firstScreenTexts;
    // Bytes of atlas page textures to keep (0: every page drawn stays a texture).
    size_t textureBudget = 0;
    // Runs on this thread early in Start, before the workers below start (and, in a window, after
    // SDL's first init): for a block of heap to fault in beside the window's start.
    std::function<void()> beforeWorkers;
    // Runs on a worker thread while the window and the renderer come up; Start returns after it.
    // For loading that needs neither the screen nor prefs (catalogues and tables into their
    // registries): it must not touch what the main thread uses meanwhile (SDL, the scene tree).
    std::function<void()> besideWindow;
};

class EngineBoot {
public:
    static bool Start(const BootOptions& options);
    static void Stop();
    static Platform* GetPlatform();
    static const BootOptions& Options();
    static std::vector<std::string> DefaultAssetRoots();
};

} // namespace engine

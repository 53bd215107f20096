#pragma once
// Brings the engine up for the executable, the benchmarks and scenario tests: platform (a window,
// or headless offscreen with the software renderer), data folder and prefs, asset roots, audio,
// the frame runtime and the per-frame hooks of tweens and audio.
#include "engine/core/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct BootOptions {
    bool headless = false;
    bool render = true;  // false: no drawing at all (long headless runs)
    std::string dataDir; // empty: the platform's per-user folder
    uint64_t seed = 12345;
    std::string audio;         // "" (device, or dummy when headless), "dummy", "disk", "none"
    int width = 0, height = 0; // 0: platform default
    std::string renderer;      // "software", "opengl", or empty
    bool vsync = true;
    std::vector<std::string> assetRoots; // empty: the build's generated assets, then the sources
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

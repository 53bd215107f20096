#pragma once
// The executable's command line and modes (play, --script, --demo, --frames, --dump-tree, ...).
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

struct AppOptions {
    bool headless = false;
    bool noRender = false;
    std::string dataDir;
    uint64_t seed = 12345;
    std::string script;
    std::string shots;
    int frames = -1;
    bool dumpTree = false;
    std::string demo;
    std::string audio;
    std::string audioOut; // headless: the game time's sound written to this WAV file
    std::string renderer;
    int width = 0, height = 0;
    bool auditContent = false;
    int autoplay = 0;
    double monkey = 0;
    std::string benchScene;
    std::string ads;
    std::string remoteConfig;
    bool printSave = false;
};

int Main(int argc, char** argv);

// The game scene's builder (the screens of every mode), for demos that start inside it.
void BuildGamePlayScene(engine::Scene& scene);

// Modes that later parts of the game provide (autoplay, monkey, audit, bench scenes). Each returns
// an exit code; unset ones report that the mode is not available.
struct ModeHooks {
    std::function<void(const AppOptions&)> startGame; // builds the game's first scene
    std::function<int(const AppOptions&)> autoplay;
    std::function<int(const AppOptions&)> monkey;
    std::function<int(const AppOptions&)> auditContent;
    std::function<int(const AppOptions&)> benchScene;
    std::function<int(const AppOptions&)> printSave;  // reads the save on disk, changes nothing
    std::vector<std::string> firstScreenSprites;      // what the game's first frame shows
    std::vector<engine::TextSample> firstScreenTexts; // and the texts it shows
    // Loading that needs no screen, run on a worker while the window opens (BootOptions).
    std::function<void()> besideWindow;
};
ModeHooks& Modes();

// What scenario scripts read from the game: texts of objects and the save tree.
struct RunnerHooks {
    std::function<std::optional<std::string>(engine::GameObject*)> readText;
    std::function<std::optional<nlohmann::json>()> readSave;
    // Puts a value into the save tree by JSON pointer and writes it; false when the tree
    // would not load that way.
    std::function<bool(const std::string& pointer, const nlohmann::json& value)> writeSave;
    // What the screen on show breaks of the rules every layout keeps, one line a fault.
    std::function<std::vector<std::string>()> layoutFaults;
};
RunnerHooks& Hooks();

} // namespace app

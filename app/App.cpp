#include "app/App.h"
#include "app/ProcessStart.h"
#include "app/StartHeap.h"

#include "app/demos/Demo.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sdl/EngineBoot.h"
#include "engine/ui/Runtime.h"
#include "services/Services.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace app {

ModeHooks& Modes() {
    static ModeHooks m;
    return m;
}

namespace {
// Atlas page textures kept at once; pages drawn longest ago go first. The hub draws from about
// 55 MB of pages and a live session from about 75 MB (every page it draws stays while it does).
constexpr size_t kTextureBudget = 64u << 20;
// Heap faulted in while the window opens: the first screen's pages and glyphs (StartHeap.h).
constexpr size_t kStartHeap = 24u << 20;

StartHeap& Heap() {
    static StartHeap heap;
    return heap;
}

// Start-up is measured on the game itself: from process start to the first frame on screen,
// printed once by a run in a window.
void FirstFrame() {
    engine::Runtime::Frame();
    std::printf("first_frame_ms=%.1f\n", MsSinceProcessStart());
    std::fflush(stdout);
    Heap().Release();
}

void RunFrames(int n, bool window) {
    for (int i = 0; i < n && !engine::Runtime::QuitRequested(); ++i) {
        if (i == 0 && window)
            FirstFrame();
        else
            engine::Runtime::Frame();
    }
}

int RunScript(const AppOptions& o) {
    auto text = engine::FileSystem::ReadFile(o.script);
    if (!text) {
        std::printf("FAIL: cannot read script %s\n0 passed, 1 failed\n", o.script.c_str());
        return 2;
    }
    ScenarioRunner::Hooks hooks;
    // Headless scripts draw only the frames they photograph: logic does not depend on drawing,
    // and skipping it makes long scenarios many times faster.
    if (o.headless)
        hooks.frame = [] { engine::Runtime::Tick(); };
    else
        hooks.frame = [] { engine::Runtime::Frame(); };
    hooks.frameSeconds = [] {
        return engine::Time::FixedStep() ? engine::Time::FixedStepSeconds() : 1.0f / 60.0f;
    };
    hooks.saveShot = [](const std::string& path) { return engine::Runtime::SavePng(path); };
    auto& h = Hooks();
    if (h.readText) hooks.readText = h.readText;
    if (h.readSave) hooks.readSave = h.readSave;
    if (h.writeSave) hooks.writeSave = h.writeSave;
    if (h.layoutFaults) hooks.layoutFaults = h.layoutFaults;
    ScenarioRunner runner(hooks, o.shots);
    return runner.Run(*text, o.script);
}
} // namespace

RunnerHooks& Hooks() {
    static RunnerHooks h;
    return h;
}

int Main(int argc, char** argv) {
    AppOptions o;
    CLI::App cli{"Nomcast: feed the streamer, cook, shop and grow your channel."};
    // Repeated options take the last value: the command line overrides a script's own arguments.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_flag("--headless", o.headless,
                 "No window: offscreen video, dummy audio, fixed 60 Hz step");
    cli.add_flag("--no-render", o.noRender, "Skip all drawing (long headless runs)");
    cli.add_option("--data-dir", o.dataDir, "Folder for the save file and settings");
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--script", o.script, "Run a scenario script and exit with its result");
    cli.add_option("--shots", o.shots,
                   "Folder for screenshots (scripts' shot command, demos, autoplay)");
    cli.add_option("--frames", o.frames, "Run this many frames, then exit");
    cli.add_flag("--dump-tree", o.dumpTree,
                 "Print the active object tree with paths before exiting");
    cli.add_option(
        "--demo", o.demo, "Open a demo scene: " + [] {
            std::string names;
            for (auto& [n, f] : Demos())
                names += (names.empty() ? "" : ", ") + n;
            return names.empty() ? std::string("none built") : names;
        }());
    cli.add_option("--audio", o.audio, "Audio driver: dummy, disk or none (default: the device)");
    cli.add_option("--audio-out", o.audioOut,
                   "Headless: mix the sound in game time and write it to this WAV file");
    cli.add_option("--renderer", o.renderer,
                   "SDL renderer: software, opengl or software-sdl (SDL's own triangle filler)");
    cli.add_option("--width", o.width, "Window or headless target width in pixels");
    cli.add_option("--height", o.height, "Window or headless target height in pixels");
    cli.add_flag("--audit-content", o.auditContent,
                 "List every asset the code or data asks for that is missing");
    cli.add_option("--autoplay", o.autoplay,
                   "Play N whole runs by itself and print one line per run");
    cli.add_option("--monkey", o.monkey, "Send random input for this many seconds of game time");
    cli.add_option("--bench-scene", o.benchScene,
                   "Run a reference scene (A or B) and print frame times");
    cli.add_option("--ads", o.ads, "Ad stand-in outcome: fill, nofill, fail or slow");
    cli.add_option("--remote-config", o.remoteConfig, "Remote configuration values file");
    cli.add_flag("--print-save", o.printSave,
                 "Print the level, experience and coins of the save in the data folder");
    CLI11_PARSE(cli, argc, argv);

    // A script's "#!args ..." line comes first, as if typed before the command line, so a
    // scenario runs by hand exactly as ctest runs it.
    if (!o.script.empty()) {
        std::vector<std::string> extra;
        std::string error;
        if (auto text = engine::FileSystem::ReadFile(o.script);
            text && !ScenarioArguments(*text, extra, error)) {
            std::printf("FAIL: %s: #!args: %s\n0 passed, 1 failed\n", o.script.c_str(),
                        error.c_str());
            return 2;
        }
        if (!extra.empty()) {
            std::vector<std::string> args{argv[0]};
            args.insert(args.end(), extra.begin(), extra.end());
            args.insert(args.end(), argv + 1, argv + argc);
            std::vector<char*> raw;
            for (auto& a : args)
                raw.push_back(a.data());
            o = AppOptions{};
            cli.clear();
            CLI11_PARSE(cli, static_cast<int>(raw.size()), raw.data());
        }
    }

    auto& m = Modes();
    if (!o.benchScene.empty()) {
        if (!m.benchScene) return std::fprintf(stderr, "bench scenes are not built in\n"), 2;
        return m.benchScene(o);
    }

    engine::BootOptions b;
    b.headless = o.headless;
    b.render = !o.noRender;
    b.dataDir = o.dataDir;
    b.seed = o.seed;
    b.audio = o.audio;
    b.audioOut = o.audioOut;
    b.renderer = o.renderer;
    b.width = o.width;
    b.height = o.height;
    // A save report reads the folder without touching it; a game holds the folder for itself.
    b.readOnly = o.printSave;
    b.lockDataFolder = !o.printSave && !o.auditContent;
    const bool playing = !o.printSave && !o.auditContent && o.demo.empty() && m.startGame;
    // In a window the first frame goes up before the sound device opens (it can take a tenth
    // of a second); headless runs keep their recorded or dummy audio from the start.
    b.audioAfterFirstFrame = !o.headless;
    if (playing) {
        b.firstScreenSprites = m.firstScreenSprites;
        b.firstScreenTexts = m.firstScreenTexts;
        b.besideWindow = m.besideWindow;
    }
    b.textureBudget = kTextureBudget;
    // Only for a run that puts its first frame up in a window, whose FirstFrame releases it.
    const bool window = !o.headless && !o.noRender && !o.printSave && !o.auditContent &&
                        o.autoplay <= 0 && o.monkey <= 0 && o.script.empty();
    // Taken once SDL has forked what it forks at start (EngineBoot.h), so that no page of it is
    // shared copy-on-write when the first textures are carved from it.
    if (window) b.beforeWorkers = [] { Heap().Warm(kStartHeap); };
    const bool started = engine::EngineBoot::Start(b);
    Heap().Ready();
    if (!started) return Heap().Release(), 1;
    if (!services::ConfigureFromCommandLine(o.ads, o.remoteConfig))
        std::fprintf(stderr, "unknown --ads mode '%s'; ads fill\n", o.ads.c_str());

    int rc = 0;
    if (o.printSave) {
        rc = m.printSave ? m.printSave(o) : (std::fprintf(stderr, "no save reader built in\n"), 2);
    } else if (o.auditContent) {
        rc = m.auditContent ? m.auditContent(o)
                            : (std::fprintf(stderr, "no content audit built in\n"), 2);
    } else {
        if (!o.demo.empty()) {
            auto it = Demos().find(o.demo);
            if (it == Demos().end()) {
                std::fprintf(stderr, "unknown demo '%s'\n", o.demo.c_str());
                engine::EngineBoot::Stop();
                return 2;
            }
            it->second();
        } else if (m.startGame) {
            m.startGame(o);
        } else if (!Demos().empty()) {
            Demos().begin()->second();
        }
        if (o.autoplay > 0) {
            rc = m.autoplay ? m.autoplay(o)
                            : (std::fprintf(stderr, "autoplay is not built in\n"), 2);
        } else if (o.monkey > 0) {
            rc = m.monkey ? m.monkey(o) : (std::fprintf(stderr, "the monkey is not built in\n"), 2);
        } else if (!o.script.empty()) {
            rc = RunScript(o);
        } else if (o.frames >= 0) {
            RunFrames(o.frames, !o.headless);
            if (!o.shots.empty()) {
                engine::FileSystem::CreateDirectories(o.shots);
                std::string name = o.demo.empty() ? "frame" : o.demo;
                engine::Runtime::SavePng(engine::FileSystem::Join(o.shots, name + ".png"));
            }
        } else if (o.headless) {
            RunFrames(600, false);
        } else {
            FirstFrame();
            while (!engine::Runtime::QuitRequested())
                engine::Runtime::Frame();
        }
    }
    Heap().Release(); // runs that drew no frame
    if (o.dumpTree) DumpTree(std::cout);
    engine::EngineBoot::Stop();
    return rc;
}

} // namespace app

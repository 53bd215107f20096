// nomcast --autoplay N: plays N whole cooking runs from the home screen by itself, through the
// real screens and pointer input, and prints one line per run. A screen that does not move on in
// time is reported with the seed and where the tree was, and the run exits non-zero.
#include "app/App.h"
#include "app/autoplay/Driver.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "core/DataManager.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Runtime.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

namespace app::autoplay {
// CanteenPlayer.cpp: which of the canteen's screens is on show ("canteen-tray", ...), empty when
// the canteen is not; a canteen day ends on "canteen-results" rather than the results screen.
std::string CanteenView();
} // namespace app::autoplay

namespace {
using namespace app::autoplay;

class Shots {
public:
    explicit Shots(std::string dir) : dir_(std::move(dir)) {
        if (!dir_.empty()) engine::FileSystem::CreateDirectories(dir_);
    }
    bool Wants(const std::string& name) const { return !dir_.empty() && !taken_.count(name); }
    // The first time a view has been on show for a moment, one picture of it.
    void Offer(const std::string& name, double shownFor) {
        if (dir_.empty() || shownFor < 1.0 || taken_.count(name)) return;
        taken_.insert(name);
        char file[64];
        std::snprintf(file, sizeof file, "%02zu-%s.png", taken_.size(), name.c_str());
        std::string path = engine::FileSystem::Join(dir_, file);
        if (engine::Runtime::SavePng(path)) std::printf("shot: %s\n", path.c_str());
    }

private:
    std::string dir_;
    std::set<std::string> taken_;
};

std::string ViewName(const ScreenRow* s) {
    if (auto* ad = engine::SceneManager::Find("//HouseAdOverlay"); ad && ad->ActiveInHierarchy())
        return "ad";
    if (auto* r = engine::SceneManager::Find("//ReviewDialog"); r && r->ActiveInHierarchy())
        return "review";
    if (std::string canteen = CanteenView(); !canteen.empty()) return canteen;
    return ScreenName(s);
}

void PrintProgress(const char* prefix, const Progress& p) {
    std::printf("%slevel %d exp %d coins %d\n", prefix, p.level, p.exp, p.coins);
}

int Stuck(const app::AppOptions& o, const ScreenRow* s, double since, const Driver& d) {
    std::printf("autoplay STUCK on %s for %.1f game s (seed %llu)\n  active: %s\n", ScreenName(s),
                d.GameSeconds() - since, static_cast<unsigned long long>(o.seed),
                ActivePath().c_str());
    for (auto& h : d.History())
        std::printf("  input: %s\n", h.c_str());
    std::fflush(stdout);
    return 3;
}

int Autoplay(const app::AppOptions& o) {
    auto wallStart = std::chrono::steady_clock::now();
    Driver d({.draw = !(o.headless && o.shots.empty())});
    Player player(d, o.seed);
    player.onSpend = [](int price) {
        std::printf("spend %d\n", price); // before the tap: a crash may land either side
        std::fflush(stdout);
    };
    Shots shots(o.shots);
    const ScreenRow* last = nullptr;
    std::string lastView;
    double screenSince = d.GameSeconds(), viewSince = screenSince, runStart = 0;
    double firstRunStart = -1;
    bool started = false, sawResults = false;
    int runs = 0;
    while (runs < o.autoplay) {
        const ScreenRow* s = CurrentScreen();
        if (s != last) last = s, screenSince = d.GameSeconds();
        std::string view = ViewName(s);
        if (view != lastView) lastView = view, viewSince = d.GameSeconds();
        // A view seen for the first time is looked at for a moment before it is photographed.
        if (shots.Wants(view) && d.GameSeconds() - viewSince < 1.0) {
            d.Frame();
            continue;
        }
        shots.Offer(view, d.GameSeconds() - viewSince);
        if (IsScreen(s, &UIManager::_homePanel) && !started) {
            if (auto p = CurrentProgress()) {
                started = true;
                runStart = firstRunStart = d.GameSeconds();
                PrintProgress("autoplay start: ", *p);
                std::fflush(stdout);
            }
        }
        if (IsScreen(s, &UIManager::_finishedPanel) || CanteenView() == "canteen-results")
            sawResults = true;
        if (IsScreen(s, &UIManager::_homePanel) && sawResults) {
            sawResults = false;
            ++runs;
            auto p = CurrentProgress().value_or(Progress{});
            std::printf("run %d: level %d exp %d coins %d game %.1f s\n", runs, p.level, p.exp,
                        p.coins, d.GameSeconds() - runStart);
            std::fflush(stdout);
            runStart = d.GameSeconds();
        }
        // Nothing on show counts as the loading screen does.
        bool playable = !s || s->play;
        double timeout = s ? s->timeout : LoadingScreen().timeout;
        if (playable && d.GameSeconds() - screenSince > timeout) return Stuck(o, s, screenSince, d);
        if (!playable) {
            std::printf("autoplay left the cooking run for a screen it does not play: %s "
                        "(seed %llu)\n  active: %s\n",
                        s->name, static_cast<unsigned long long>(o.seed), ActivePath().c_str());
            return 3;
        }
        if (engine::Runtime::QuitRequested()) return 2;
        player.Step(); // at least one frame
    }
    DataManager* save = RunningSave();
    if (save && save->HasUnsavedChanges()) {
        std::printf("autoplay: the last change could not be written to %s\n",
                    save->dataPath.c_str());
        return 4;
    }
    double game = d.GameSeconds() - firstRunStart;
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("autoplay: %d runs, %.1f game s in %.2f wall s (%.2f runs/s, %.0fx real time)\n",
                runs, game, wall, runs / std::max(wall, 1e-6), game / std::max(wall, 1e-6));
    if (auto p = CurrentProgress()) PrintProgress("autoplay end: ", *p);
    std::fflush(stdout);
    return 0;
}

[[maybe_unused]] const bool registered = [] {
    app::Modes().autoplay = Autoplay;
    return true;
}();

} // namespace

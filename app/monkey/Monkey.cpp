// nomcast --monkey SECONDS --seed N: random taps, drags and holds for SECONDS of game time,
// mostly on what a finger can use on the screen on show, with now and then a player's move so
// the whole run (and whatever the random touches open) is reached. The ad stand-in switches
// between filling, no fill and failures as it goes. Every frame the invariants are checked; any
// violation prints the seed and the last inputs and exits 1.
#include "app/App.h"
#include "app/autoplay/Driver.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "app/monkey/MonkeyChecks.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Runtime.h"
#include "services/HouseAdMediation.h"
#include "services/Services.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <random>

namespace {
using namespace app::autoplay;
using engine::GameObject;
using engine::Vec2;

// The ad stand-in's outcome, changed every few seconds of game time.
class AdWeather {
public:
    static constexpr double Period = 15;

    void Update(double now) {
        int phase = static_cast<int>(now / Period) % 4;
        if (phase == phase_) return;
        phase_ = phase;
        ++changes_;
        auto ads =
            std::dynamic_pointer_cast<services::HouseAdMediation>(services::Services::Mediation());
        if (!ads) return;
        using Load = services::FormatScript::Load;
        for (auto f : {services::AdFormat::AppOpen, services::AdFormat::Interstitial,
                       services::AdFormat::Rewarded, services::AdFormat::Banner,
                       services::AdFormat::Native}) {
            auto& s = ads->Script(f);
            s.LoadResult = phase == 1 ? Load::NoFill : phase == 2 ? Load::Error : Load::Fill;
            s.DisplayFails = phase == 3;
        }
    }
    int Changes() const { return changes_; }

private:
    int phase_ = -1;
    int changes_ = 0;
};

class Monkey {
public:
    explicit Monkey(const app::AppOptions& o)
        : o_(o), d_({.draw = !o.headless}), guide_(d_, o.seed * 2654435761u + 1), rng_(o.seed),
          checks_(o.noRender) {}

    int Run() {
        std::optional<std::string> failure;
        d_.onFrame = [&] {
            if (!failure) failure = checks_.EveryFrame();
            if (!failure) failure = checks_.BannerStrip(d_.Pressed());
            ++screens_[ScreenName(CurrentScreen())];
        };
        double start = d_.GameSeconds(), nextDisk = start + 60;
        while (!failure && d_.GameSeconds() - start < o_.monkey) {
            if (engine::Runtime::QuitRequested()) break;
            weather_.Update(d_.GameSeconds() - start);
            Move();
            if (!failure && d_.GameSeconds() >= nextDisk) {
                failure = checks_.CompareWithDisk();
                nextDisk += 60;
            }
        }
        if (d_.Pressed()) d_.Release();
        if (!failure) failure = checks_.CompareWithDisk();
        if (failure) return Report(*failure);
        std::printf("monkey: %.0f game s, %d moves (%d guided), %d disk checks, %d ad switches, "
                    "%d expected errors; seed %llu\n",
                    d_.GameSeconds() - start, moves_, guided_, checks_.DiskChecks(),
                    weather_.Changes(), checks_.ExpectedErrors(),
                    static_cast<unsigned long long>(o_.seed));
        for (auto& [name, frames] : screens_)
            std::printf("  screen %s: %d frames\n", name.c_str(), frames);
        std::printf("monkey: ok\n");
        std::fflush(stdout);
        return 0;
    }

private:
    double Uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng_);
    }
    size_t Index(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    Vec2 RandomPoint() {
        return {static_cast<float>(Uniform(0, 1080)), static_cast<float>(Uniform(0, 1920))};
    }

    // Somewhere a finger would go: mostly what can be touched, sometimes anywhere.
    Vec2 Aim() {
        std::vector<GameObject*> targets;
        for (auto* scene :
             {engine::SceneManager::ActiveScene(), engine::SceneManager::PersistentScene()})
            if (scene)
                for (auto& r : scene->Roots())
                    CollectTouchables(r.get(), targets);
        // The way home from a session ends the run; touched now and then, not every other move,
        // so the later screens of a run are reached too.
        if (Uniform(0, 1) < 0.9)
            std::erase_if(targets, [](GameObject* g) {
                return g->Name().find("Setting") != std::string::npos;
            });
        Vec2 p = RandomPoint();
        if (!targets.empty() && Uniform(0, 1) < 0.85) CenterOf(targets[Index(targets.size())], p);
        return p;
    }

    void Move() {
        ++moves_;
        double r = Uniform(0, 1);
        if (r < 0.45) {
            ++guided_;
            guide_.Step();
            return;
        }
        Vec2 p = Aim();
        if (r < 0.75) {
            d_.Tap(p);
        } else if (r < 0.9) {
            Vec2 to = Uniform(0, 1) < 0.5 ? Aim() : RandomPoint();
            d_.Drag(p, to, static_cast<float>(Uniform(0.1, 0.8)));
        } else {
            d_.Press(p);
            d_.Hold(static_cast<float>(Uniform(0.3, 2.5)));
            d_.Release();
        }
        d_.Wait(static_cast<float>(Uniform(0.02, 0.4)));
    }

    int Report(const std::string& failure) {
        if (d_.Pressed()) engine::EventSystem::PointerUp(d_.Pointer());
        std::printf("monkey FAILED after %.1f game s (seed %llu): %s\n  screen: %s\n  active: %s\n",
                    d_.GameSeconds(), static_cast<unsigned long long>(o_.seed), failure.c_str(),
                    ScreenName(CurrentScreen()), ActivePath().c_str());
        for (auto& h : d_.History())
            std::printf("  input: %s\n", h.c_str());
        std::fflush(stdout);
        return 1;
    }

    const app::AppOptions& o_;
    Driver d_;
    Player guide_;
    std::mt19937_64 rng_;
    MonkeyChecks checks_;
    AdWeather weather_;
    std::map<std::string, int> screens_;
    int moves_ = 0, guided_ = 0;
};

int RunMonkey(const app::AppOptions& o) {
    Monkey m(o);
    return m.Run();
}

[[maybe_unused]] const bool registered = [] {
    app::Modes().monkey = RunMonkey;
    return true;
}();

} // namespace

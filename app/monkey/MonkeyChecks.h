#pragma once
// The monkey's invariants, checked every frame: coins never below zero, the level inside the
// level table, the run cache agreeing with the screen on show, and no error in the log beyond
// the ones a run is known to log, nothing a finger can press resting under the banner. Once a
// minute of game time the save on disk is read back in a second DataManager and compared with the
// one in memory.
#include "app/autoplay/Driver.h"
#include "app/autoplay/Screens.h"
#include "engine/core/Log.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app::autoplay {

class MonkeyChecks {
public:
    // drawless: --no-render, where no atlas page is decoded and every sprite asked for is
    // reported missing; those of sprites the atlas holds are expected then.
    explicit MonkeyChecks(bool drawless);
    ~MonkeyChecks(); // takes its log sink away
    MonkeyChecks(const MonkeyChecks&) = delete;
    MonkeyChecks& operator=(const MonkeyChecks&) = delete;

    // The first violation found this frame, if any.
    std::optional<std::string> EveryFrame();
    // Twice a second of game time, while the finger is up and one screen is on show by itself:
    // nothing a finger can press rests under the banner (what stays put between two looks).
    std::optional<std::string> BannerStrip(bool pointerDown);
    std::optional<std::string> CompareWithDisk();

    int DiskChecks() const { return diskChecks_; }
    int ExpectedErrors() const { return expectedErrors_; }

    // Errors the game logs in normal play and why they are fine (matched as substrings).
    bool Expected(const std::string& text) const;

private:
    std::optional<std::string> CheckRunCache(const ScreenRow* s) const;
    void OnLog(const engine::LogLine& line);

    std::vector<std::string> unexpected_;
    int expectedErrors_ = 0;
    int diskChecks_ = 0;
    int maxLevel_ = 0;
    bool drawless_ = false;
    std::set<std::string> atlasSprites_;
    int bannerFrames_ = 0;
    std::vector<std::string> underBanner_; // what the last look found
};

} // namespace app::autoplay

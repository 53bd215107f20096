/*
 * Reports the first broken rule as a text, or nothing when the rules hold. Errors arrive through
 * the log sink at the moment they are logged and wait in a list until EveryFrame picks them up;
 * the other checks read the game's state when they are called. BannerStrip also remembers its last
 * look, so its result depends on earlier calls.
 */
#include "app/monkey/MonkeyChecks.h"

#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/LevelSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"
#include "ui/BannerSafeArea.h"

#include <fmt/format.h>

#include <algorithm>

namespace app::autoplay {

MonkeyChecks::MonkeyChecks(bool drawless) : drawless_(drawless) {
    // Without a level table maxLevel_ is 0, and EveryFrame then checks the lower bound alone.
    if (auto table = LevelSO::Load()) maxLevel_ = table->MaxLevel().value_or(0);
    if (drawless_)
        if (auto index = engine::AssetStore::LoadJson("atlas/atlas.json");
            index && index->contains("sprites") && (*index)["sprites"].is_object())
            for (auto& [name, rect] : (*index)["sprites"].items())
                atlasSprites_.insert(name);
    // The sink holds this object's address, which is why the class cannot be copied and the
    // destructor takes the sink away.
    engine::Log::SetSink([this](const engine::LogLine& l) { OnLog(l); });
}

MonkeyChecks::~MonkeyChecks() {
    engine::Log::SetSink(nullptr);
}

bool MonkeyChecks::Expected(const std::string& text) const {
    if (!drawless_) return false;
    if (text.starts_with("Atlas page could not be decoded")) return true;
    constexpr std::string_view missing = "Asset not found: ";
    // What follows the prefix must be exactly a sprite name from the atlas; another missing asset
    // still counts as a failure.
    return text.starts_with(missing) && atlasSprites_.count(text.substr(missing.size()));
}

void MonkeyChecks::OnLog(const engine::LogLine& line) {
    if (line.level != engine::LogLevel::Error) return;
    if (Expected(line.text))
        ++expectedErrors_;
    else
        unexpected_.push_back(line.text);
}

namespace {
// With no UIManager there is no settled screen to judge, so that counts as running too and the
// callers skip their screen checks.
bool CurtainRunning() {
    if (!UIManager::HasInstance()) return true;
    auto* t = UIManager::Instance()->Transition();
    return t && t->IsRunning();
}

} // namespace

std::optional<std::string> MonkeyChecks::CheckRunCache(const ScreenRow* s) const {
    return s && s->check ? s->check() : std::nullopt;
}

std::optional<std::string> MonkeyChecks::EveryFrame() {
    if (!unexpected_.empty()) {
        std::string text = unexpected_.front();
        // One error is enough to fail the run, so the others waiting are dropped.
        unexpected_.clear();
        return "error logged: " + text;
    }
    if (auto p = CurrentProgress()) {
        if (p->coins < 0) return fmt::format("coins below zero: {}", p->coins);
        if (p->level < 1 || (maxLevel_ > 0 && p->level > maxLevel_))
            return fmt::format("level {} outside the table (1..{})", p->level, maxLevel_);
        if (p->exp < 0) return fmt::format("experience below zero: {}", p->exp);
    }
    int shown = 0;
    const ScreenRow* s = CurrentScreen(&shown);
    // While a curtain or a swap has two screens up, the cache is between them.
    if (shown == 1 && !CurtainRunning()) return CheckRunCache(s);
    return std::nullopt;
}

std::optional<std::string> MonkeyChecks::BannerStrip(bool pointerDown) {
    // Looks once in 30 calls. A fault first seen at call 30 is reported at call 60 if its
    // description is still the same; a look that finds the finger down or the screen unsettled
    // forgets it, and the count of two starts over.
    if (++bannerFrames_ < 30) return std::nullopt;
    bannerFrames_ = 0;
    int shown = 0;
    CurrentScreen(&shown);
    auto* ad = engine::SceneManager::Find("//HouseAdOverlay");
    if (pointerDown || shown != 1 || CurtainRunning() || (ad && ad->ActiveInHierarchy())) {
        underBanner_.clear();
        return std::nullopt;
    }
    std::vector<std::string> now;
    for (const auto& i : BannerSafeArea::Intruders())
        now.push_back(BannerSafeArea::Describe(i));
    for (const auto& fault : now)
        if (std::find(underBanner_.begin(), underBanner_.end(), fault) != underBanner_.end())
            return fault;
    underBanner_ = std::move(now);
    return std::nullopt;
}

std::optional<std::string> MonkeyChecks::CompareWithDisk() {
    DataManager* running = RunningSave();
    if (!running) return std::nullopt;
    ++diskChecks_;
    if (running->HasUnsavedChanges())
        return "the save in memory has changes the last write could not store";
    DataManager second; // a fresh reader with the game's key
    auto bytes = engine::FileSystem::ReadFile(running->dataPath);
    if (!bytes) return "the save file " + running->dataPath + " cannot be read";
    UserSavegame onDisk;
    std::string error;
    if (!DataManager::ParseSave(*bytes, second.KEY, onDisk, error))
        return "the save file does not load: " + error;
    std::string a = onDisk.ToJson(), b = running->Savegame().ToJson();
    if (a != b) {
        // The index of the first difference, or the shorter text's length when one is the start of
        // the other. The excerpt begins 40 characters earlier: a difference at 100 shows 60 to
        // 139, one at 25 starts at 0.
        size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
        size_t from = at > 40 ? at - 40 : 0;
        return fmt::format("the save on disk differs from memory at {}: disk '{}' memory '{}'", at,
                           a.substr(from, 80), b.substr(from, 80));
    }
    return std::nullopt;
}

} // namespace app::autoplay

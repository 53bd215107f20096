/*
 * Keeps the state of the current run: a dish list searched by cook mode, and the mode picked by
 * CurrentIndexMode. Set looks through Find before appending, so a mode appears once and keeps its
 * place when its dish is replaced.
 */
#include "core/DataCache.h"

#include "engine/core/Log.h"

#include <algorithm>

void LiveItemMap::Set(CookMode mode, LiveDish dish) {
    if (auto* d = Find(mode)) {
        *d = std::move(dish);
        return;
    }
    // Appending can move the entries, so pointers from an earlier Find must not be kept across
    // Set.
    entries_.emplace_back(mode, std::move(dish));
}

LiveDish* LiveItemMap::Find(CookMode mode) {
    for (auto& e : entries_)
        if (e.first == mode) return &e.second;
    return nullptr;
}

const LiveDish* LiveItemMap::Find(CookMode mode) const {
    for (auto& e : entries_)
        if (e.first == mode) return &e.second;
    return nullptr;
}

bool LiveItemMap::Remove(CookMode mode) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == mode; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

CookMode DataCache::CurrentCookMode() {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (CurrentIndexMode < 0 || static_cast<size_t>(CurrentIndexMode) >= CookModes.size()) {
        engine::Log::Error("No cook mode at index {0} of {1}", CurrentIndexMode, CookModes.size());
        return CookMode::chicken;
    }
    return CookModes[static_cast<size_t>(CurrentIndexMode)];
}

void DataCache::Reset() {
    IsLevelUp = false;
    LiveStreamMode = ::LiveStreamMode::Cook;
    LiveItems.Clear();
    CookModes.clear();
    CurrentIndexMode = 0;
    SupermarketItems.clear();
}

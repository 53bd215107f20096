#pragma once
// State of one mode run carried between screens (not saved). Catalogue records are shared
// read-only data assets, held here by shared pointer so a catalogue reload cannot leave the run
// pointing at freed records.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct MukbangItemSO;
struct DecorItemSO;
struct SupermarketItemSO;

enum class LiveStreamMode : int32_t { Cook = 0, Mukbang = 1, Canteen = 2 };
enum class CookMode : int32_t { chicken = 0, noodle = 1, water = 2 };

// A finished dish: the edible item and its chosen ingredients, in the order they were chosen.
using LiveDish = std::pair<std::shared_ptr<const MukbangItemSO>,
                           std::vector<std::shared_ptr<const DecorItemSO>>>;

// The dishes of a run by cook mode. Iterates in the order the dishes were first stored (the
// cooking order), not by mode number: the live table places them in that order.
class LiveItemMap {
public:
    using Entry = std::pair<CookMode, LiveDish>;

    // Replaces the dish of that mode in place, or appends it.
    void Set(CookMode mode, LiveDish dish);
    LiveDish* Find(CookMode mode);
    const LiveDish* Find(CookMode mode) const;
    bool Contains(CookMode mode) const { return Find(mode) != nullptr; }
    bool Remove(CookMode mode);
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

class DataCache {
public:
    static inline bool IsLevelUp = false;
    static inline ::LiveStreamMode LiveStreamMode = ::LiveStreamMode::Cook;
    static inline LiveItemMap LiveItems;
    static inline std::vector<CookMode> CookModes;
    static inline int32_t CurrentIndexMode = 0;
    static inline std::vector<std::shared_ptr<const SupermarketItemSO>> SupermarketItems;

    // CookModes[CurrentIndexMode]; logs an error and answers chicken when the index is outside
    // the list.
    static CookMode CurrentCookMode();
    // Back to the state at program start (tests).
    static void Reset();
};

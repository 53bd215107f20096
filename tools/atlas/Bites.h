#pragma once
// Bite steps of an edible item. From its whole drawing (and an optional leftover or empty drawing)
// the tool makes the item's picture list, ordered from eaten to whole:
//   [<item>_99 leftover]  <item>_1 ... <item>_<steps> (the whole item)  [<item>_0 sealed box]
// <item>_k keeps k of `steps` parts of the item. "bite" items lose round mouthfuls from one side;
// "level" items (drinks, bowls, open bags) show the level sinking toward their empty drawing.
#include "engine/core/Platform.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace atlas {

enum class BiteMode { Bite, Level };

// <item>.bites.json
struct BiteManifest {
    int steps = 1;         // pictures from the whole item down to its last morsel
    bool leftover = false; // <item>_left.svg stays on the table as <item>_99
    bool boxed = false;    // <item>_box.svg is the sealed picture <item>_0
    BiteMode mode = BiteMode::Bite;
    std::optional<float> fromDegrees; // side eaten first (0 right, 90 top); seeded when absent
    std::array<uint8_t, 3> crumb{243, 220, 176};   // inside colour shown along a bite
    std::optional<std::array<uint8_t, 3>> surface; // "level": tint of the sinking surface line
};

constexpr int kMaxSteps = 20;

// Parses and checks a manifest; on failure returns false and says why.
bool ParseManifest(const nlohmann::json& j, BiteManifest& out, std::string& error);
// Item names are lower-case words joined by '_' and must not end in a number (that is the
// step suffix).
bool IsValidItemName(const std::string& name);
std::vector<std::string> StepNames(const std::string& item, const BiteManifest& manifest);

// 64-bit FNV-1a of the item name: the seed of its bite positions.
uint64_t NameSeed(const std::string& name);

// The picture with `kept` of `steps` parts left (1 <= kept < steps). `pixelScale` is atlas pixels
// per reference unit, so outlines and bite sizes match at every scale.
// `shadow` (may be null) is the drawing's shadow alone: it is never bitten and shows where the
// item is gone.
engine::Image CutBites(const engine::Image& whole, const engine::Image* shadow,
                       const std::string& item, int kept, const BiteManifest& manifest,
                       float pixelScale);
// Same for "level" items: `empty` must have the size of `full`.
engine::Image LowerLevel(const engine::Image& full, const engine::Image& empty, int kept,
                         const BiteManifest& manifest, float pixelScale);

} // namespace atlas

/*
 * Turns the edible-item kinds into names and checks stored numbers before they become enum values.
 * Emotions and sounds run without gaps, so a range test and a table suffice, while ToolCase skips
 * 2 and is matched value by value.
 */
#include "core/EmotionType.h"

#include <array>

namespace {
// Indexed by the enum's number, so the order must follow EmotionType. A missing entry would still
// compile and leave an empty name at the end.
constexpr std::array<std::string_view, kEmotionTypeCount> kEmotionNames = {
    "None",  "Blow",  "Burp",     "Cool",    "Cute",  "Demon", "Drink", "Drooling", "Freeze",
    "Fresh", "Happy", "Licklips", "Rainbow", "Relax", "Shock", "Sour",  "Spicy"};
constexpr std::array<std::string_view, kSoundTypeCount> kSoundNames = {
    "Non",     "Drink",    "Eat",   "Noodle", "Crunchy", "Snack", "Candy",
    "Cornice", "Stickice", "Thigh", "Wing",   "Slurp",   "Open"};
} // namespace

// The range test guards the table read: 16 gives "Spicy", 17 gives "?".
std::string_view ToString(EmotionType type) {
    auto i = static_cast<int32_t>(type);
    return i >= 0 && i < kEmotionTypeCount ? kEmotionNames[i] : "?";
}

std::string_view ToString(SoundType type) {
    auto i = static_cast<int32_t>(type);
    return i >= 0 && i < kSoundTypeCount ? kSoundNames[i] : "?";
}

std::string_view ToString(ToolCase type) {
    switch (type) {
    case ToolCase::Tool:
        return "Tool";
    case ToolCase::Drink:
        return "Drink";
    case ToolCase::Nothing:
        return "Nothing";
    }
    // Reached for numbers that are no enumerator, such as 2.
    return "?";
}

std::optional<EmotionType> EmotionTypeFromInt(int32_t value) {
    if (value < 0 || value >= kEmotionTypeCount) return std::nullopt;
    return static_cast<EmotionType>(value);
}

std::optional<SoundType> SoundTypeFromInt(int32_t value) {
    if (value < 0 || value >= kSoundTypeCount) return std::nullopt;
    return static_cast<SoundType>(value);
}

std::optional<ToolCase> ToolCaseFromInt(int32_t value) {
    if (value == 0 || value == 1 || value == 3) return static_cast<ToolCase>(value);
    return std::nullopt;
}

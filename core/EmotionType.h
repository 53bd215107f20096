#pragma once
// Kinds shared by every edible item: the streamer's reaction, the bite sound family and how the
// item is held to the mouth. The numbers are stored in the data assets and must never change.
#include <cstdint>
#include <optional>
#include <string_view>

enum class EmotionType : int32_t {
    None = 0,
    Blow = 1,
    Burp = 2,
    Cool = 3,
    Cute = 4,
    Demon = 5,
    Drink = 6,
    Drooling = 7,
    Freeze = 8,
    Fresh = 9,
    Happy = 10,
    Licklips = 11,
    Rainbow = 12,
    Relax = 13,
    Shock = 14,
    Sour = 15,
    Spicy = 16
};

enum class SoundType : int32_t {
    Non = 0,
    Drink = 1,
    Eat = 2,
    Noodle = 3,
    Crunchy = 4,
    Snack = 5,
    Candy = 6,
    Cornice = 7,
    Stickice = 8,
    Thigh = 9,
    Wing = 10,
    Slurp = 11,
    Open = 12
};

// There is no value 2.
enum class ToolCase : int32_t { Tool = 0, Drink = 1, Nothing = 3 };

constexpr int32_t kEmotionTypeCount = 17;
constexpr int32_t kSoundTypeCount = 13;

// The value's name as written in the code ("Happy"), or "?" for a number outside the kind (data
// assets may hold any number).
std::string_view ToString(EmotionType type);
std::string_view ToString(SoundType type);
std::string_view ToString(ToolCase type);

// A stored number of the kind, or none when the kind has no such value.
std::optional<EmotionType> EmotionTypeFromInt(int32_t value);
std::optional<SoundType> SoundTypeFromInt(int32_t value);
std::optional<ToolCase> ToolCaseFromInt(int32_t value);

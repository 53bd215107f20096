#pragma once
// Renders recipes into mono samples. Everything is seeded, so a recipe always gives the same
// samples, bit for bit.
#include "tools/sfx/Recipe.h"

#include <cstdint>
#include <vector>

namespace sfx {

struct Level {
    double Seconds = 0;
    double Peak = 0; // linear, 1 = full scale
    double Rms = 0;
    double PeakDb() const;
    double RmsDb() const;
};

// Normalised to the recipe's peak level; loops wrap their tails into their start so they
// repeat without a seam, one-shots get short fades at both ends.
std::vector<float> Render(const Recipe& recipe);
std::vector<int16_t> Quantise(const std::vector<float>& samples);
Level Measure(const std::vector<float>& samples, int rate);

} // namespace sfx

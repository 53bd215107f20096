#pragma once
// The one seedable random source. Range(int,int) excludes the upper bound; Range(float,float)
// includes both bounds.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]
    static float Range(float minInclusive, float maxInclusive);
    static float Value(); // [0, 1]
    static std::mt19937_64& Engine();
};

} // namespace engine

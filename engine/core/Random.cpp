/*
 * Draws random numbers from one shared 64-bit Mersenne Twister, built on first use from g_seed and
 * restarted by Seed, so the same seed and the same order of draws, including those made through
 * Engine, repeat the same results.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t g_seed = 12345;
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(g_seed);
    return gen;
}
} // namespace

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    Gen().seed(seed);
}
uint64_t Random::CurrentSeed() {
    return g_seed;
}
std::mt19937_64& Random::Engine() {
    return Gen();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the full int range spans 4294967295, which an int can't
    // hold.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Gen()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits over [0, 2^24] inclusive so both ends can come out.
    uint64_t bits = Gen()() % ((1ull << 24) + 1);
    float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

} // namespace engine

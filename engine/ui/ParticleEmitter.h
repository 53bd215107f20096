#pragma once
// A tiny particle emitter for sparkles, steam and crumbs: particles born at a rate and in bursts
// inside a small area, each with a lifetime, a speed in a direction cone, gravity, a spin, and a
// size and colour that move from start to end over its life. Drawn as quads of a sprite (or of
// plain colour without one) in the emitter's own space. Seeded, so headless runs repeat exactly.
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct ParticleSettings {
    float rate = 10;                       // particles per second while playing
    Vec2 lifetime{0.8f, 1.2f};             // seconds, min..max
    Vec2 speed{80, 160};                   // units per second
    float direction = 90;                  // degrees, 90 = up
    float spread = 30;                     // half-angle of the cone, degrees
    Vec2 gravity{0, -200};                 // units per second squared
    Vec2 spawnArea{0, 0};                  // size of the box particles are born in
    Vec2 startSize{24, 24}, endSize{8, 8}; // min..max at birth (x..y), and at death (x..y)
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Vec2 spin{-90, 90}; // degrees per second
    int maxParticles = 200;
    bool useUnscaledTime = false;
};

class ParticleEmitter : public Graphic {
public:
    ParticleSettings settings;

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; } // no new particles; the live ones finish
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    void Burst(int count);
    size_t ParticleCount() const { return particles_.size(); }
    void SetSeed(uint32_t seed) { rng_ = seed ? seed : 1; }
    // Advances the simulation (Update calls it with the frame time).
    void Simulate(float dt);

    void Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) override;
    bool HitTest(Vec2) const override { return false; }
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1, rotation = 0, spin = 0, size0 = 0, size1 = 0;
    };
    float Rand(float lo, float hi);
    void Spawn();

    std::shared_ptr<const Sprite> sprite_;
    std::vector<Particle> particles_;
    bool playing_ = true;
    float carry_ = 0; // fractional particles owed by the rate
    uint32_t rng_ = 0x9E3779B9u;
};

} // namespace engine

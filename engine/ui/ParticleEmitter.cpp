/*
 * Simulates and draws a pool of short-lived quads. Update passes the frame time to Simulate, which
 * moves the live particles, drops the expired ones and then turns the rate into births through
 * Burst and Spawn; Populate turns what is left into quads. Randomness comes from rng_ through
 * Rand, so the order of Rand calls is part of a seeded run's result.
 */
#include "engine/ui/ParticleEmitter.h"

#include "engine/core/Time.h"

#include <cmath>

namespace engine {

float ParticleEmitter::Rand(float lo, float hi) {
    // xorshift32: small, fast and the same on every machine.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits over 2^24 - 1 give t from 0 to 1, both ends possible.
    float t = (rng_ >> 8) / 16777215.0f;
    return lo + (hi - lo) * t;
}

void ParticleEmitter::Spawn() {
    const auto& s = settings;
    // A full pool returns before any Rand call, so a refused birth leaves the random sequence
    // untouched.
    if (static_cast<int>(particles_.size()) >= s.maxParticles) return;
    Particle p;
    p.pos = {Rand(-0.5f, 0.5f) * s.spawnArea.x, Rand(-0.5f, 0.5f) * s.spawnArea.y};
    float angle = (s.direction + Rand(-s.spread, s.spread)) * kDeg2Rad;
    float speed = Rand(s.speed.x, s.speed.y);
    p.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Populate divides age by life, so life must stay above zero.
    p.life = std::max(0.01f, Rand(s.lifetime.x, s.lifetime.y));
    p.rotation = Rand(0, 360);
    p.spin = Rand(s.spin.x, s.spin.y);
    p.size0 = Rand(s.startSize.x, s.startSize.y);
    p.size1 = Rand(s.endSize.x, s.endSize.y);
    particles_.push_back(p);
}

void ParticleEmitter::Burst(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += settings.gravity * dt;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before the births below, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_ || settings.rate <= 0) return;
    carry_ += settings.rate * dt;
    // Whole particles are born and the fraction waits: rate 100 at dt 0.016 owes 1.6, so one is
    // born and 0.6 stays in carry_.
    int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    Burst(n);
}

void ParticleEmitter::Update() {
    Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleEmitter::Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) {
    if (particles_.empty() || tint.a <= 0) return;
    engine::Rect uv = sprite_ ? sprite_->uv : engine::Rect{0, 0, 1, 1};
    TextureId tex = sprite_ ? sprite_->DrawTexture() : 0;
    Vec2 uvs[4] = {
        {uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
    for (auto& p : particles_) {
        float t = Clamp01(p.age / p.life);
        float half = Lerp(p.size0, p.size1, t) * 0.5f;
        engine::Color c = engine::Color::Lerp(settings.startColor, settings.endColor, t) * tint;
        if (c.a <= 0 || half <= 0) continue;
        float r = p.rotation * kDeg2Rad, cs = std::cos(r) * half, sn = std::sin(r) * half;
        Vec2 ax{cs, sn}, ay{-sn, cs};
        // The corners must keep the order of uvs: bottom-left, top-left, top-right, bottom-right
        // before rotation.
        Vec2 corners[4] = {world.Apply(p.pos - ax - ay), world.Apply(p.pos - ax + ay),
                           world.Apply(p.pos + ax + ay), world.Apply(p.pos + ax - ay)};
        ctx.AddQuad(tex, corners, uvs, c);
    }
}

// Live particles and carry_ are not copied, but rng_ is, so the copy continues the same random
// sequence.
std::unique_ptr<Component> ParticleEmitter::Clone() const {
    auto c = std::make_unique<ParticleEmitter>();
    CopyGraphicTo(*c);
    c->settings = settings;
    c->sprite_ = sprite_;
    c->playing_ = playing_;
    c->rng_ = rng_;
    return c;
}

} // namespace engine

/*
 * Solves the damped spring in closed form and turns one time step into four factors, which Step
 * applies to offset and velocity. Compute picks the solution by damping ratio: above 1 two fading
 * exponentials, below 1 a fading sine and cosine, close to 1 the limit between them. The factors
 * depend on time step, frequency and ratio alone, so one result can move several values that share
 * these.
 */
#include "ui/SpringMotion.h"

#include <cmath>

namespace {

// Needs zeta above 1, so that zb is positive and can be divided by. For w 1 and zeta 1.25, zb is
// 0.75 and the two exponents z1 and z2 are -2 and -0.5 per second.
SpringMotion OverDamped(float dt, float w, float zeta) {
    const float za = -w * zeta;
    const float zb = w * std::sqrt(zeta * zeta - 1.0f);
    const float z1 = za - zb, z2 = za + zb;
    const float e1 = std::exp(z1 * dt), e2 = std::exp(z2 * dt);
    const float invTwoZb = 1.0f / (2.0f * zb);
    const float e1OverTwoZb = e1 * invTwoZb, e2OverTwoZb = e2 * invTwoZb;
    const float z1e1OverTwoZb = z1 * e1OverTwoZb, z2e2OverTwoZb = z2 * e2OverTwoZb;
    SpringMotion m;
    m.PosPos = e1OverTwoZb * z2 - z2e2OverTwoZb + e2;
    m.PosVel = -e1OverTwoZb + e2OverTwoZb;
    m.VelPos = (z1e1OverTwoZb - z2e2OverTwoZb + e2) * z2;
    m.VelVel = -z1e1OverTwoZb + z2e2OverTwoZb;
    return m;
}

// Needs zeta below 1, which keeps alpha, the frequency of the damped swing, above zero. For w 10
// and zeta 0.6, alpha is 8 and the swing fades at rate 6. At zeta 0 expTerm stays 1 and the swing
// doesn't fade.
SpringMotion UnderDamped(float dt, float w, float zeta) {
    const float omegaZeta = w * zeta;
    const float alpha = w * std::sqrt(1.0f - zeta * zeta);
    const float expTerm = std::exp(-omegaZeta * dt);
    const float cosTerm = std::cos(alpha * dt), sinTerm = std::sin(alpha * dt);
    const float invAlpha = 1.0f / alpha;
    const float expSin = expTerm * sinTerm, expCos = expTerm * cosTerm;
    const float expOmegaZetaSinOverAlpha = expTerm * omegaZeta * sinTerm * invAlpha;
    SpringMotion m;
    m.PosPos = expCos + expOmegaZetaSinOverAlpha;
    m.PosVel = expSin * invAlpha;
    m.VelPos = -expSin * alpha - omegaZeta * expOmegaZetaSinOverAlpha;
    m.VelVel = expCos - expOmegaZetaSinOverAlpha;
    return m;
}

// Both exponents meet at -w here, so dt times the exponential takes the place of the second
// solution and nothing is divided.
SpringMotion CriticallyDamped(float dt, float w) {
    const float expTerm = std::exp(-w * dt);
    const float timeExp = dt * expTerm;
    const float timeExpFreq = timeExp * w;
    SpringMotion m;
    m.PosPos = timeExpFreq + expTerm;
    m.PosVel = timeExp;
    m.VelPos = -w * timeExpFreq;
    m.VelVel = -timeExpFreq + expTerm;
    return m;
}

} // namespace

SpringMotion SpringMotion::Compute(float dt, float w, float zeta) {
    if (zeta < 0) zeta = 0; // a negative ratio has no damped motion, only NaN
    if (w < Epsilon) return {};
    // The band of Epsilon around 1 keeps zb and alpha off zero, where their inverses would blow
    // up.
    if (zeta > 1.0f + Epsilon) return OverDamped(dt, w, zeta);
    if (zeta < 1.0f - Epsilon) return UnderDamped(dt, w, zeta);
    return CriticallyDamped(dt, w);
}

void SpringMotion::Step(float& position, float& velocity, float equilibrium) const {
    // Taken before position changes, since both results are built from the old state.
    const float offset = position - equilibrium;
    const float v = velocity;
    position = offset * PosPos + v * PosVel + equilibrium;
    velocity = offset * VelPos + v * VelVel;
}

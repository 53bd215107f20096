#pragma once
// The exact step of a damped harmonic oscillator: from the frame time, an angular frequency and
// a damping ratio, four coefficients advance the offset from the rest value and the velocity.
// Exact means two steps of dt land where one step of 2 dt does, whatever the frame rate.
struct SpringMotion {
    // Identity: a frequency below Epsilon leaves position and velocity unchanged.
    float PosPos = 1, PosVel = 0, VelPos = 0, VelVel = 1;

    static constexpr float Epsilon = 0.0001f;

    static SpringMotion Compute(float deltaTime, float angularFrequency, float dampingRatio);
    // Moves position toward equilibrium by one step of the coefficients' frame time.
    void Step(float& position, float& velocity, float equilibrium) const;
};

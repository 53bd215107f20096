#pragma once
// The master bus's safety net: a peak limiter that never lets a sample above its ceiling
// (instant gain reduction, smooth recovery), so stacked effect onsets never reach full scale.
// Works on interleaved frames; one gain for all channels keeps the stereo image.
#include <cstddef>

namespace engine {

class MasterLimiter {
public:
    static constexpr float DefaultCeilingDb = -1.0f;

    explicit MasterLimiter(int sampleRate = 44100, float ceilingDb = DefaultCeilingDb,
                           float releaseSeconds = 0.08f);
    // In place; frames of `channels` samples each, full scale 1.
    void Process(float* samples, size_t frames, int channels);
    float Ceiling() const { return _ceiling; }
    float Gain() const { return _gain; }

private:
    float _ceiling;
    float _release; // per-sample recovery toward unity
    float _gain = 1.0f;
};

} // namespace engine

#pragma once
// The master bus's safety net: a look-ahead peak limiter that never lets the signal above its
// ceiling, between the samples included (the peaks a converter rebuilds are read at four times
// the rate), so stacked effect onsets never reach full scale. The gain eases down over the
// look-ahead before a peak instead of jumping at it, and recovers smoothly after. The output is
// the input delayed by Latency() frames. Works on interleaved frames; one gain for all channels
// keeps the stereo image.
#include <cstddef>
#include <vector>

namespace engine {

class MasterLimiter {
public:
    static constexpr float DefaultCeilingDb = -1.0f;
    static constexpr float DefaultLookaheadSeconds = 0.0015f;

    explicit MasterLimiter(int sampleRate = 44100, float ceilingDb = DefaultCeilingDb,
                           float releaseSeconds = 0.08f,
                           float lookaheadSeconds = DefaultLookaheadSeconds);
    // In place; frames of `channels` samples each, full scale 1. The channel count is fixed by
    // the first call.
    void Process(float* samples, size_t frames, int channels);
    // Frames between a sample going in and coming out.
    size_t Latency() const { return Taps + _lookahead; }
    float Ceiling() const { return _ceiling; }
    float Gain() const { return _gain; }

private:
    static constexpr int Taps = 8;   // interpolation taps each side of a point read
    static constexpr int Phases = 4; // reads per sample interval
    float Require(size_t m);         // the gain sample m may have, from its neighbourhood

    float _ceiling;
    float _release; // per-sample recovery toward unity
    size_t _lookahead;
    int _channels = 0;
    float _weights[Phases][2 * Taps] = {};
    std::vector<float> _in; // the last input frames, a ring of _mask + 1 frames
    // The lowest envelope of the last _lookahead + 1 frames: a queue of (frame, envelope) whose
    // envelopes rise from front to back, so the front is the lowest.
    struct Low {
        size_t frame;
        float envelope;
    };
    std::vector<Low> _lows; // a ring
    size_t _lowFront = 0, _lowCount = 0;
    std::vector<float> _smooth; // the last _lookahead + 1 held values, averaged
    double _smoothSum = 0;
    size_t _mask = 0;
    size_t _n = 0; // frames taken so far
    float _envelope = 1.0f, _lastInterval = 0.0f;
    float _gain = 1.0f; // applied to the frame that came out last
};

} // namespace engine

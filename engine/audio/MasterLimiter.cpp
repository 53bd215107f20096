#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MasterLimiter::MasterLimiter(int sampleRate, float ceilingDb, float releaseSeconds,
                             float lookaheadSeconds)
    : _ceiling(std::pow(10.0f, std::min(ceilingDb, 0.0f) / 20.0f)),
      _release(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) *
                                        float(std::max(sampleRate, 1000))))),
      _lookahead(size_t(std::max(
          1L, std::lround(std::max(lookaheadSeconds, 0.0f) * float(std::max(sampleRate, 1000)))))) {
    // Hann-windowed sinc: the value at m + p / Phases from x[m - Taps + 1] .. x[m + Taps].
    for (int p = 1; p < Phases; ++p) {
        for (int k = -Taps + 1; k <= Taps; ++k) {
            const double t = double(k) - double(p) / Phases;
            const double sinc = std::sin(M_PI * t) / (M_PI * t);
            const double window = 0.5 + 0.5 * std::cos(M_PI * t / (Taps + 1));
            _weights[p][k + Taps - 1] = float(sinc * window);
        }
    }
    _lows.assign(_lookahead + 2, Low{0, 1.0f});
    _smooth.assign(_lookahead + 1, 1.0f);
    _smoothSum = double(_smooth.size());
}

float MasterLimiter::Require(size_t m) {
    // Loudest point of the interval (m, m + 1) across the channels, read between the samples
    // from x[m - Taps + 1] .. x[m + Taps].
    float interval = 0.0f, sample = 0.0f;
    for (size_t c = 0; c < size_t(_channels); ++c) {
        auto at = [&](size_t k) { return _in[(k & _mask) * size_t(_channels) + c]; };
        sample = std::max(sample, std::abs(at(m)));
        for (int p = 1; p < Phases; ++p) {
            float v = 0.0f;
            for (int k = 0; k < 2 * Taps; ++k)
                v += _weights[p][k] * at(m + 1 + size_t(k) - size_t(Taps));
            interval = std::max(interval, std::abs(v));
        }
    }
    // Sample m bounds both intervals it ends and starts, so either neighbour's gain holds it.
    const float peak = std::max({sample, interval, _lastInterval});
    _lastInterval = interval;
    return peak > _ceiling ? _ceiling / peak : 1.0f;
}

void MasterLimiter::Process(float* samples, size_t frames, int channels) {
    if (!samples || channels <= 0) return;
    if (_channels == 0) {
        _channels = channels;
        size_t size = 1; // a power of two, so the ring wraps with a mask
        while (size < 2 * size_t(Taps) + _lookahead + 2)
            size *= 2;
        _mask = size - 1;
        _in.assign(size * size_t(channels), 0.0f);
    }
    const size_t latency = Latency();
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * size_t(channels);
        // In: frame n, cleaned of anything that is not a number. Counting from 2 Taps keeps
        // every index read below positive; the ring starts silent.
        const size_t n = _n++ + 2 * size_t(Taps);
        float* slot = &_in[(n & _mask) * size_t(_channels)];
        for (size_t c = 0; c < size_t(_channels); ++c)
            slot[c] = c < size_t(channels) && std::isfinite(frame[c]) ? frame[c] : 0.0f;
        // The neighbourhood of m is complete: what gain may it have?
        const size_t m = n - size_t(Taps);
        _envelope = std::min(Require(m), _envelope + (1.0f - _envelope) * _release);
        // Held at its lowest over the look-ahead, then eased over it: every window of both
        // covers the frame coming out, so it gets no more gain than it may have.
        const size_t ring = _lows.size();
        while (_lowCount > 0 && _lows[(_lowFront + _lowCount - 1) % ring].envelope >= _envelope)
            --_lowCount;
        _lows[(_lowFront + _lowCount++) % ring] = {m, _envelope};
        while (_lows[_lowFront].frame + _lookahead < m)
            _lowFront = (_lowFront + 1) % ring, --_lowCount;
        const float held = _lows[_lowFront].envelope;
        float& oldest = _smooth[m % _smooth.size()];
        _smoothSum += double(held) - double(oldest);
        oldest = held;
        _gain = std::min(float(_smoothSum / double(_smooth.size())), 1.0f);
        // Out: the frame that went in Latency() frames ago.
        const float* out = &_in[((n - latency) & _mask) * size_t(_channels)];
        for (size_t c = 0; c < size_t(channels); ++c)
            frame[c] = c < size_t(_channels) ? out[c] * _gain : 0.0f;
    }
}

} // namespace engine

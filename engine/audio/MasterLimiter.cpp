#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MasterLimiter::MasterLimiter(int sampleRate, float ceilingDb, float releaseSeconds)
    : _ceiling(std::pow(10.0f, std::min(ceilingDb, 0.0f) / 20.0f)),
      _release(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) *
                                        float(std::max(sampleRate, 1000))))) {}

void MasterLimiter::Process(float* samples, size_t frames, int channels) {
    if (!samples || channels <= 0) return;
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * size_t(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::isfinite(frame[c]) ? std::abs(frame[c]) : 0.0f);
        _gain += (1.0f - _gain) * _release;
        if (peak * _gain > _ceiling) _gain = _ceiling / peak;
        for (int c = 0; c < channels; ++c)
            frame[c] = std::isfinite(frame[c]) ? frame[c] * _gain : 0.0f;
    }
}

} // namespace engine

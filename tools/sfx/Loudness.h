#pragma once
// Loudness as a listener hears it: K-weighted mean square in LUFS (a high shelf for the head,
// a high-pass below 38 Hz), integrated over gated 400 ms blocks. Clips shorter than a block are
// one block. The synthesiser normalises by it; the mix check measures recordings with it.
#include <cstddef>
#include <vector>

namespace sfx {

constexpr double SilenceLufs = -120.0;

// The K-weighted copy of a mono signal.
std::vector<double> KWeighted(const std::vector<float>& x, int rate);
// Integrated loudness: 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU under the
// ungated level.
double IntegratedLufs(const std::vector<float>& x, int rate);
// Loudness of [from, to) seconds of an already weighted signal, ungated.
double WindowLufs(const std::vector<double>& weighted, int rate, double from, double to);
// Loudness range (LU): the spread of 3 s short-term levels between their 10th and 95th
// percentiles, after the same gating.
double LoudnessRange(const std::vector<float>& x, int rate);
double PeakDb(const std::vector<float>& x);
// The peak between the samples too (dBTP): the signal read at four times its rate through a
// windowed-sinc interpolator, as a converter would rebuild it.
double TruePeakDb(const std::vector<float>& x);

} // namespace sfx

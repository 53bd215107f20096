/*
 * Turns samples into loudness and peak figures. Signals first pass through two filters that weight
 * them for hearing, then are cut into overlapping blocks of mean squares, and quiet blocks are
 * gated out before the rest are averaged or ranked. Averages are taken over mean squares and
 * turned into LUFS last, since decibels can't be averaged as energy. The two peak functions work
 * on the raw samples and skip the weighting.
 */
#include "tools/sfx/Loudness.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {
constexpr double Pi = 3.14159265358979323846;

// Second-order filter with two values of memory, z1 and z2. The defaults pass the input through
// unchanged. Run must see the samples in order, and z1 must be updated before z2 because it needs
// the old z2.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Run has no a0 term, so the other five coefficients are divided by it here.
Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0, q.b1 = b1 / a0, q.b2 = b2 / a0, q.a1 = a1 / a0, q.a2 = a2 / a0;
    return q;
}

// The lower limit keeps log10 away from zero. A full-scale sine has mean square 0.5, which gives
// -0.691 - 3.01 = -3.70.
double ToLufs(double meanSquare) {
    return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : SilenceLufs;
}

// Mean squares of blocks of `block` seconds every `step` seconds (one block for short input).
std::vector<double> Blocks(const std::vector<double>& w, int rate, double block, double step) {
    std::vector<double> out;
    const size_t n = std::max<size_t>(size_t(block * rate), 1), hop = size_t(step * rate);
    if (w.empty()) return out;
    // Short input is divided by its own length, not by n, so a short clip isn't counted as quieter
    // for the missing part.
    if (w.size() <= n) {
        double s = 0;
        for (double v : w)
            s += v * v;
        out.push_back(s / double(w.size()));
        return out;
    }
    // Only whole blocks count; a shorter tail is left out. One second at 48000 with 0.4 and 0.1 s
    // gives n = 19200, hop = 4800 and 7 blocks. The minimum step of 1 keeps the loop moving when
    // hop is 0.
    for (size_t at = 0; at + n <= w.size(); at += std::max<size_t>(hop, 1)) {
        double s = 0;
        for (size_t i = at; i < at + n; ++i)
            s += w[i] * w[i];
        out.push_back(s / double(n));
    }
    return out;
}

// Blocks above the absolute gate and within `relative` LU of their mean.
std::vector<double> Gated(const std::vector<double>& blocks, double relative) {
    std::vector<double> kept;
    for (double b : blocks)
        if (ToLufs(b) > -70.0) kept.push_back(b);
    if (kept.empty()) return kept;
    double mean = 0;
    for (double b : kept)
        mean += b;
    // The second gate hangs on the mean of the blocks that passed the first. Blocks at -20 and -50
    // LUFS average to about -23, so with relative 10 the gate is -33 and the second block goes.
    const double gate = ToLufs(mean / double(kept.size())) - relative;
    std::vector<double> out;
    for (double b : kept)
        if (ToLufs(b) > gate) out.push_back(b);
    return out;
}
} // namespace

std::vector<double> KWeighted(const std::vector<float>& x, int rate) {
    // The floor of 8000 keeps the shelf's corner well below half the rate.
    const double fs = std::max(rate, 8000);
    // Head shelf: +4 dB above about 1.7 kHz.
    double a = std::pow(10.0, 3.999843853973347 / 40.0), w = 2 * Pi * 1681.974450955533 / fs;
    double alpha = std::sin(w) / (2 * 0.7071752369554196), c = std::cos(w), sa = std::sqrt(a);
    Biquad shelf = Normalised(
        a * ((a + 1) + (a - 1) * c + 2 * sa * alpha), -2 * a * ((a - 1) + (a + 1) * c),
        a * ((a + 1) + (a - 1) * c - 2 * sa * alpha), (a + 1) - (a - 1) * c + 2 * sa * alpha,
        2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - 2 * sa * alpha);
    // w, alpha and c are reused for the high-pass, so the shelf must already be built. Its
    // numerator sums to zero, which removes any constant offset.
    w = 2 * Pi * 38.13547087602444 / fs;
    alpha = std::sin(w) / (2 * 0.5003270373238773), c = std::cos(w);
    Biquad high = Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    std::vector<double> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = high.Run(shelf.Run(double(x[i])));
    return out;
}

double IntegratedLufs(const std::vector<float>& x, int rate) {
    auto kept = Gated(Blocks(KWeighted(x, rate), rate, 0.4, 0.1), 10.0);
    if (kept.empty()) return SilenceLufs;
    double mean = 0;
    for (double b : kept)
        mean += b;
    return ToLufs(mean / double(kept.size()));
}

double WindowLufs(const std::vector<double>& w, int rate, double from, double to) {
    // Both ends are clamped to the signal: at rate 8000, 7.75 to 8.1 s of an eight-second signal
    // reads samples 62000 to 63999. A window wholly outside it counts as silence.
    const size_t a = size_t(std::clamp(from * rate, 0.0, double(w.size())));
    const size_t b = size_t(std::clamp(to * rate, 0.0, double(w.size())));
    if (b <= a) return SilenceLufs;
    double s = 0;
    for (size_t i = a; i < b; ++i)
        s += w[i] * w[i];
    return ToLufs(s / double(b - a));
}

double LoudnessRange(const std::vector<float>& x, int rate) {
    auto kept = Gated(Blocks(KWeighted(x, rate), rate, 3.0, 1.0), 20.0);
    // A spread needs two blocks, so a clip with fewer left after gating has range 0.
    if (kept.size() < 2) return 0.0;
    std::vector<double> l;
    for (double b : kept)
        l.push_back(ToLufs(b));
    std::sort(l.begin(), l.end());
    // Picks the nearest rank without interpolating: of 21 sorted levels, 0.95 takes index 19 and
    // 0.10 takes index 2.
    auto at = [&](double p) { return l[size_t(std::lround(p * double(l.size() - 1)))]; };
    return at(0.95) - at(0.10);
}

double PeakDb(const std::vector<float>& x) {
    double peak = 0;
    for (float v : x)
        peak = std::max(peak, double(std::abs(v)));
    return peak > 0 ? 20.0 * std::log10(peak) : -120.0;
}

double TruePeakDb(const std::vector<float>& x) {
    constexpr int Over = 4, Taps = 32; // taps each side of the point read
    // The interpolation weights of the three in-between phases, Hann-windowed sinc.
    double w[Over][2 * Taps];
    // Phase 0 is the samples themselves, so its row stays unfilled and unread. For the other
    // phases t is never 0, so the division is sound. The window would reach zero only at 33, past
    // the last tap at 31.75.
    for (int p = 1; p < Over; ++p) {
        for (int k = -Taps + 1; k <= Taps; ++k) {
            const double t = double(k) - double(p) / Over; // distance to the point read
            const double sinc = std::sin(M_PI * t) / (M_PI * t);
            const double win = 0.5 + 0.5 * std::cos(M_PI * t / (Taps + 1));
            w[p][k + Taps - 1] = sinc * win;
        }
    }
    double peak = 0;
    const long n = long(x.size());
    for (long i = 0; i < n; ++i) {
        peak = std::max(peak, double(std::abs(x[size_t(i)])));
        for (int p = 1; p < Over; ++p) {
            double v = 0;
            for (int k = -Taps + 1; k <= Taps; ++k) {
                // Samples beyond either end count as zero.
                const long j = i + k;
                if (j >= 0 && j < n) v += w[p][k + Taps - 1] * x[size_t(j)];
            }
            peak = std::max(peak, std::abs(v));
        }
    }
    return peak > 0 ? 20.0 * std::log10(peak) : -120.0;
}

} // namespace sfx

/*
 * Turns a recipe into finished samples. Render adds each layer, and each note of a sequence, into
 * one growing mono buffer through AddLayer and AddInstance, then shapes that buffer as a whole:
 * filters, loop seam or end fades, saturation, and loudness last. AddInstance does the per-sample
 * work, running oscillators, formants, filters, envelope, tremolo and drive in that order. Random
 * choices come from Rng, seeded from the recipe's layer seeds and the position of each copy or
 * note, so the same recipe renders the same way every time.
 */
#include "tools/sfx/Synth.h"

#include "tools/sfx/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr double Pi = std::numbers::pi;

class Rng {
public:
    // The stream depends on the seed alone, so adding or removing a draw shifts the later values
    // of that generator and changes the sound.
    explicit Rng(uint64_t seed) : _s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() { // splitmix64
        uint64_t z = (_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to
    // 1.
    double Uniform() { return double(Next() >> 11) * 0x1.0p-53; } // [0, 1)
    double Signed() { return 2.0 * Uniform() - 1.0; }

private:
    uint64_t _s;
};

// Topology-preserving state-variable filter: stable while its cutoff sweeps.
struct Svf {
    // The two integrator memories carry over from sample to sample, so each filter in a chain
    // needs its own Svf.
    double ic1 = 0, ic2 = 0;
    void Run(double x, double fc, double q, double rate, double& lp, double& bp, double& hp) {
        // The upper limit, 19845 Hz at a rate of 44100, keeps the tangent below its pole at half
        // the rate. The floor on q avoids a division by zero.
        fc = std::clamp(fc, 10.0, rate * 0.45);
        const double g = std::tan(Pi * fc / rate), k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        lp = v2;
        bp = v1 * k; // unity gain at the centre
        hp = x - k * v1 - v2;
    }
};

// Runs one filter of a layer. The plain low- and high-pass types use only y and ignore Q; the
// other types use only svf.
struct FilterState {
    Svf svf;
    double y = 0; // one-pole memory
    double Run(const Filter& f, double x, double fc, double rate) {
        if (f.Type == FilterType::LowPass || f.Type == FilterType::HighPass) {
            const double a = 1.0 - std::exp(-2.0 * Pi * std::clamp(fc, 1.0, rate * 0.45) / rate);
            // The one-pole low-pass moves a fraction of the way to the input each sample; the
            // high-pass is whatever it leaves behind.
            y += a * (x - y);
            return f.Type == FilterType::LowPass ? y : x - y;
        }
        double lp, bp, hp;
        svf.Run(x, fc, f.Q, rate, lp, bp, hp);
        return f.Type == FilterType::BandPass ? bp : f.Type == FilterType::LowPass2 ? lp : hp;
    }
};

// polyBLEP: takes the corners off saw and square steps so high notes do not alias harshly.
double Blep(double t, double dt) {
    // The sample just after the step: the correction rises from -1 at the step to 0 one sample
    // later. With dt at 0 neither branch is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One running voice. Its phases and brown-noise level persist between calls, so Next must be
// called once per sample, in order.
struct Oscillator {
    Rng rng;
    double phase = 0, modPhase = 0, brown = 0;
    explicit Oscillator(uint64_t seed, bool randomPhase) : rng(seed) {
        if (randomPhase) phase = rng.Uniform();
    }
    double Next(const Layer& l, double freq, double rate, double fmIndex) {
        // Capped at half a cycle per sample, the highest pitch the rate can carry. It also means
        // one subtraction is enough to wrap the phase below.
        const double dt = std::clamp(freq / rate, 0.0, 0.5);
        double out = 0;
        switch (l.Shape) {
        case Wave::Sine: {
            double mod = fmIndex > 0 ? fmIndex * std::sin(2 * Pi * modPhase) : 0.0;
            out = std::sin(2 * Pi * phase + mod);
            // The ratio may push this step past a whole cycle, hence fmod instead of a single
            // subtraction.
            modPhase = std::fmod(modPhase + dt * l.FmRatio, 1.0);
            break;
        }
        case Wave::Square:
            // The wave rises at phase 0 and falls at Duty, so each edge gets its own correction.
            // The second one shifts the phase so that the falling edge lands on 0: with Duty 0.5,
            // phase 0.5 becomes 0.
            out = (phase < l.Duty ? 1.0 : -1.0) + Blep(phase, dt) -
                  Blep(std::fmod(phase + 1.0 - l.Duty, 1.0), dt);
            break;
        case Wave::Saw:
            out = 2.0 * phase - 1.0 - Blep(phase, dt);
            break;
        case Wave::Triangle:
            out = 1.0 - 4.0 * std::abs(phase - 0.5);
            break;
        case Wave::Noise:
            out = rng.Signed();
            break;
        case Wave::Brown:
            // A leaky sum of white noise: the division pulls the level back towards zero, which
            // keeps it from wandering off without limit.
            brown = (brown + 0.04 * rng.Signed()) / 1.02;
            out = brown * 3.0;
            break;
        case Wave::Crackle: // freq is the number of clicks a second
            // Uses the unclamped ratio as a chance per sample: 441 clicks a second at 44100 Hz is
            // 1 in 100.
            out = rng.Uniform() < freq / rate ? rng.Signed() : 0.0;
            break;
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
        return out;
    }
};

// Level at t seconds, for a gate of the given length. Attack is linear, decay and release are
// squared curves that drop fast and then settle.
double Adsr(const Envelope& e, double t, double gate) {
    auto held = [&](double u) {
        // A zero Attack or Decay fails its comparison, so its division is not reached.
        if (u < e.Attack) return u / e.Attack;
        u -= std::max(e.Attack, 0.0);
        if (u < e.Decay) {
            const double k = 1.0 - u / e.Decay;
            // Halfway through the decay with Sustain 0.7, k is 0.5 and the level is 0.7 + 0.3 *
            // 0.25 = 0.775.
            return e.Sustain + (1.0 - e.Sustain) * k * k;
        }
        return e.Sustain;
    };
    if (t < gate) return held(t);
    if (e.Release <= 0) return 0.0;
    const double k = 1.0 - (t - gate) / e.Release;
    // The release starts from the level reached at the gate's end, so a note shorter than its
    // attack fades from there without a jump.
    return k <= 0 ? 0.0 : held(gate) * k * k;
}

// Returns from unchanged when to is not positive. Halfway from 440 to 880 the exponential sweep
// gives about 622 Hz, equal musical steps in equal times; the linear one gives 660.
double SweepTo(double from, double to, double u, bool linear) {
    if (to <= 0) return from;
    if (linear) return from + (to - from) * u;
    return from * std::pow(to / from, u);
}

// A curve of (fraction of the gate, Hz) points, gliding exponentially between them.
double AlongPath(const std::vector<std::pair<double, double>>& path, double u) {
    // The path must not be empty, which both callers check, and its points must run in ascending
    // order. Outside its ends the nearest point's value holds.
    if (u <= path.front().first) return path.front().second;
    for (size_t i = 1; i < path.size(); ++i) {
        auto [u0, f0] = path[i - 1];
        auto [u1, f1] = path[i];
        if (u <= u1) return SweepTo(f0, f1, u1 > u0 ? (u - u0) / (u1 - u0) : 1.0, false);
    }
    return path.back().second;
}

double PitchAt(const Layer& l, double u) {
    return l.Pitch.empty() ? SweepTo(l.Freq, l.FreqEnd, u, l.LinearSweep) : AlongPath(l.Pitch, u);
}

double FormantAt(const Formant& f, double u) {
    return f.Path.empty() ? SweepTo(f.Freq, f.FreqEnd, u, false) : AlongPath(f.Path, u);
}

// One placement of a layer in time. A gate of 0 in the base passed to AddLayer means the layer's
// own Duration applies.
struct Instance {
    double start = 0, gate = 0.1, freqScale = 1, gain = 1;
    uint64_t seed = 0;
};

// Mixes one copy of a layer into out, lengthening the buffer where needed and adding to what is
// already there.
void AddInstance(const Layer& l, const Instance& in, double rate, std::vector<double>& out) {
    // Leaves 10 ms after the release: a 0.1 s gate with a 0.05 s release takes 0.16 s.
    const double length = in.gate + std::max(l.Env.Release, 0.0) + 0.01;
    const size_t first = size_t(std::max(in.start, 0.0) * rate);
    const size_t count = size_t(length * rate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    std::vector<Oscillator> voices;
    // A lone voice starts at phase 0; unison voices start at random phases so that they do not
    // begin in step.
    for (int v = 0; v < l.Unison; ++v)
        voices.emplace_back(in.seed * 31 + uint64_t(v), l.Unison > 1);
    std::vector<FilterState> filters(l.Filters.size());
    std::vector<Svf> formants(l.Formants.size());
    // Voices with unrelated phases add in power, not amplitude, so four of them are scaled by a
    // half to stay about as loud as one.
    const double norm = 1.0 / std::sqrt(double(l.Unison));
    for (size_t n = 0; n < count; ++n) {
        // Sweeps follow u, which stays at 1 through the release, so pitch and cutoffs hold their
        // end values while the sound rings. The gate must be above 0 here.
        const double t = double(n) / rate, u = std::min(t / in.gate, 1.0);
        double freq = PitchAt(l, u) * in.freqScale;
        if (l.VibratoDepth > 0)
            freq *= std::pow(2.0, l.VibratoDepth / 12.0 * std::sin(2 * Pi * l.VibratoRate * t));
        const double fm = l.FmDecay > 0 ? l.FmIndex * std::exp(-t / l.FmDecay) : l.FmIndex;
        double x = 0;
        for (int v = 0; v < l.Unison; ++v) {
            // Spreads the voices evenly from -0.5 to 0.5: three voices with Detune 20 play 10
            // cents flat, in tune and 10 cents sharp.
            const double spread = l.Unison > 1 ? double(v) / (l.Unison - 1) - 0.5 : 0.0;
            x += voices[size_t(v)].Next(l, freq * std::pow(2.0, spread * l.Detune / 1200.0), rate,
                                        fm);
        }
        x *= norm;
        if (!l.Formants.empty()) {
            double sum = 0, lp, bp, hp;
            // Every formant hears the same raw tone and their outputs are summed, whereas the
            // filters further down run one after another.
            for (size_t i = 0; i < formants.size(); ++i) {
                const Formant& f = l.Formants[i];
                formants[i].Run(x, FormantAt(f, u), f.Q, rate, lp, bp, hp);
                sum += bp * f.Gain;
            }
            x = sum;
        }
        for (size_t i = 0; i < filters.size(); ++i) {
            const Filter& f = l.Filters[i];
            x = filters[i].Run(f, x, SweepTo(f.Freq, f.FreqEnd, u, false), rate);
        }
        // The envelope follows the filters, so their ringing is shaped and silenced with the note.
        x *= Adsr(l.Env, t, in.gate) * l.Gain * in.gain;
        if (l.TremoloDepth > 0)
            x *= 1.0 - l.TremoloDepth * (0.5 + 0.5 * std::sin(2 * Pi * l.TremoloRate * t));
        // Dividing by tanh(Drive) keeps an input of 1 at 1. Coming after the envelope, the drive
        // bites hardest on the loud part of the note.
        if (l.Drive > 0) x = std::tanh(l.Drive * x) / std::tanh(l.Drive);
        out[first + n] += x;
    }
}

void AddLayer(const Layer& l, const Instance& base, double rate, std::vector<double>& out) {
    Rng rng(l.Seed * 1000003 + base.seed);
    for (int k = 0; k < l.Rep.Count; ++k) {
        Instance in = base;
        // All three random draws happen even when their jitter is 0, so changing one amount leaves
        // the other two patterns as they were.
        in.start += l.Start + k * l.Rep.Every + l.Rep.Jitter * rng.Uniform();
        in.freqScale *= std::pow(2.0, l.Rep.PitchJitter * rng.Signed() / 12.0);
        in.gain *= 1.0 - l.Rep.GainJitter * rng.Uniform();
        in.seed = l.Seed * 7777 + base.seed * 131 + uint64_t(k);
        // The minimum keeps the division by the gate in AddInstance finite.
        if (base.gate <= 0) in.gate = std::max(l.Duration, 1e-4);
        AddInstance(l, in, rate, out);
    }
}

void AddSequence(const Sequence& s, double rate, std::vector<double>& out) {
    const double beat = 60.0 / s.Bpm;
    for (size_t ti = 0; ti < s.Tracks.size(); ++ti) {
        const Track& tr = s.Tracks[ti];
        std::vector<NoteEvent> notes;
        std::string error;
        ParseNotes(tr.Notes, notes, error); // checked when the recipe was read
        // Length of one pass in beats, trailing rest included, so repeats line up with the written
        // rhythm.
        const double span = notes.empty() ? 0.0 : notes.back().Beat + notes.back().Beats;
        for (int rep = 0; rep < tr.Times; ++rep) {
            for (size_t ni = 0; ni < notes.size(); ++ni) {
                const NoteEvent& e = notes[ni];
                // A rest has no frequencies and so adds nothing, yet its beats still count in the
                // timing.
                for (size_t pi = 0; pi < e.Freqs.size(); ++pi) {
                    for (const Layer& l : tr.Instrument) {
                        Instance in;
                        // At 120 bpm, beat 2 of the second pass over a 4-beat track starts at (4 +
                        // 2) * 0.5 = 3 s.
                        in.start = (rep * span + e.Beat) * beat;
                        in.gate = tr.Hits ? 0.0 : e.Beats * beat * tr.Gate;
                        // Pitches are relative to 440 Hz, so a layer at 440 sounds the written
                        // note and one at 880 sounds an octave above it. Unpitched hits keep the
                        // layer's own pitch and ignore Transpose.
                        in.freqScale = e.Freqs[pi] > 0 ? e.Freqs[pi] / 440.0 *
                                                             std::pow(2.0, tr.Transpose / 12.0)
                                                       : 1.0;
                        in.gain = e.Velocity * tr.Gain;
                        in.seed = ti * 1000000 + uint64_t(rep) * 10000 + ni * 10 + pi;
                        AddLayer(l, in, rate, out);
                    }
                }
            }
        }
    }
}

void RemoveMean(std::vector<double>& x) {
    if (x.empty()) return;
    double mean = 0;
    for (double v : x)
        mean += v;
    mean /= double(x.size());
    for (double& v : x)
        v -= mean;
}

// Tails past the loop's end are played again over its start, as they would be when looping.
void Fold(std::vector<double>& x, size_t length) {
    // Sample 1250 of a 1000-sample loop lands on 250. A mix shorter than the loop is padded with
    // silence. The length must not be 0, which Render ensures.
    std::vector<double> out(length, 0.0);
    for (size_t i = 0; i < x.size(); ++i)
        out[i % length] += x[i];
    x.swap(out);
}

// Texture loops: the part past the end fades into the start with equal power.
void Crossfade(std::vector<double>& x, size_t length, size_t fade) {
    if (x.size() < length + fade) x.resize(length + fade, 0.0);
    for (size_t i = 0; i < fade; ++i) {
        // At i = 0 the start is wholly replaced by the sample at length, the natural successor of
        // the loop's last sample, so the seam is continuous.
        const double w = 0.5 * Pi * double(i) / double(fade);
        x[i] = x[i] * std::sin(w) + x[length + i] * std::cos(w);
    }
    x.resize(length);
}

// The outermost samples become exactly 0. In a sound shorter than both fades together they overlap
// and multiply.
void FadeEnds(std::vector<double>& x, size_t in, size_t out) {
    for (size_t i = 0; i < std::min(in, x.size()); ++i)
        x[i] *= double(i) / double(in);
    for (size_t i = 0; i < std::min(out, x.size()); ++i)
        x[x.size() - 1 - i] *= double(i) / double(out);
}

// One-pole high-pass at 20 Hz that starts from rest, which suits one-shots but not loops.
void HighPassDc(std::vector<double>& x, double rate) {
    const double a = std::exp(-2.0 * Pi * 20.0 / rate);
    double px = 0, py = 0;
    for (double& v : x) {
        const double y = a * (py + v - px);
        px = v;
        v = py = y;
    }
}

double PeakOf(const std::vector<double>& x) {
    double peak = 0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    return peak;
}

// Scaled to full level first, so the drive means the same for quiet and loud recipes.
void Saturate(std::vector<double>& x, double drive) {
    const double peak = PeakOf(x);
    // Silence stays as it is and is not divided by a zero peak.
    if (peak <= 0) return;
    for (double& v : x)
        v = std::tanh(drive * v / peak);
}

// Second-order Butterworth high- or low-pass over the whole mix. A loop is filtered as the
// circle it plays as: a first pass settles the filter on the loop's end, so its start joins.
void FilterWhole(std::vector<double>& x, double rate, double freq, bool high, bool circular) {
    if (freq <= 0 || x.empty()) return;
    const double w = 2 * Pi * std::clamp(freq, 10.0, rate * 0.45) / rate, c = std::cos(w);
    // 0.7071 is the Q that gives the flat Butterworth response.
    const double alpha = std::sin(w) / (2 * 0.7071067811865476), a0 = 1 + alpha;
    const double b0 = (high ? (1 + c) : (1 - c)) / 2 / a0, b1 = (high ? -(1 + c) : (1 - c)) / a0;
    const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double z1 = 0, z2 = 0;
    auto run = [&](double v) {
        const double y = b0 * v + z1;
        z1 = b1 * v - a1 * y + z2;
        // For both filter kinds the third feed-forward coefficient equals the first, hence b0
        // again.
        z2 = b0 * v - a2 * y;
        return y;
    };
    // The output of this pass is dropped; only z1 and z2 carry over.
    if (circular)
        for (double v : x)
            run(v);
    for (double& v : x)
        v = run(v);
}

// Scales to the family's loudness. Where that would push a transient past the ceiling, the
// peaks are rounded off with a soft knee (a limiter, not a clip) and the level is measured again.
void NormaliseLoudness(std::vector<double>& x, int rate, double lufs, double ceilingDb) {
    const double ceiling = std::pow(10.0, ceilingDb / 20.0), knee = ceiling * 0.6;
    // Each pass starts again from the untouched input, so the limiter's rounding does not pile up.
    const std::vector<double> dry = x;
    double gain = 1;
    for (int pass = 0; pass < 6; ++pass) {
        std::vector<float> y(dry.size());
        for (size_t i = 0; i < dry.size(); ++i) {
            double v = dry[i] * gain;
            const double a = std::abs(v);
            // With a -1 dB ceiling the knee is about 0.535 and a peak of 1.0 comes out near 0.842.
            // The curve approaches the ceiling without passing it.
            if (a > knee)
                v = std::copysign(
                    knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), v);
            y[i] = float(v);
        }
        const double level = IntegratedLufs(y, rate);
        for (size_t i = 0; i < dry.size(); ++i)
            x[i] = y[i];
        // Silence has no useful level to correct, and chasing one would blow up the gain. If the
        // target is still missed after six passes, the last result stands.
        if (level <= SilenceLufs || std::abs(level - lufs) < 0.05) return;
        gain *= std::pow(10.0, (lufs - level) / 20.0);
    }
}

} // namespace

// -120 stands in for silence, whose logarithm is not finite.
double Level::PeakDb() const {
    return Peak > 0 ? 20.0 * std::log10(Peak) : -120.0;
}
double Level::RmsDb() const {
    return Rms > 0 ? 20.0 * std::log10(Rms) : -120.0;
}

std::vector<float> Render(const Recipe& r) {
    const double rate = r.Rate;
    std::vector<double> x;
    // The zero gate makes each layer use its own Duration.
    for (const Layer& l : r.Layers)
        AddLayer(l, Instance{0, 0, 1, 1, 0}, rate, x);
    if (r.HasSequence) AddSequence(r.Seq, rate, x);
    const bool circular = r.Loop;
    // One-shots are filtered before trimming and fading, so the fades still bring the ends to 0.
    // Loops wait until they have been closed into a circle.
    if (!r.Loop) {
        FilterWhole(x, rate, r.HighPass, true, false);
        FilterWhole(x, rate, r.LowPass, false, false);
    }
    if (r.Loop) {
        const double seconds = r.HasSequence ? r.Seq.Beats * 60.0 / r.Seq.Bpm : r.Length;
        const size_t length = std::max<size_t>(size_t(std::lround(seconds * rate)), 1);
        // Music wraps its ringing tails onto the start to keep the beat; textures blend the seam
        // over at most half the loop.
        if (r.HasSequence)
            Fold(x, length);
        else
            Crossfade(x, length, size_t(std::min(r.Crossfade, seconds / 2) * rate));
        FilterWhole(x, rate, r.HighPass, true, circular);
        FilterWhole(x, rate, r.LowPass, false, circular);
        // Subtracting a constant leaves the seam intact, where HighPassDc would start from rest
        // and could make the two ends disagree.
        RemoveMean(x);
    } else {
        // A set Length cuts the mix or pads it with silence, before the fades so that they sit at
        // the final end.
        if (r.Length > 0) x.resize(size_t(std::lround(r.Length * rate)), 0.0);
        HighPassDc(x, rate);
        FadeEnds(x, size_t(r.FadeIn * rate) + 1, size_t(r.FadeOut * rate) + 1);
    }
    // Has to come before the loudness step, since it changes both peak and level.
    if (r.Drive > 0) Saturate(x, r.Drive);
    double lufs = 0;
    // An unknown family falls back to -18 LUFS, quieter than any listed one.
    if (!FamilyLoudness(r.FamilyName, lufs)) lufs = -18;
    NormaliseLoudness(x, r.Rate, lufs, r.PeakDb);
    return std::vector<float>(x.begin(), x.end());
}

std::vector<int16_t> Quantise(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Scaling by 32767 on both sides keeps the range symmetric, so -32768 does not occur; 0.5
        // becomes 16384.
        const double v = std::clamp(double(samples[i]), -1.0, 1.0) * 32767.0;
        out[i] = int16_t(std::lround(v));
    }
    return out;
}

// An empty buffer gives an RMS of 0, and a rate of 0 gives 0 seconds, instead of dividing by zero.
Level Measure(const std::vector<float>& samples, int rate) {
    Level l;
    l.Seconds = rate > 0 ? double(samples.size()) / rate : 0.0;
    double sum = 0;
    for (float v : samples) {
        l.Peak = std::max(l.Peak, double(std::abs(v)));
        sum += double(v) * v;
    }
    l.Rms = samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
    return l;
}

} // namespace sfx

#pragma once
// A sound recipe: layers of oscillators with envelopes, pitch sweeps and filters, repeated and
// scattered in time, plus an optional note sequence (jingles and music loops).
// Recipe files are JSON: {"instruments": {name: layer or [layers]}, "sounds": {name: recipe}};
// assets/sounds/README.md documents every field.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sfx {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Brown, Crackle };
enum class FilterType { LowPass, HighPass, BandPass, LowPass2, HighPass2 };

struct Envelope {
    double Attack = 0.005, Decay = 0.05, Sustain = 0.7, Release = 0.05;
};

struct Filter {
    FilterType Type = FilterType::LowPass;
    double Freq = 1000, FreqEnd = 0; // FreqEnd > 0 sweeps the cutoff over the gate
    double Q = 0.707;
};

struct Formant {
    double Freq = 800, FreqEnd = 0, Q = 8, Gain = 1;
    std::vector<std::pair<double, double>> Path; // (fraction of the gate, Hz), overrides the sweep
};

struct Repeat {
    int Count = 1;
    double Every = 0;       // seconds between copies
    double Jitter = 0;      // each copy starts up to this much later
    double PitchJitter = 0; // semitones either way
    double GainJitter = 0;  // each copy up to this fraction quieter
};

struct Layer {
    Wave Shape = Wave::Sine;
    double Start = 0, Duration = 0.1;             // the gate; the release rings on after it
    double Freq = 440, FreqEnd = 0;               // FreqEnd > 0 sweeps the pitch over the gate
    bool LinearSweep = false;                     // else exponential
    std::vector<std::pair<double, double>> Pitch; // (fraction of the gate, Hz), overrides sweep
    double Duty = 0.5;
    Envelope Env;
    double Gain = 1;
    std::vector<Filter> Filters;
    std::vector<Formant> Formants;                // parallel band-passes that replace the raw tone
    double VibratoRate = 0, VibratoDepth = 0;     // Hz, semitones
    double TremoloRate = 0, TremoloDepth = 0;     // Hz, 0..1
    double FmRatio = 0, FmIndex = 0, FmDecay = 0; // sine only: a bell-like modulator
    int Unison = 1;
    double Detune = 0; // cents between the outermost unison voices
    double Drive = 0;  // soft saturation
    Repeat Rep;
    uint64_t Seed = 0;
    std::string Consonant; // set on the noise layers a voiced layer's "onset" added before it
};

struct Track {
    std::vector<Layer> Instrument;
    std::string Notes; // "C4+E4+G4:2 r:1 x:0.5@0.6 | ..." (pitch, beats, velocity)
    double Gate = 0.9; // fraction of each note held
    bool Hits = false; // notes keep the instrument's own duration (drums)
    int Times = 1;     // the note list played this many times in a row
    int Transpose = 0;
    double Gain = 1;
};

struct Sequence {
    double Bpm = 120;
    double Beats = 0; // loop length in beats; 0 for as long as the notes run
    std::vector<Track> Tracks;
};

// Like sounds sit at like levels: every recipe belongs to a family whose loudness it is
// normalised to (music plays under the effects through the mixer, not through its files).
struct Family {
    const char* Name;
    double Lufs;
};
inline constexpr Family Families[] = {
    {"eating", -11.0}, {"voices", -12.0}, {"ui", -15.0}, {"props", -14.0}, {"music", -11.0}};
// The loudness of a family; false for an unknown name.
bool FamilyLoudness(const std::string& family, double& lufs);

struct Recipe {
    std::string Name;
    int Rate = 44100;
    std::string FamilyName = "props";
    double PeakDb = -1; // the ceiling no sample goes above
    double Length = 0;  // seconds; 0 for as long as the layers ring
    bool Loop = false;
    double Crossfade = 0.25; // loops without a sequence: seconds blended over the seam
    double FadeIn = 0.002, FadeOut = 0.012;
    double Drive = 0; // soft saturation of the whole mix: denser crunches, same peak
    double HighPass = 0, LowPass = 0; // Hz, 0 for none: second-order filters on the whole mix
    uint64_t Seed = 1;
    std::vector<Layer> Layers;
    bool HasSequence = false;
    Sequence Seq;
};

struct NoteEvent {
    double Beat = 0, Beats = 1, Velocity = 1;
    std::vector<double> Freqs; // empty for a rest; 0 for an unpitched hit
};

// Every recipe of one document, sorted by name; faults are reported per recipe in errors.
// The document's "defaults" object gives fields every recipe lacks (for example its family);
// a recipe with "variants": N adds takes <name>-v2 .. <name>-vN, reseeded and pitched a little
// apart ("variant_pitch" semitones, 0.6) so repeated plays do not sound copied.
std::vector<Recipe> ParseRecipes(const nlohmann::json& doc, std::vector<std::string>& errors);
// The noise layers of a consonant said before `voice` ("p b t d k g" bursts, "s sh f h ch"
// fricatives); the voice starts later by the consonant's length (and a stop's gap). False for
// an unknown consonant.
bool ConsonantOnset(const std::string& consonant, Layer& voice, std::vector<Layer>& out);
// "C4:1 E4+G4:0.5@0.8 r x"; false with a reason for a bad token.
bool ParseNotes(const std::string& text, std::vector<NoteEvent>& out, std::string& error);
double NoteFrequency(const std::string& name, bool& ok); // "A4" = 440, "C#5", "Eb3"

} // namespace sfx

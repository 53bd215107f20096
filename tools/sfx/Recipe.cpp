/*
 * Turns a JSON document of sounds into checked recipes. Each entry is filled up from the defaults,
 * then parsed into layers and perhaps a sequence of tracks, with instruments looked up by name and
 * consonants turned into extra noise layers. The parsers throw on bad input, and the loop over
 * sounds catches it, so one faulty sound becomes an error line and the others still load. Seeds
 * are handed down from recipe to track and layer, and variants are copies made from the finished
 * recipe.
 */
#include "tools/sfx/Recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sfx {
namespace {

using nlohmann::json;

// An unknown name throws; ParseRecipes reports it with the name of the sound.
Wave ParseWave(const std::string& s) {
    static const std::map<std::string, Wave> names = {
        {"sine", Wave::Sine},         {"square", Wave::Square}, {"saw", Wave::Saw},
        {"triangle", Wave::Triangle}, {"noise", Wave::Noise},   {"brown", Wave::Brown},
        {"crackle", Wave::Crackle}};
    auto it = names.find(s);
    if (it == names.end()) throw std::runtime_error("unknown wave " + s);
    return it->second;
}

FilterType ParseFilterType(const std::string& s) {
    static const std::map<std::string, FilterType> names = {{"lowpass", FilterType::LowPass},
                                                            {"highpass", FilterType::HighPass},
                                                            {"bandpass", FilterType::BandPass},
                                                            {"lowpass2", FilterType::LowPass2},
                                                            {"highpass2", FilterType::HighPass2}};
    auto it = names.find(s);
    if (it == names.end()) throw std::runtime_error("unknown filter " + s);
    return it->second;
}

// Formants of a small cartoon voice (adult values raised by the layer's formant_shift).
std::vector<double> Vowel(const std::string& v) {
    // Each entry holds three frequencies in Hz, and ParseVowels reads indexes 0 to 2 without
    // checking.
    static const std::map<std::string, std::vector<double>> table = {
        {"a", {800, 1200, 2800}}, {"e", {450, 1900, 2700}}, {"i", {300, 2300, 3000}},
        {"o", {480, 850, 2700}},  {"u", {330, 750, 2400}},  {"m", {260, 1100, 2500}}};
    auto it = table.find(v);
    if (it == table.end()) throw std::runtime_error("unknown vowel " + v);
    return it->second;
}

// A value in decibels wins over the fallback, which is already a plain factor and is returned as
// it is: -6 gives 0.501, 20 gives 10.
double Db(const json& j, const char* key, double fallback) {
    return j.contains(key) ? std::pow(10.0, j.at(key).get<double>() / 20.0) : fallback;
}

// "vowel" (and "vowel_end") glide once over the gate; "vowels" [[fraction, vowel], ...] walk
// the formants through several vowels, as a word moves its mouth.
void ParseVowels(const json& j, Layer& l) {
    // Multiplies the table's frequencies: with 1.3, the 800 Hz of "a" becomes 1040 Hz.
    const double shift = j.value("formant_shift", 1.3);
    const double q = j.value("formant_q", 7.0);
    const double gains[3] = {1.0, 0.6, 0.25};
    if (j.contains("vowels")) {
        const json& path = j.at("vowels");
        if (!path.is_array() || path.size() < 2 || path.size() > 16)
            throw std::runtime_error("vowels needs 2 to 16 [fraction, vowel] points");
        l.Formants.resize(3);
        // Below any valid fraction, so the first point may be at 0.
        double last = -1;
        for (const json& p : path) {
            const double at = p.at(0).get<double>();
            // Two points may share a fraction, but none may go back. Written as a negated test, it
            // would also refuse a value that isn't a number.
            if (!(at >= last && at >= 0 && at <= 1))
                throw std::runtime_error("vowels must run forward within the gate");
            last = at;
            auto f = Vowel(p.at(1).get<std::string>());
            for (size_t i = 0; i < 3; ++i)
                l.Formants[i].Path.push_back({at, f[i] * shift});
        }
        // Freq repeats the first point of the path, which ConsonantOnset relies on when it drops
        // the path and keeps Freq.
        for (size_t i = 0; i < 3; ++i) {
            l.Formants[i].Freq = l.Formants[i].Path.front().second;
            l.Formants[i].Q = q;
            l.Formants[i].Gain = gains[i];
        }
        // "vowels" wins: "vowel" and "vowel_end" aren't read if it is there.
        return;
    }
    auto a = Vowel(j.at("vowel").get<std::string>());
    // Without "vowel_end" the glide ends on the vowel it starts from.
    auto b = Vowel(j.value("vowel_end", j.at("vowel").get<std::string>()));
    for (int i = 0; i < 3; ++i) {
        l.Formants.push_back({a[size_t(i)] * shift, b[size_t(i)] * shift, q, gains[i], {}});
    }
}

// Missing fields take the defaults given here; a field of the wrong type throws. The seed passed
// in is used only if the layer has none of its own.
Layer ParseLayer(const json& j, uint64_t seed) {
    Layer l;
    l.Shape = ParseWave(j.value("wave", "sine"));
    l.Start = j.value("start", 0.0);
    l.Duration = j.value("duration", 0.1);
    l.Freq = j.value("freq", 440.0);
    l.FreqEnd = j.value("freq_end", 0.0);
    l.LinearSweep = j.value("sweep", "exp") == "linear";
    for (auto& p : j.value("pitch", json::array()))
        l.Pitch.push_back({p.at(0), p.at(1)});
    l.Duty = j.value("duty", 0.5);
    if (j.contains("env")) {
        const json& e = j.at("env");
        l.Env = {e.value("a", 0.005), e.value("d", 0.05), e.value("s", 0.7), e.value("r", 0.05)};
    }
    // "gain_db" is preferred over the plain factor "gain".
    l.Gain = Db(j, "gain_db", j.value("gain", 1.0));
    for (auto& f : j.value("filters", json::array())) {
        l.Filters.push_back({ParseFilterType(f.at("type")), f.value("freq", 1000.0),
                             f.value("freq_end", 0.0), f.value("q", 0.707)});
    }
    // Vowel formants go in first and any listed under "formants" are added after them.
    if (j.contains("vowel") || j.contains("vowels")) ParseVowels(j, l);
    for (auto& f : j.value("formants", json::array())) {
        l.Formants.push_back(
            {f.at("freq"), f.value("freq_end", 0.0), f.value("q", 8.0), f.value("gain", 1.0), {}});
    }
    l.VibratoRate = j.value("vibrato_rate", 0.0);
    l.VibratoDepth = j.value("vibrato_depth", 0.0);
    l.TremoloRate = j.value("tremolo_rate", 0.0);
    l.TremoloDepth = j.value("tremolo_depth", 0.0);
    l.FmRatio = j.value("fm_ratio", 0.0);
    l.FmIndex = j.value("fm_index", 0.0);
    l.FmDecay = j.value("fm_decay", 0.0);
    // Zero or negative counts become 1, here and for the repeat count below.
    l.Unison = std::max(1, j.value("unison", 1));
    l.Detune = j.value("detune", 0.0);
    l.Drive = j.value("drive", 0.0);
    if (j.contains("repeat")) {
        const json& r = j.at("repeat");
        l.Rep = {std::max(1, r.value("count", 1)), r.value("every", 0.0), r.value("jitter", 0.0),
                 r.value("pitch_jitter", 0.0), r.value("gain_jitter", 0.0)};
    }
    l.Seed = j.value("seed", seed);
    return l;
}

// An instrument is a layer or a list of layers, by value or by name; "with" overrides fields
// of every layer (a quieter hat, a brighter pad).
std::vector<Layer> ParseInstrument(const json& j, const json& instruments, const json& with,
                                   uint64_t seed) {
    // Works on a copy, so the patch below never changes the shared instrument.
    json layers = j;
    if (j.is_string()) {
        if (!instruments.contains(j.get<std::string>()))
            throw std::runtime_error("unknown instrument " + j.get<std::string>());
        layers = instruments.at(j.get<std::string>());
    }
    // A single layer becomes a list of one, so both forms take the same path.
    if (!layers.is_array()) layers = json::array({layers});
    std::vector<Layer> out;
    for (auto l : layers) {
        // In a merge patch null removes a field and an array replaces the old one whole:
        // {"filters": null} strips the filters, so the layer has none.
        l.merge_patch(with);
        // out.size() makes the seed differ between layers, and it counts onset layers already
        // added.
        Layer layer = ParseLayer(l, seed + out.size());
        if (l.contains("onset")) {
            std::vector<Layer> onset;
            const std::string c = l.at("onset").get<std::string>();
            // This moves the voice's start later, so it has to run before the layer is stored
            // below.
            if (!ConsonantOnset(c, layer, onset)) throw std::runtime_error("unknown onset " + c);
            const double gain = Db(l, "onset_gain_db", 1.0);
            for (Layer& o : onset)
                o.Gain *= gain;
            out.insert(out.end(), onset.begin(), onset.end());
        }
        out.push_back(std::move(layer));
    }
    return out;
}

Sequence ParseSequence(const json& j, const json& instruments, uint64_t seed) {
    Sequence s;
    s.Bpm = j.value("bpm", 120.0);
    s.Beats = j.value("beats", 0.0);
    for (auto& t : j.at("tracks")) {
        Track tr;
        // The track's index goes into the seed, so two tracks with the same instrument don't draw
        // the same noise.
        tr.Instrument =
            ParseInstrument(t.at("instrument"), instruments, t.value("with", json::object()),
                            seed * 131 + s.Tracks.size() * 17);
        tr.Notes = t.at("notes").get<std::string>();
        tr.Gate = t.value("gate", 0.9);
        tr.Hits = t.value("hits", false);
        tr.Times = std::max(1, t.value("times", 1));
        tr.Transpose = t.value("transpose", 0);
        tr.Gain = Db(t, "gain_db", t.value("gain", 1.0));
        // The notes are parsed only to find mistakes while loading. The events are dropped and the
        // track keeps the text.
        std::vector<NoteEvent> probe;
        std::string error;
        if (!ParseNotes(tr.Notes, probe, error)) throw std::runtime_error(error);
        s.Tracks.push_back(std::move(tr));
    }
    return s;
}

Recipe ParseRecipe(const std::string& name, const json& j, const json& instruments) {
    Recipe r;
    r.Name = name;
    r.Rate = j.value("rate", 44100);
    // Caps the peak at -1 dB: 0 becomes -1, while -3 stays.
    r.PeakDb = std::min(j.value("peak_db", -1.0), -1.0);
    r.FamilyName = j.value("family", std::string("props"));
    r.HighPass = j.value("highpass", 0.0);
    r.LowPass = j.value("lowpass", 0.0);
    double lufs = 0;
    // Only checks that the family exists; the level found is not kept.
    if (!FamilyLoudness(r.FamilyName, lufs)) throw std::runtime_error("unknown family");
    r.Length = j.value("length", 0.0);
    r.Loop = j.value("loop", false);
    r.Crossfade = j.value("crossfade", 0.25);
    r.FadeIn = j.value("fade_in", 0.002);
    r.FadeOut = j.value("fade_out", 0.012);
    r.Drive = j.value("drive", 0.0);
    // Without a given seed, the low 24 bits of the name's hash serve as one.
    r.Seed = j.value("seed", uint64_t(std::hash<std::string>{}(name)&0xffffff));
    uint64_t i = 0;
    for (auto& l : j.value("layers", json::array())) {
        auto layers = ParseInstrument(l, instruments, json::object(), r.Seed * 7919 + i++);
        r.Layers.insert(r.Layers.end(), layers.begin(), layers.end());
    }
    if (j.contains("sequence")) {
        r.HasSequence = true;
        r.Seq = ParseSequence(j.at("sequence"), instruments, r.Seed);
    }
    // The range checks come after parsing, so they see the defaults as well as the given values.
    if (r.Rate < 8000 || r.Rate > 96000) throw std::runtime_error("rate out of range");
    // 0.45 of the rate stays under the half-rate limit: 19845 Hz at 44100. Zero, the default,
    // passes.
    if (r.HighPass < 0 || r.LowPass < 0 || r.HighPass > r.Rate * 0.45 || r.LowPass > r.Rate * 0.45)
        throw std::runtime_error("filter out of range");
    if (r.Layers.empty() && !r.HasSequence) throw std::runtime_error("no layers");
    // A loop needs a known length: from "length" if it has only layers, from "beats" if it has a
    // sequence.
    if (r.Loop && !r.HasSequence && r.Length <= 0) throw std::runtime_error("loop needs length");
    if (r.Loop && r.HasSequence && r.Seq.Beats <= 0) throw std::runtime_error("loop needs beats");
    return r;
}

// Every pitch and filter of a take moved by `ratio`, as if played back a little faster; seeds
// move too, so noise and scatter differ.
void Transpose(Recipe& r, double ratio) {
    // Scaling leaves a zero end frequency at zero, so a field that was not set stays that way.
    // Only the second number of a pitch or path point is a frequency; the first is left alone.
    auto layer = [&](Layer& l) {
        l.Freq *= ratio;
        l.FreqEnd *= ratio;
        for (auto& p : l.Pitch)
            p.second *= ratio;
        for (auto& f : l.Filters)
            f.Freq *= ratio, f.FreqEnd *= ratio;
        for (auto& f : l.Formants) {
            f.Freq *= ratio, f.FreqEnd *= ratio;
            for (auto& p : f.Path)
                p.second *= ratio;
        }
        // Mixes in the recipe's seed, so the caller must set that before calling Transpose.
        l.Seed = l.Seed * 131 + r.Seed;
    };
    for (auto& l : r.Layers)
        layer(l);
    for (auto& t : r.Seq.Tracks)
        for (auto& l : t.Instrument)
            layer(l);
}

} // namespace

// Adds the noise of a consonant to out and moves voice.Start back to make room for it. For "t"
// with the voice at 0, the burst lasts 0.008 s, a breath fills the next 0.026 s and the voice
// starts at 0.034. For "s" it starts at 0.063, while the 0.075 s hiss is still sounding. An
// unknown consonant returns false and changes neither voice nor out.
bool ConsonantOnset(const std::string& consonant, Layer& voice, std::vector<Layer>& out) {
    struct Sound {
        const char* name;
        bool stop; // a burst, then a silent gap before the voice; else a hiss into it
        FilterType filter;
        double freq, q;
        double length, gap; // seconds; a fricative's gap is negative: it overlaps the voice
        double gain;        // of the voice layer's gain
    };
    // A frequency of 0, as for "h", means no filter of its own: the noise is shaped by the vowel
    // instead.
    static const Sound table[] = {
        {"p", true, FilterType::BandPass, 900, 1.2, 0.006, 0.022, 1.0},
        {"b", true, FilterType::BandPass, 600, 1.2, 0.005, 0.006, 0.6},
        {"t", true, FilterType::BandPass, 4200, 1.5, 0.008, 0.026, 0.55},
        {"d", true, FilterType::BandPass, 3200, 1.5, 0.006, 0.008, 0.6},
        {"k", true, FilterType::BandPass, 2300, 2.5, 0.012, 0.032, 0.9},
        {"g", true, FilterType::BandPass, 1900, 2.5, 0.010, 0.010, 0.7},
        {"s", false, FilterType::HighPass2, 5200, 0.9, 0.075, -0.012, 0.3},
        {"sh", false, FilterType::BandPass, 2700, 1.4, 0.085, -0.012, 0.5},
        {"f", false, FilterType::BandPass, 5000, 0.6, 0.065, -0.010, 0.2},
        {"h", false, FilterType::BandPass, 0, 0, 0.055, -0.015, 0.35},
        {"ch", false, FilterType::BandPass, 3000, 1.6, 0.05, -0.01, 0.6},
    };
    const Sound* c = nullptr;
    for (const Sound& s : table)
        if (consonant == s.name) c = &s;
    if (!c) return false;
    Layer n;
    n.Shape = Wave::Noise;
    n.Consonant = consonant;
    n.Start = voice.Start;
    n.Duration = c->length;
    n.Gain = voice.Gain * c->gain;
    n.Rep = voice.Rep; // said again before every repeat of the voice, on its timing
    n.Rep.PitchJitter = 0;
    n.Seed = voice.Seed; // the same draws: the repeats' jitter lines up with the voice's
    // Envelope values are attack, decay, sustain and release. A stop has sustain 0, so it dies
    // away at once; a hiss swells over 40% of its length and holds at 0.7.
    if (c->stop) {
        n.Env = {0.0005, c->length, 0.0, 0.01};
    } else {
        n.Env = {c->length * 0.4, c->length * 0.3, 0.7, 0.02};
    }
    // Breath through the mouth shape of the vowel to come, wide.
    auto breathe = [&](Layer& b) {
        // Only the vowel's starting shape is used, so the glide and the path are cleared. A voice
        // without formants gets one broad band at 1500 Hz.
        for (const Formant& f : voice.Formants) {
            Formant w = f;
            w.Q = 3;
            w.FreqEnd = 0;
            w.Path.clear();
            b.Formants.push_back(w);
        }
        if (b.Formants.empty()) b.Filters.push_back({FilterType::BandPass, 1500, 0, 0.8});
    };
    if (c->freq > 0) {
        n.Filters.push_back({c->filter, c->freq, 0, c->q});
        if (c->filter == FilterType::HighPass2)
            n.Filters.push_back({FilterType::LowPass2, 9000, 0, 0.7});
    } else {
        breathe(n);
    }
    out.push_back(n);
    if (consonant == "ch") { // the stop that starts it
        // Copied from n before the hiss is moved, so the "t" keeps the original start and the hiss
        // follows 0.012 s later.
        Layer t = n;
        t.Consonant = "t";
        t.Duration = 0.006;
        t.Env = {0.0005, 0.006, 0.0, 0.008};
        t.Filters = {{FilterType::BandPass, 4200, 0, 1.5}};
        t.Gain = voice.Gain * 0.8;
        // back() is still the hiss here; it must be moved before t is added.
        out.back().Start += 0.012;
        out.push_back(t);
    }
    // The gap limit picks out p, t and k (0.022 s and up); b, d and g have 0.010 s or less.
    if (c->stop && c->gap > 0.015) {
        // A voiceless stop breathes out before the voice comes in (a quiet "h" in the gap).
        Layer h = n;
        // The copy carries the burst's filter, which has to go before the vowel's shape is put on.
        h.Filters.clear();
        breathe(h);
        h.Start = n.Start + c->length;
        h.Duration = c->gap;
        h.Env = {c->gap * 0.3, c->gap * 0.7, 0.0, 0.005};
        h.Gain = voice.Gain * 0.12;
        out.push_back(h);
    }
    // A negative gap makes the voice start before the hiss ends. "ch" adds the same 0.012 s its
    // hiss was moved by.
    voice.Start += c->length + c->gap + (consonant == "ch" ? 0.012 : 0.0);
    return true;
}

// lufs is written only when the family is found.
bool FamilyLoudness(const std::string& family, double& lufs) {
    for (const Family& f : Families)
        if (family == f.Name) return lufs = f.Lufs, true;
    return false;
}

std::vector<Recipe> ParseRecipes(const json& doc, std::vector<std::string>& errors) {
    std::vector<Recipe> out;
    // Without a usable "sounds" object there is nothing to go through, so this is the one error
    // that ends the whole call.
    if (!doc.is_object() || !doc.contains("sounds") || !doc.at("sounds").is_object()) {
        errors.push_back("document has no \"sounds\" object");
        return out;
    }
    const json instruments = doc.value("instruments", json::object());
    const json defaults = doc.value("defaults", json::object());
    for (auto [name, j] : doc.at("sounds").items()) { // json objects iterate in name order
        try {
            // Defaults fill only top-level keys the sound lacks; an object the sound has itself,
            // such as a sequence, is not merged with the default one.
            json recipe = j;
            if (defaults.is_object() && recipe.is_object())
                for (auto& [k, v] : defaults.items())
                    if (!recipe.contains(k)) recipe[k] = v;
            Recipe r = ParseRecipe(name, recipe, instruments);
            const int variants = recipe.value("variants", 1);
            const double step = recipe.value("variant_pitch", 0.6);
            // Checked before anything is stored, so a sound with bad variants adds no recipe at
            // all. At the limits, take 8 moves 4 * 3 = 12 semitones, one octave.
            if (variants < 1 || variants > 8 || !(std::abs(step) <= 3))
                throw std::runtime_error("variants out of range");
            // With the default step 0.6, take 2 goes up 0.6 semitones (ratio about 1.035), take 3
            // down 0.6 and take 4 up 1.2.
            for (int v = 2; v <= variants; ++v) {
                // +1, -1, +2, -2 ... steps: takes spread around the first one.
                const double semis = step * (v % 2 == 0 ? 1 : -1) * double(v / 2);
                Recipe take = r;
                take.Name = name + "-v" + std::to_string(v);
                // Set before Transpose, which mixes it into the seed of every layer.
                take.Seed = r.Seed * 31 + uint64_t(v);
                Transpose(take, std::pow(2.0, semis / 12.0));
                out.push_back(std::move(take));
            }
            // Moved out last, since the takes above are copied from it.
            out.push_back(std::move(r));
        } catch (const std::exception& e) {
            errors.push_back(name + ": " + e.what());
        }
    }
    // Takes were stored ahead of their first recipe; sorting by name puts "x" before "x-v2".
    std::sort(out.begin(), out.end(),
              [](const Recipe& a, const Recipe& b) { return a.Name < b.Name; });
    return out;
}

// Reads a letter, an optional # or b, and an octave. A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4
// gives 60, about 261.6 Hz. ok is set only when the whole name was understood, and the result is 0
// otherwise.
double NoteFrequency(const std::string& name, bool& ok) {
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    ok = false;
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    // An accidental may carry this past the octave's ends, which the formula handles: Cb4 comes
    // out as B3.
    int semi = semis[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        semi++, at++;
    else if (name[at] == 'b')
        semi--, at++;
    if (at >= name.size()) return 0;
    try {
        size_t used = 0;
        int octave = std::stoi(name.substr(at), &used);
        // Refuses anything left after the octave, as in "A4x".
        if (at + used != name.size()) return 0;
        ok = true;
        return 440.0 * std::pow(2.0, (12 * (octave + 1) + semi - 69) / 12.0);
    } catch (const std::exception&) {
        return 0;
    }
}

// Reads tokens of the form pitch:beats@velocity, split by spaces. On a mistake it returns false
// with a message, and the events read so far stay in out.
bool ParseNotes(const std::string& text, std::vector<NoteEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string tok;
    // The length carries over to later notes until a new one is given, while velocity does not.
    // "C4:0.5 E4 G4:2" starts its notes at 0, 0.5 and 1.
    double beat = 0, beats = 1;
    while (in >> tok) {
        if (tok == "|") continue;
        NoteEvent e;
        std::string pitches = tok;
        try {
            if (auto at = pitches.find('@'); at != std::string::npos) {
                e.Velocity = std::stod(pitches.substr(at + 1));
                pitches.resize(at);
            }
            if (auto at = pitches.find(':'); at != std::string::npos) {
                beats = std::stod(pitches.substr(at + 1));
                pitches.resize(at);
            }
        } catch (const std::exception&) {
            error = "bad number in " + tok;
            return false;
        }
        if (beats <= 0) {
            error = "note without length: " + tok;
            return false;
        }
        // Pitches joined by + form a chord in one event.
        std::istringstream parts(pitches);
        for (std::string p; std::getline(parts, p, '+');) {
            // A rest adds no frequency, but its event is still stored and moves the beat on.
            if (p == "r") continue;
            bool ok = true;
            // "x" is stored as frequency 0 and skips the check for a note name.
            e.Freqs.push_back(p == "x" ? 0.0 : NoteFrequency(p, ok));
            if (!ok) {
                error = "bad pitch " + p;
                return false;
            }
        }
        e.Beat = beat;
        e.Beats = beats;
        beat += beats;
        out.push_back(std::move(e));
    }
    return true;
}

} // namespace sfx

#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"
#include "tools/sfx/Loudness.h"
#include "tools/sfx/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

using namespace sfx;
using nlohmann::json;

namespace {

std::vector<Recipe> Parse(const std::string& text, std::vector<std::string>* errorsOut = nullptr) {
    std::vector<std::string> errors;
    auto r = ParseRecipes(json::parse(text), errors);
    if (errorsOut)
        *errorsOut = errors;
    else
        EXPECT_TRUE(errors.empty()) << errors.front();
    return r;
}

Recipe One(const std::string& recipeJson) {
    auto all = Parse(R"({"sounds": {"s": )" + recipeJson + "}}");
    return all.empty() ? Recipe{} : all.front();
}

double RmsOf(const std::vector<float>& x, size_t from, size_t count) {
    double s = 0;
    for (size_t i = from; i < from + count; ++i)
        s += double(x[i]) * x[i];
    return std::sqrt(s / double(count));
}

// How sharply the loop bends where its end runs into its start, and how sharply the file bends
// at 99% of its samples: a click breaks the curve even where the sound itself moves fast.
double Bend(const std::vector<float>& x, size_t i) { // i >= 2, wrapping around the loop
    const size_t n = x.size();
    return std::abs(double(x[i % n]) - 2 * x[(i - 1) % n] + x[(i - 2) % n]);
}
double SeamBend(const std::vector<float>& x) {
    return std::max(Bend(x, x.size()), Bend(x, x.size() + 1));
}
double Bend99(const std::vector<float>& x) {
    std::vector<double> bends;
    for (size_t i = 2; i < x.size(); ++i)
        bends.push_back(Bend(x, i));
    const size_t p99 = size_t(double(bends.size()) * 0.99);
    std::nth_element(bends.begin(), bends.begin() + long(p99), bends.end());
    return bends[p99];
}

const char* kNoisy = R"({"length": 0.5, "layers": [
    {"wave": "noise", "duration": 0.3, "filters": [{"type": "bandpass", "freq": 1500, "q": 2}]},
    {"wave": "saw", "start": 0.1, "duration": 0.2, "freq": 300, "freq_end": 150,
     "repeat": {"count": 3, "every": 0.05, "jitter": 0.02, "pitch_jitter": 2}}]})";

} // namespace

TEST(SfxNotes, FrequenciesOfNoteNames) {
    struct Case {
        const char* name;
        double hz;
        bool ok;
    };
    for (const Case& c :
         {Case{"A4", 440, true}, Case{"C4", 261.626, true}, Case{"C#5", 554.365, true},
          Case{"Eb3", 155.563, true}, Case{"A-1", 13.75, true}, Case{"H4", 0, false},
          Case{"C", 0, false}, Case{"C4x", 0, false}, Case{"Cb", 0, false}}) {
        bool ok = !c.ok;
        EXPECT_NEAR(NoteFrequency(c.name, ok), c.hz, 0.001) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
}

TEST(SfxNotes, LengthsCarryOverAndChordsStack) {
    std::vector<NoteEvent> notes;
    std::string error;
    ASSERT_TRUE(ParseNotes("C4+E4+G4:2 r | x:0.5@0.6 A4", notes, error)) << error;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].Freqs.size(), 3u);
    EXPECT_EQ(notes[1].Beat, 2.0);
    EXPECT_EQ(notes[1].Beats, 2.0); // the rest keeps the previous length
    EXPECT_TRUE(notes[1].Freqs.empty());
    EXPECT_EQ(notes[2].Freqs, std::vector<double>{0.0});
    EXPECT_EQ(notes[2].Velocity, 0.6);
    EXPECT_EQ(notes[3].Beat, 4.5);
    EXPECT_EQ(notes[3].Beats, 0.5);
    for (const char* bad : {"C4:0", "Q4", "C4:x", "C4@", "C4+Z9:1"}) {
        notes.clear();
        EXPECT_FALSE(ParseNotes(bad, notes, error)) << bad;
    }
}

TEST(SfxRecipes, FaultyRecipesAreReportedAndTheRestKept) {
    std::vector<std::string> errors;
    auto all = Parse(R"({"sounds": {
        "good": {"layers": [{"wave": "sine"}]},
        "badwave": {"layers": [{"wave": "kazoo"}]},
        "noloop": {"loop": true, "layers": [{"wave": "noise"}]},
        "badnote": {"sequence": {"tracks": [{"instrument": {"wave": "sine"}, "notes": "C4 X9"}]}},
        "noinstrument": {"sequence": {"tracks": [{"instrument": "nothing", "notes": "C4"}]}},
        "empty": {}}})",
                     &errors);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Name, "good");
    EXPECT_EQ(errors.size(), 5u);
    Parse(R"({"nosounds": 1})", &errors);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(SfxRender, SameRecipeSameSamplesOtherSeedOtherSamples) {
    Recipe r = One(kNoisy);
    auto a = Render(r), b = Render(r);
    EXPECT_EQ(a, b);
    r.Seed = 99;
    for (auto& l : r.Layers)
        l.Seed += 5;
    EXPECT_NE(Render(r), a);
}

TEST(SfxRender, LengthLoudnessAndFadesOfAOneShot) {
    Recipe r = One(kNoisy);
    auto x = Render(r);
    ASSERT_EQ(x.size(), 22050u); // 0.5 s at 44100 Hz
    auto level = Measure(x, r.Rate);
    EXPECT_LE(level.PeakDb(), -1.0 + 1e-3);             // the ceiling
    EXPECT_NEAR(IntegratedLufs(x, r.Rate), -14.0, 0.3); // a prop, the family without a name
    EXPECT_EQ(x.front(), 0.0f);
    EXPECT_EQ(x.back(), 0.0f);

    const std::string wav = engine::WavFile::Encode(Quantise(x), r.Rate);
    auto info = engine::WavFile::ReadInfo(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FrameCount, x.size());
    EXPECT_EQ(info->SampleRate, 44100);
    EXPECT_EQ(info->Channels, 1);
    std::vector<int16_t> back;
    engine::WavFile::Decode(wav, back);
    EXPECT_EQ(back, Quantise(x));
}

TEST(SfxRender, DriveThickensWithoutRaisingThePeak) {
    Recipe r = One(kNoisy);
    auto plain = Measure(Render(r), r.Rate);
    r.Drive = 3;
    auto x = Render(r);
    auto driven = Measure(x, r.Rate);
    EXPECT_LE(driven.PeakDb(), -1.0 + 1e-3);
    // Same loudness, fewer peaks above it: the crest shrinks.
    EXPECT_LT(driven.PeakDb() - driven.RmsDb(), plain.PeakDb() - plain.RmsDb() - 2.0);
    EXPECT_EQ(x.front(), 0.0f); // the fades survive the saturation
    EXPECT_EQ(x.back(), 0.0f);
}

TEST(SfxRender, QuantiseClampsInsteadOfWrapping) {
    auto q = Quantise({1.5f, -1.5f, 0.5f, -0.0f});
    EXPECT_EQ(q, (std::vector<int16_t>{32767, -32767, 16384, 0}));
}

TEST(SfxRender, SequenceLoopWrapsItsTailIntoTheStart) {
    // One long note on the last beat of a two-beat loop: its release must ring over the start.
    Recipe r = One(R"({"loop": true, "sequence": {"bpm": 120, "beats": 2, "tracks": [
        {"instrument": {"wave": "sine", "env": {"a": 0.01, "d": 0.1, "s": 0.8, "r": 0.4}},
         "notes": "r:1 A4:1", "gate": 1.0}]}})");
    auto x = Render(r);
    ASSERT_EQ(x.size(), 44100u);                     // two beats at 120 bpm
    EXPECT_GT(RmsOf(x, 0, 2000), 0.05);              // the tail, heard again after the seam
    EXPECT_LT(std::abs(x.back() - x.front()), 0.1f); // and joined without a jump
}

TEST(SfxRender, TextureLoopBlendsItsSeam) {
    Recipe r = One(R"({"loop": true, "length": 1.0, "crossfade": 0.2, "layers": [
        {"wave": "sine", "freq": 220, "duration": 1.2, "env": {"a": 0.3, "d": 0, "s": 1, "r": 0}}]})");
    auto x = Render(r);
    ASSERT_EQ(x.size(), 44100u);
    // Without the blend the loop would restart from the silent attack.
    EXPECT_GT(RmsOf(x, 0, 882), 0.7 * RmsOf(x, 22050, 882));
    EXPECT_LT(std::abs(x.back() - x.front()), 0.1f);
    EXPECT_LE(SeamBend(x), Bend99(x));
    // Cut without a blend, the 220 Hz tone breaks off mid-cycle: a click the seam check hears.
    r.Crossfade = 0;
    auto cut = Render(r);
    EXPECT_GT(SeamBend(cut), 5 * Bend99(cut));
}

TEST(SfxRender, EachFamilyIsNormalisedToItsLoudness) {
    // One sound, moved between families: its loudness follows the family, not its peak.
    struct Case {
        const char* family;
        double lufs;
    };
    for (const Case& c : {Case{"eating", -11}, Case{"voices", -12}, Case{"ui", -15},
                          Case{"props", -14}, Case{"music", -11}}) {
        Recipe r = One(std::string(R"({"family": ")") + c.family + R"(", "layers": [
            {"wave": "saw", "freq": 220, "duration": 0.4, "filters": [{"type": "lowpass", "freq": 3000}]}]})");
        auto x = Render(r);
        EXPECT_NEAR(IntegratedLufs(x, r.Rate), c.lufs, 0.3) << c.family;
        EXPECT_LE(PeakDb(x), -1.0 + 1e-3) << c.family;
    }
    std::vector<std::string> errors;
    Parse(R"({"sounds": {"s": {"family": "jingles", "layers": [{"wave": "sine"}]}}})", &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("unknown family"), std::string::npos);
}

TEST(SfxRender, ATransientTooPeakyForItsLoudnessIsLimitedNotClipped) {
    // A click that needs far more gain than its peak allows still reaches its loudness, and
    // stays under the ceiling.
    Recipe r = One(R"({"family": "eating", "length": 0.3, "layers": [
        {"wave": "noise", "duration": 0.004, "env": {"a": 0.0005, "d": 0.004, "s": 0, "r": 0.002}},
        {"wave": "sine", "freq": 300, "start": 0.02, "duration": 0.2, "gain": 0.05}]})");
    auto x = Render(r);
    EXPECT_LE(PeakDb(x), -1.0 + 1e-3);
    EXPECT_NEAR(IntegratedLufs(x, r.Rate), -11.0, 0.5);
}

TEST(SfxRecipes, DefaultsFillWhatARecipeLacksAndVariantsAddTakes) {
    auto all = Parse(R"({"defaults": {"family": "voices", "variants": 3},
        "sounds": {"a": {"layers": [{"wave": "saw", "freq": 200, "duration": 0.2}]},
                   "b": {"family": "ui", "variants": 1, "layers": [{"wave": "sine"}]}}})");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].Name, "a");
    EXPECT_EQ(all[1].Name, "a-v2");
    EXPECT_EQ(all[2].Name, "a-v3");
    EXPECT_EQ(all[3].Name, "b");
    EXPECT_EQ(all[0].FamilyName, "voices");
    EXPECT_EQ(all[2].FamilyName, "voices");
    EXPECT_EQ(all[3].FamilyName, "ui");
    // Takes sit a little above and below the first one, and are not copies of it.
    EXPECT_GT(all[1].Layers[0].Freq, 200.0);
    EXPECT_LT(all[1].Layers[0].Freq, 210.0);
    EXPECT_LT(all[2].Layers[0].Freq, 200.0);
    EXPECT_GT(all[2].Layers[0].Freq, 190.0);
    EXPECT_NE(Render(all[0]), Render(all[1]));

    std::vector<std::string> errors;
    Parse(R"({"sounds": {"s": {"variants": 40, "layers": [{"wave": "sine"}]}}})", &errors);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(SfxRender, WholeMixFiltersCutWhereTheySay) {
    // A 40 Hz hum under a 400 Hz tone: the high-pass takes the hum, the tone stays.
    const char* base = R"({"length": 1.0, %s "layers": [
        {"wave": "sine", "freq": 40, "duration": 1.0, "env": {"a": 0.01, "d": 0, "s": 1, "r": 0.01}},
        {"wave": "sine", "freq": 400, "duration": 1.0, "env": {"a": 0.01, "d": 0, "s": 1, "r": 0.01}}]})";
    char plain[600], cut[600];
    std::snprintf(plain, sizeof plain, base, "");
    std::snprintf(cut, sizeof cut, base, R"("highpass": 70,)");
    auto lowShare = [](const std::vector<float>& x, int rate) {
        // Energy of the 40 Hz part: correlate with it over whole cycles.
        double re = 0, im = 0, all = 0;
        for (size_t i = size_t(0.1 * rate); i < size_t(0.9 * rate); ++i) {
            const double t = double(i) / rate;
            re += x[i] * std::cos(2 * M_PI * 40 * t);
            im += x[i] * std::sin(2 * M_PI * 40 * t);
            all += double(x[i]) * x[i];
        }
        const double n = 0.8 * rate;
        return 2 * (re * re + im * im) / n / all;
    };
    Recipe a = One(plain), b = One(cut);
    EXPECT_GT(lowShare(Render(a), a.Rate), 0.3);
    EXPECT_LT(lowShare(Render(b), b.Rate), 0.1);
    std::vector<std::string> errors;
    Parse(R"({"sounds": {"s": {"lowpass": 40000, "layers": [{"wave": "sine"}]}}})", &errors);
    EXPECT_EQ(errors.size(), 1u);
}

namespace {

// Power per frequency of [from, to) seconds (Hann window, plain DFT): pairs of (Hz, power).
std::vector<std::pair<double, double>> PowerByHz(const std::vector<float>& x, int rate, double from,
                                                 double to) {
    const size_t a = size_t(from * rate), b = std::min(x.size(), size_t(to * rate));
    const size_t n = b - a, bins = 1024;
    std::vector<std::pair<double, double>> out;
    for (size_t k = 1; k < bins; ++k) {
        const double hz = double(k) * rate / (2.0 * bins);
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
            const double ph = 2 * M_PI * hz * double(i) / rate;
            re += w * x[a + i] * std::cos(ph);
            im -= w * x[a + i] * std::sin(ph);
        }
        out.push_back({hz, re * re + im * im});
    }
    return out;
}
double BandPower(const std::vector<std::pair<double, double>>& s, double lo, double hi) {
    double p = 0;
    for (auto [hz, power] : s)
        if (hz >= lo && hz < hi) p += power;
    return p;
}
// The frequency under which half the power lies.
double MedianHz(const std::vector<std::pair<double, double>>& s) {
    const double half = BandPower(s, 0, 1e9) / 2;
    double sum = 0;
    for (auto [hz, power] : s)
        if ((sum += power) >= half) return hz;
    return 0;
}
double Rms(const std::vector<float>& x, int rate, double from, double to) {
    return RmsOf(x, size_t(from * rate), size_t((to - from) * rate));
}

} // namespace

TEST(SfxVoices, AVowelPathMovesTheMouthThroughEachVowel) {
    // "a" puts its first two formants between 0.8 and 1.8 kHz, "i" its second near 3 kHz: the
    // balance of the two bands tells which vowel sounds.
    auto balance = [](const char* vowels) {
        Recipe r = One(std::string(R"({"family": "voices", "length": 0.9, "layers": [
            {"wave": "saw", "freq": 220, "duration": 0.9, "env": {"a": 0.01, "d": 0, "s": 1, "r": 0.01}, )") +
                       vowels + "}]}");
        auto x = Render(r);
        std::vector<double> db;
        for (double at : {0.1, 0.45, 0.8}) {
            auto s = PowerByHz(x, r.Rate, at - 0.05, at + 0.05);
            db.push_back(10 * std::log10(BandPower(s, 2700, 3300) / BandPower(s, 800, 1800)));
        }
        return db;
    };
    auto glide = balance(R"("vowels": [[0, "a"], [0.5, "i"], [1, "a"]])");
    EXPECT_GT(glide[1], glide[0] + 15) << "the middle of the word sounds 'i'";
    EXPECT_GT(glide[1], glide[2] + 15) << "and the end 'a' again";
    auto still = balance(R"("vowel": "a")");
    EXPECT_NEAR(still[1], still[0], 3) << "one vowel keeps its mouth shape";

    for (const char* bad :
         {R"("vowels": [[0, "a"]])", R"("vowels": [[0.5, "a"], [0.2, "i"]])",
          R"("vowels": [[0, "a"], [1, "y"]])", R"("vowels": [[0, "a"], [1.5, "i"]])",
          R"("onset": "zh", "vowel": "a")"}) {
        std::vector<std::string> errors;
        Parse(std::string(R"({"sounds": {"s": {"layers": [{"wave": "saw", )") + bad + "}]}}}",
              &errors);
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
}

TEST(SfxVoices, AConsonantIsSaidBeforeTheVowel) {
    struct Case {
        const char* consonant;
        bool stop; // a burst, then a moment of silence before the voice
    };
    const Case cases[] = {{"s", false}, {"t", true}, {"sh", false},
                          {"k", true},  {"p", true}, {"h", false}};
    std::vector<double> median;
    for (const Case& c : cases) {
        Recipe r = One(std::string(R"({"family": "voices", "length": 0.5, "fade_in": 0, "layers": [
            {"wave": "saw", "freq": 220, "vowel": "a", "duration": 0.3, "onset": ")") +
                       c.consonant + R"(", "env": {"a": 0.01, "d": 0, "s": 1, "r": 0.02}}]})");
        ASSERT_GE(r.Layers.size(), 2u) << c.consonant;
        const Layer& cons = r.Layers.front();
        const Layer& voice = r.Layers.back();
        EXPECT_EQ(cons.Consonant, c.consonant);
        EXPECT_GT(voice.Start, cons.Start) << c.consonant << ": the voice waits for it";
        auto x = Render(r);
        // The consonant alone: up to where the voice comes in.
        const double end = std::min(cons.Start + cons.Duration, voice.Start);
        const double said = Rms(x, r.Rate, 0, end);
        const double vowel = Rms(x, r.Rate, voice.Start + 0.05, voice.Start + 0.25);
        EXPECT_GT(said, 0.1 * vowel) << c.consonant << " is heard";
        EXPECT_LT(said, 0.8 * vowel) << c.consonant << " stays under the vowel";
        if (c.stop) {
            const double gap = Rms(x, r.Rate, end + 0.004, voice.Start - 0.002);
            EXPECT_LT(gap, 0.3 * said) << c.consonant << ": silence between burst and voice";
        }
        median.push_back(MedianHz(PowerByHz(x, r.Rate, 0, end)));
    }
    // From the hiss of "s" down to the thump of "p", and "h" as breath through the vowel.
    for (size_t i = 1; i + 1 < std::size(cases); ++i)
        EXPECT_GT(median[i - 1], median[i])
            << cases[i - 1].consonant << " over " << cases[i].consonant;
    EXPECT_GT(median[0], 5000);
    EXPECT_LT(median[4], 2000);
    EXPECT_LT(median[5], 2500);

    // A repeated syllable says its consonant every time, on the voice's own timing.
    Recipe rep =
        One(R"({"family": "voices", "layers": [{"wave": "saw", "vowel": "e", "duration": 0.06,
        "onset": "k", "repeat": {"count": 3, "every": 0.15, "jitter": 0.02}}]})");
    ASSERT_EQ(rep.Layers.size(), 3u); // the burst, its breath, the voice
    for (const Layer& l : rep.Layers) {
        EXPECT_EQ(l.Rep.Count, 3);
        EXPECT_EQ(l.Seed, rep.Layers.back().Seed);
    }
    EXPECT_EQ(rep.Layers[1].Start, rep.Layers[0].Start + rep.Layers[0].Duration);
}

namespace {

struct Shipped {
    std::vector<Recipe> recipes;
    std::vector<std::string> errors;
};

const Shipped& ShippedRecipes() {
    static Shipped s = [] {
        Shipped out;
        const std::string dir = std::string(NOMCAST_SOURCE_DIR) + "/assets/sounds/recipes";
        for (auto& e : std::filesystem::directory_iterator(dir)) {
            if (e.path().extension() != ".json") continue;
            auto doc = json::parse(engine::FileSystem::ReadFile(e.path().string()).value_or(""),
                                   nullptr, false);
            auto r = ParseRecipes(doc, out.errors);
            out.recipes.insert(out.recipes.end(), r.begin(), r.end());
        }
        return out;
    }();
    return s;
}

} // namespace

TEST(SfxShipped, EveryRecipeRendersCleanly) {
    const auto& s = ShippedRecipes();
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_FALSE(s.recipes.empty());
    for (const Recipe& r : s.recipes) {
        auto x = Render(r);
        auto level = Measure(x, r.Rate);
        EXPECT_LE(level.PeakDb(), r.PeakDb + 1e-3) << r.Name;
        double target = 0;
        ASSERT_TRUE(FamilyLoudness(r.FamilyName, target)) << r.Name;
        EXPECT_NEAR(IntegratedLufs(x, r.Rate), target, 0.5)
            << r.Name << " (" << r.FamilyName << ")";
        EXPECT_EQ(r.Rate, 44100) << r.Name;
        EXPECT_GT(level.RmsDb(), -30.0) << r.Name << " is nearly silent";
        EXPECT_GT(level.Seconds, 0.03) << r.Name;
        EXPECT_LE(level.Seconds, 16.5) << r.Name;
        const size_t edge = size_t(0.05 * r.Rate);
        if (r.Loop) {
            // The jump from the last sample back to the first is no click: no bigger than the
            // steps the sound itself takes around the seam.
            double step = 0;
            for (size_t i = 1; i < edge; ++i) {
                step = std::max(step, double(std::abs(x[i] - x[i - 1])));
                step = std::max(step, double(std::abs(x[x.size() - i] - x[x.size() - i - 1])));
            }
            EXPECT_LE(std::abs(x.front() - x.back()), step * 1.5) << r.Name;
            // Nor the largest jump of the file: the loop's own sound moves more somewhere.
            double largest = 0;
            for (size_t i = 1; i < x.size(); ++i)
                largest = std::max(largest, double(std::abs(x[i] - x[i - 1])));
            EXPECT_LT(std::abs(x.front() - x.back()), largest) << r.Name;
            // Nor is it a tick: the first sample follows on from the last two as smoothly as
            // nearly every sample of the file follows its own.
            EXPECT_LE(SeamBend(x), Bend99(x))
                << r.Name << ": the seam bends more than nearly all of the file";
            // Textures keep their level over the seam (music may start on a louder downbeat).
            const double head = RmsOf(x, 0, edge), tail = RmsOf(x, x.size() - edge, edge);
            // (A music loop may end on a rest: only its bass, filtered off, rang there.)
            const double floor = r.HasSequence ? 0.003 : 0.01;
            EXPECT_GT(head, floor) << r.Name;
            EXPECT_GT(tail, floor) << r.Name;
            if (!r.HasSequence) {
                EXPECT_LT(std::abs(20 * std::log10(head / tail)), 6.0) << r.Name;
            }
        } else {
            EXPECT_LT(std::abs(x.front()), 0.002f) << r.Name;
            EXPECT_LT(std::abs(x.back()), 0.002f) << r.Name;
        }
    }
}

TEST(SfxShipped, EveryVoiceMovesItsMouthAndStartsOnAConsonant) {
    int voices = 0;
    for (const Recipe& r : ShippedRecipes().recipes) {
        if (r.FamilyName != "voices") continue;
        ++voices;
        bool moves = false, consonant = false;
        for (const Layer& l : r.Layers) {
            consonant |= !l.Consonant.empty();
            for (const Formant& f : l.Formants)
                moves |=
                    f.Path.size() >= 2 || (f.FreqEnd > 0 && std::abs(f.FreqEnd / f.Freq - 1) > 0.1);
        }
        EXPECT_TRUE(moves) << r.Name << " holds one mouth shape: a buzz, not a voice";
        EXPECT_TRUE(consonant) << r.Name << " starts without a consonant";
    }
    EXPECT_GT(voices, 0) << "no voices found to check";
}

TEST(SfxShipped, EveryEffectTheGameNamesExists) {
    std::set<std::string> names;
    for (const Recipe& r : ShippedRecipes().recipes)
        names.insert(r.Name);
    for (const char* n : {"click",          "Take-Item",     "Tear_Bag",        "Food-Done",
                          "readygo",        "done",          "levelup",         "colorwater",
                          "shake-flour",    "pouring-oil",   "boiling-oil",     "pouring-sault",
                          "boiling-sault",  "ice-in-cup",    "open-bottle-cap", "pour-in-gas-sfx",
                          "music-home",     "music-cook",    "music-live",      "music-supermarket",
                          "music-shipping", "music-parttime"}) {
        EXPECT_TRUE(names.count(n)) << n;
    }
}

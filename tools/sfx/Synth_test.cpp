#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"
#include "tools/sfx/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(SfxRender, LengthPeakAndFadesOfAOneShot) {
    Recipe r = One(kNoisy);
    auto x = Render(r);
    ASSERT_EQ(x.size(), 11025u); // 0.5 s at 22050 Hz
    auto level = Measure(x, r.Rate);
    EXPECT_NEAR(level.PeakDb(), -3.0, 0.01);
    EXPECT_EQ(x.front(), 0.0f);
    EXPECT_EQ(x.back(), 0.0f);

    const std::string wav = engine::WavFile::Encode(Quantise(x), r.Rate);
    auto info = engine::WavFile::ReadInfo(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FrameCount, x.size());
    EXPECT_EQ(info->SampleRate, 22050);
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
    EXPECT_NEAR(driven.PeakDb(), -3.0, 0.01);
    EXPECT_GT(driven.RmsDb(), plain.RmsDb() + 2.0);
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
    ASSERT_EQ(x.size(), 22050u);                     // two beats at 120 bpm
    EXPECT_GT(RmsOf(x, 0, 2000), 0.05);              // the tail, heard again after the seam
    EXPECT_LT(std::abs(x.back() - x.front()), 0.1f); // and joined without a jump
}

TEST(SfxRender, TextureLoopBlendsItsSeam) {
    Recipe r = One(R"({"loop": true, "length": 1.0, "crossfade": 0.2, "layers": [
        {"wave": "sine", "freq": 220, "duration": 1.2, "env": {"a": 0.3, "d": 0, "s": 1, "r": 0}}]})");
    auto x = Render(r);
    ASSERT_EQ(x.size(), 22050u);
    // Without the blend the loop would restart from the silent attack.
    EXPECT_GT(RmsOf(x, 0, 441), 0.3);
    EXPECT_LT(std::abs(x.back() - x.front()), 0.1f);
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
        EXPECT_LE(level.Peak, 1.0) << r.Name;
        EXPECT_NEAR(level.PeakDb(), r.PeakDb, 0.05) << r.Name;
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
            // Textures keep their level over the seam (music may start on a louder downbeat).
            const double head = RmsOf(x, 0, edge), tail = RmsOf(x, x.size() - edge, edge);
            EXPECT_GT(head, 0.01) << r.Name;
            EXPECT_GT(tail, 0.01) << r.Name;
            if (!r.HasSequence) {
                EXPECT_LT(std::abs(20 * std::log10(head / tail)), 6.0) << r.Name;
            }
        } else {
            EXPECT_LT(std::abs(x.front()), 0.002f) << r.Name;
            EXPECT_LT(std::abs(x.back()), 0.002f) << r.Name;
        }
    }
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

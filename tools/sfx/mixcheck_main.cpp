// nomcast_mixcheck: measures a session recorded with nomcast --audio-out and fails when the mix
// misses its targets (full-scale samples, loudness, effects over music at each bite, a bite
// sound repeated).
//   nomcast_mixcheck --wav session.wav --recipes assets/sounds/recipes
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"
#include "tools/sfx/MixCheck.h"
#include "tools/sfx/Recipe.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {
// Loads a recording with its music and effects stems and its event list, works out which sound
// names count as bites, and passes it all to CheckMix, whose figures are printed and whose
// failures decide the result. The exit code is 0 when the targets are met, 1 when the mix misses
// one, and 2 when the inputs cannot be used. The three recordings must be mono and share one
// sample rate, since they are handled as parallel sample arrays.
bool ReadMono(const std::string& path, std::vector<float>& out, int& rate) {
    auto bytes = engine::FileSystem::ReadFile(path);
    std::vector<int16_t> pcm;
    // A file that could not be read ends up as the same empty result as one that does not decode,
    // so one test below covers both.
    auto info = bytes ? engine::WavFile::Decode(*bytes, pcm) : std::nullopt;
    if (!info || info->Channels != 1) return false;
    rate = info->SampleRate;
    out.resize(pcm.size());
    // Same scale as Quantise, which clamps to 32767 either way, so a full-scale sample comes back
    // as exactly 1.0.
    for (size_t i = 0; i < pcm.size(); ++i)
        out[i] = float(pcm[i]) / 32767.0f;
    return true;
}

// The eating family's sounds and their takes, from the recipes.
std::vector<std::string> BiteClips(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (e.path().extension() != ".json") continue;
        auto doc = nlohmann::json::parse(
            engine::FileSystem::ReadFile(e.path().string()).value_or(""), nullptr, false);
        // Faulty recipes are left out without a message here; the good ones in the same file still
        // count.
        std::vector<std::string> errors;
        // Takes are recipes with names of their own, such as a, a-v2 and a-v3, so each one is
        // listed as a separate clip.
        for (auto& r : sfx::ParseRecipes(doc, errors))
            if (r.FamilyName == "eating") out.push_back(r.Name);
    }
    return out;
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures a recorded session against the game's mix targets"};
    std::string wav, recipes, bites;
    bool sumStems = false;
    // The options below write straight into these targets, so one that is not given keeps its
    // default.
    sfx::MixTargets t;
    app.add_option("--wav", wav, "the recording (stems and events beside it)")->required();
    app.add_option("--recipes", recipes, "folder of recipe files (which sounds are bites)");
    app.add_option("--bites", bites, "comma-separated bite sounds instead of the recipes' list");
    app.add_flag("--sum-stems", sumStems,
                 "measure the plain sum of the stems (the mix as it would be with no limiter)");
    app.add_option("--lufs-min", t.LufsMin);
    app.add_option("--lufs-max", t.LufsMax);
    app.add_option("--gap", t.EffectsOverMusicDb, "effects over music at each bite, dB");
    CLI11_PARSE(app, argc, argv);

    using engine::RecordingAudioBackend;
    std::vector<float> mix, music, effects;
    int rate = 0, r2 = 0, r3 = 0;
    // The reads run left to right and stop at the first failure, so the rates are compared only
    // once all three are set.
    if (!ReadMono(wav, mix, rate) ||
        !ReadMono(RecordingAudioBackend::StemPath(wav, ".music.wav"), music, r2) ||
        !ReadMono(RecordingAudioBackend::StemPath(wav, ".effects.wav"), effects, r3) ||
        r2 != rate || r3 != rate) {
        fmt::print(stderr, "FAIL: cannot read {} and its stems\n", wav);
        return 2;
    }
    // Unlike the stems, an event list that cannot be read does not end the run: it is parsed as
    // empty text.
    auto events = sfx::ParseMixEvents(
        engine::FileSystem::ReadFile(RecordingAudioBackend::StemPath(wav, ".events.tsv"))
            .value_or(""));
    // Replaces the recorded mix before it is measured. The loop stops at the shortest of the three
    // so no index runs past an end, and the clamp holds a sum such as 0.7 + 0.6 at 1.0.
    if (sumStems)
        for (size_t i = 0; i < mix.size() && i < music.size() && i < effects.size(); ++i)
            mix[i] = std::clamp(music[i] + effects[i], -1.0f, 1.0f);
    std::vector<std::string> biteClips;
    // An explicit list wins over the recipes when both are given. Names are split at commas only,
    // so a space after a comma becomes part of the name.
    if (!bites.empty()) {
        std::stringstream list(bites);
        for (std::string b; std::getline(list, b, ',');)
            biteClips.push_back(b);
    } else if (!recipes.empty()) {
        biteClips = BiteClips(recipes);
    } else {
        fmt::print(stderr, "FAIL: give --recipes or --bites\n");
        return 2;
    }
    auto f = sfx::CheckMix(mix, music, effects, rate, events, biteClips, t);
    fmt::print("{:.1f} s recorded, peak {:.2f} dBFS, true peak {:.2f} dBTP, {} samples at full "
               "scale\n",
               f.Seconds, f.PeakDb, f.TruePeakDb, f.FullScaleSamples);
    fmt::print("integrated {:.1f} LUFS, range {:.1f} LU\n", f.IntegratedLufs, f.RangeLu);
    fmt::print("{} bites: effects over music {:.1f} dB at the quietest, {:.1f} dB on average; "
               "{} repeated\n",
               f.Bites, f.WorstBiteGapDb, f.MeanBiteGapDb, f.RepeatedBites);
    fmt::print("{} reactions: effects over music {:.1f} dB at the quietest, {:.1f} dB on average\n",
               f.Voices, f.WorstVoiceGapDb, f.MeanVoiceGapDb);
    fmt::print("takes: {} bites from {} clips, {} reactions from {} clips ({} repeated)\n", f.Bites,
               f.BiteTakes, f.Voices, f.VoiceTakes, f.RepeatedVoices);
    // The failures follow the figures, which are printed whether or not the mix passes.
    for (auto& why : f.Failures)
        fmt::print("FAIL: {}\n", why);
    return f.Failures.empty() ? 0 : 1;
}

/*
 * Measures a recorded session and lists where it misses its targets. The event text is parsed into
 * timed clips; CheckMix then judges the whole mix for peaks and loudness, and walks the events to
 * compare the effects stem with the music stem just after each bite or reaction. Each miss adds a
 * sentence to Failures, and the figures are filled in either way.
 */
#include "tools/sfx/MixCheck.h"

#include "tools/sfx/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

namespace sfx {

std::vector<MixEvent> ParseMixEvents(const std::string& text) {
    std::vector<MixEvent> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        MixEvent e;
        std::string seconds, volume;
        // The first three fields end at a tab and the volume takes the rest of the line. A line
        // with too few fields is skipped.
        if (!std::getline(l, seconds, '\t') || !std::getline(l, e.Clip, '\t') ||
            !std::getline(l, e.Group, '\t') || !std::getline(l, volume))
            continue;
        char* end = nullptr;
        e.Seconds = std::strtod(seconds.c_str(), &end);
        // end still at the start means no number was read. strtod also accepts "inf" and "nan",
        // which isfinite turns away; text after a valid number is ignored.
        if (end == seconds.c_str() || !std::isfinite(e.Seconds) || e.Seconds < 0) continue;
        e.Volume = std::strtof(volume.c_str(), &end);
        if (end == volume.c_str() || !std::isfinite(e.Volume)) continue;
        out.push_back(std::move(e));
    }
    return out;
}

MixFigures CheckMix(const std::vector<float>& mix, const std::vector<float>& music,
                    const std::vector<float>& effects, int rate,
                    const std::vector<MixEvent>& events, const std::vector<std::string>& biteClips,
                    const MixTargets& t) {
    MixFigures f;
    auto fail = [&](std::string why) { f.Failures.push_back(std::move(why)); };
    // Shared by all the messages, since fail copies the text at once. snprintf cuts a message with
    // a very long clip name to fit.
    char buf[160];
    f.Seconds = rate > 0 ? double(mix.size()) / rate : 0;
    f.PeakDb = PeakDb(mix);
    f.TruePeakDb = TruePeakDb(mix);
    // Counts samples that would round to 32767 in 16 bits, which is from about 0.999985 up.
    for (float v : mix)
        if (std::abs(v) * 32767.0f >= 32766.5f) ++f.FullScaleSamples;
    f.IntegratedLufs = IntegratedLufs(mix, rate);
    f.RangeLu = LoudnessRange(mix, rate);
    if (f.FullScaleSamples > 0) {
        std::snprintf(buf, sizeof buf, "%d samples at full scale", f.FullScaleSamples);
        fail(buf);
    }
    if (f.TruePeakDb > t.TruePeakMaxDb) {
        std::snprintf(buf, sizeof buf, "true peak %.2f dBTP above %.1f", f.TruePeakDb,
                      t.TruePeakMaxDb);
        fail(buf);
    }
    if (f.IntegratedLufs < t.LufsMin || f.IntegratedLufs > t.LufsMax) {
        std::snprintf(buf, sizeof buf, "integrated loudness %.1f LUFS outside %.0f..%.0f",
                      f.IntegratedLufs, t.LufsMin, t.LufsMax);
        fail(buf);
    }

    // The stems are weighted whole and only then cut into windows, so the filters have settled on
    // what came before each event.
    const auto wMusic = KWeighted(music, rate), wEffects = KWeighted(effects, rate);
    // Bites and reactions each remember their own last clip, so crunch-1, voice-happy, crunch-1
    // still counts as a repeated bite.
    std::string previous, previousVoice;
    std::set<std::string> bites, voices;
    double sum = 0, voiceSum = 0;
    // Starts far above any real gap so the first event replaces it; put back to 0 below if there
    // was none.
    f.WorstBiteGapDb = 1e9;
    f.WorstVoiceGapDb = 1e9;
    // The gap is a difference of two loudnesses. An event past the end of both stems reads silence
    // for each, so its gap is 0 dB.
    auto gapAt = [&](const MixEvent& e) {
        return WindowLufs(wEffects, rate, e.Seconds, e.Seconds + t.BiteWindow) -
               WindowLufs(wMusic, rate, e.Seconds, e.Seconds + t.BiteWindow);
    };
    // "In a row" means in the order of this list, which isn't sorted here.
    for (const MixEvent& e : events) {
        if (e.Clip.rfind("voice-", 0) == 0) {
            ++f.Voices;
            const double gap = gapAt(e);
            voiceSum += gap;
            f.WorstVoiceGapDb = std::min(f.WorstVoiceGapDb, gap);
            if (gap < t.EffectsOverMusicDb) {
                std::snprintf(buf, sizeof buf, "reaction %s at %.2f s only %.1f dB over the music",
                              e.Clip.c_str(), e.Seconds, gap);
                fail(buf);
            }
            voices.insert(e.Clip);
            if (e.Clip == previousVoice) {
                ++f.RepeatedVoices;
                std::snprintf(buf, sizeof buf, "reaction %s twice in a row at %.2f s",
                              e.Clip.c_str(), e.Seconds);
                fail(buf);
            }
            previousVoice = e.Clip;
        }
        // A reaction gets here too, and would also count as a bite if biteClips named it.
        if (std::find(biteClips.begin(), biteClips.end(), e.Clip) == biteClips.end()) continue;
        ++f.Bites;
        bites.insert(e.Clip);
        if (e.Clip == previous) {
            ++f.RepeatedBites;
            std::snprintf(buf, sizeof buf, "%s played twice in a row at %.2f s", e.Clip.c_str(),
                          e.Seconds);
            fail(buf);
        }
        previous = e.Clip;
        const double gap = gapAt(e);
        sum += gap;
        f.WorstBiteGapDb = std::min(f.WorstBiteGapDb, gap);
        if (gap < t.EffectsOverMusicDb) {
            std::snprintf(buf, sizeof buf, "%s at %.2f s only %.1f dB over the music",
                          e.Clip.c_str(), e.Seconds, gap);
            fail(buf);
        }
    }
    f.BiteTakes = int(bites.size());
    if (f.Voices == 0)
        f.WorstVoiceGapDb = 0;
    else
        f.MeanVoiceGapDb = voiceSum / f.Voices;
    f.VoiceTakes = int(voices.size());
    // A recording without bites fails, while one without reactions does not.
    if (f.Bites == 0) {
        f.WorstBiteGapDb = 0;
        fail("no bite sound in the recording");
    } else {
        f.MeanBiteGapDb = sum / f.Bites;
    }
    return f;
}

} // namespace sfx

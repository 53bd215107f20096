#pragma once
// What a player hears in a recorded session (nomcast --audio-out): the mix, its music and
// effects stems and the list of sounds started. Measures the figures the game's mix is held to
// and says which of them fail.
#include <string>
#include <vector>

namespace sfx {

struct MixEvent {
    double Seconds = 0;
    std::string Clip, Group;
    float Volume = 1;
};

struct MixTargets {
    double LufsMin = -16, LufsMax = -14;
    double EffectsOverMusicDb = 8; // around each bite
    double BiteWindow = 0.35;      // seconds measured from a bite's start
    double TruePeakMaxDb = 0;      // between the samples too
};

struct MixFigures {
    double Seconds = 0;
    double PeakDb = -120;
    double TruePeakDb = -120;
    int FullScaleSamples = 0;
    double IntegratedLufs = -120, RangeLu = 0;
    int Bites = 0;
    double WorstBiteGapDb = 0; // effects over music at the quietest bite
    double MeanBiteGapDb = 0;
    int RepeatedBites = 0;                              // a bite sound played right after itself
    int BiteTakes = 0;                                  // different bite clips heard
    int Voices = 0, VoiceTakes = 0, RepeatedVoices = 0; // the streamer's reactions ("voice-...")
    double WorstVoiceGapDb = 0, MeanVoiceGapDb = 0;     // effects over music at each reaction
    std::vector<std::string> Failures;
};

// "seconds<TAB>clip<TAB>group<TAB>volume" lines; malformed lines are skipped.
std::vector<MixEvent> ParseMixEvents(const std::string& text);
// mix and the stems are mono at `rate`, full scale 1; biteClips are the eating sounds.
MixFigures CheckMix(const std::vector<float>& mix, const std::vector<float>& music,
                    const std::vector<float>& effects, int rate,
                    const std::vector<MixEvent>& events, const std::vector<std::string>& biteClips,
                    const MixTargets& targets);

} // namespace sfx
